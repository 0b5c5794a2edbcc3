#pragma once
// What the builders of the main window's regions share: where the widgets are registered, where
// their events go, and the small makers of a field, a check box and a caption.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <functional>

#include "gui/main_window/form_widgets.h"

namespace hxr4c {

struct RegionContext {
    FormWidgets& widgets;
    FieldEvents& field_events;
    std::function<void(CheckId)> check_clicked;
    std::function<void(int)> option_clicked;
};

// The entry field of a form field, registered under its id.
NumberField* make_field(RegionContext& context, FieldId id, QWidget* parent,
                        const QString& tooltip = {});

// A check box of the form, registered under its id; whatever changes it reaches the calculator
// as a click.
QCheckBox* make_check(RegionContext& context, CheckId id, const QString& text, QWidget* parent,
                      const QString& tooltip = {});

// A caption tied to the field it names: a screen reader calls the field by the caption's words,
// trailing blanks left out. Unless the form shows and hides the caption itself, it comes and goes
// with its field.
QLabel* make_field_caption(RegionContext& context, const QString& text, NumberField* field,
                           QWidget* parent, bool follows_field = true);

// A framed light-yellow panel of the window, such as the bridle table or the mode block.
QFrame* make_panel(const char* object_name, QWidget* parent);

// A text of the main window marked with QT_TRANSLATE_NOOP("hxr4c::MainWindow", ...), in the
// window's language.
QString window_text(const char* text);

// A plain caption.
QLabel* make_caption(const QString& text, QWidget* parent, const QString& object_name = {});

}  // namespace hxr4c
