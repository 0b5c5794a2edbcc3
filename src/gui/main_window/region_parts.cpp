#include "gui/main_window/region_parts.h"

#include "gui/main_window/colours.h"
#include "gui/main_window/form_button.h"

#include <QCoreApplication>

namespace hxr4c {

QString window_text(const char* text) {
    return QCoreApplication::translate("hxr4c::MainWindow", text);
}

NumberField* make_field(RegionContext& context, FieldId id, QWidget* parent,
                        const QString& tooltip) {
    auto* field = new NumberField(id, context.field_events, parent);
    field->setToolTip(tooltip);
    // Every field keeps the width of the longest length, whatever room its region has.
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    context.widgets.fields[id] = field;
    return field;
}

QCheckBox* make_check(RegionContext& context, CheckId id, const QString& text, QWidget* parent,
                      const QString& tooltip) {
    auto* box = new FormButton<QCheckBox>(text, parent,
                                          [callback = context.check_clicked, id] { callback(id); });
    box->setObjectName(QString::fromStdString(control_name(id)));
    box->setToolTip(tooltip);
    context.widgets.checks[id] = box;
    return box;
}

QLabel* make_field_caption(RegionContext& context, const QString& text, NumberField* field,
                           QWidget* parent, bool follows_field) {
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(field);
    field->setAccessibleName(text.trimmed());
    if (follows_field) {
        context.widgets.field_captions[field->id()] = caption;
    }
    return caption;
}

QFrame* make_panel(const char* object_name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(object_name);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_background(panel, kCaptionYellow);
    return panel;
}

QLabel* make_caption(const QString& text, QWidget* parent, const QString& object_name) {
    auto* caption = new QLabel(text, parent);
    if (!object_name.isEmpty()) {
        caption->setObjectName(object_name);
    }
    return caption;
}

}  // namespace hxr4c
