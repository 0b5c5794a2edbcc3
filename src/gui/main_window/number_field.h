#pragma once
// An entry field of the main window, one of the form's text fields. Each typed character goes
// through the calculator's key filter before the field takes it, Ctrl with a letter among them;
// each edit of the text is one edit handed on, marked by whether its text came through the key
// filter or from elsewhere (a paste, a drop, the context menu); leaving the field is handed on too.
// Its context menu's Undo and Redo are the window's.

#include <QLineEdit>
#include <QList>

#include "wing_model/controls.h"
#include "wing_model/key_filter.h"

namespace hxr4c {

class NumberField;

// Where a field's events go: the main window, which forwards them to the calculator.
class FieldEvents {
public:
    // The key filter: what the field does with a key typed at `caret` (a refusal has beeped).
    // A decimal mark of the other kind comes back in `key` as the one the field takes.
    virtual KeyOutcome key_typed(FieldId id, int& key, Caret caret) = 0;
    // The user changed the text; the field's caret stands where the edit left it. `typed` tells
    // an edit by keys that passed the key filter from a text put in from elsewhere.
    virtual void text_edited(NumberField& field, const QString& text, bool typed) = 0;
    // The user moved the focus elsewhere in the window.
    virtual void field_left(FieldId id) = 0;
    // What the field's context menu offers for Undo and Redo: the window's own commands, which
    // walk the kite's history. The line edit's Undo and Redo keep a second history of the text
    // alone that the kite's would not know of, so they are never offered; where there are no
    // commands (a dialog's field) the menu has neither.
    virtual QList<QAction*> history_actions() { return {}; }

protected:
    ~FieldEvents() = default;
};

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    NumberField(FieldId id, FieldEvents& events, QWidget* parent = nullptr);

    FieldId id() const { return id_; }

    // Shows `text`, growing the field when it needs more room than "8888.88".
    void show_text(const QString& text);

    // The caret and the selection in bytes of the text, as the key filter reads them.
    Caret caret() const;

    // Wide enough for any length the kite has, "8888.88", and wider for a longer text (a size
    // typed with a digit too many shows whole), in the frame the style draws. The least it
    // takes is the room for "8888.88": the layouts keep their places for that.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int text_room() const;
    // The width of "8888.88", the room every field keeps at the least.
    int reference_room() const;
    void fit_text();
    QSize size_for(int text_width) const;

    FieldId id_;
    FieldEvents& events_;
    bool typing_ = false;        // set while a key press edits the text
    mutable int text_room_ = 0;  // the width of text the size hint last made room for
    // reference_room() as measured for this font at this resolution: the layouts ask for it many
    // times while the window is laid out.
    mutable int reference_room_ = -1;
    mutable QFont reference_font_;
    mutable int reference_dpi_ = 0;
};

}  // namespace hxr4c
