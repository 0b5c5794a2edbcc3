#include "gui/main_window/form_widgets.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "dimension_file/fixed_texts.h"

namespace hxr4c {

namespace {

QColor to_qcolor(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

// Sets the text colour of every state of a widget: a red length stays red when the field is
// disabled in cascade bridling.
void set_text_colour(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
    constexpr std::array kGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QColor colour = to_qcolor(rgb);
    // Nearly every refresh finds the colour already there: compared before anything is set, as
    // setting a colour on the shared palette copies it.
    QPalette palette = widget->palette();
    if (std::ranges::all_of(kGroups,
                            [&](auto group) { return palette.color(group, role) == colour; })) {
        return;
    }
    for (const auto group : kGroups) {
        palette.setColor(group, role, colour);
    }
    widget->setPalette(palette);
}

void show_field(const TextField& field, const std::string& shown, NumberField* widget) {
    const QSignalBlocker block(widget);
    widget->show_text(QString::fromStdString(shown));
    widget->setEnabled(field.enabled);
    widget->setVisible(field.visible);
    // A field the form leaves uncoloured keeps the colour it was built with (AoA and Thickness
    // are always black), so only a colour the form sets is applied.
    if (field.color) {
        set_text_colour(widget, QPalette::Text, *field.color);
    }
}

}  // namespace

QString form_text(const std::string& text) {
    return QCoreApplication::translate("hxr4c::Form", text.c_str());
}

QString window_caption(const std::string& caption) {
    // After a file was written or read the caption ends with the file's name, which stays as it is
    // (a "[*]" of its own doubled, as Qt shows it whole), then the place of Qt's modified mark.
    const std::string prefix(kFileCaptionPrefix);
    if (caption.starts_with(prefix)) {
        QString name = QString::fromStdString(caption.substr(prefix.size()));
        name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        return form_text(prefix) + name + QStringLiteral("[*]");
    }
    return form_text(caption);
}

void show_form(const Calculator& calculator, FormWidgets& widgets) {
    const Form& form = calculator.kite().form;
    for (const auto& [id, widget] : widgets.fields) {
        show_field(form.field(id), calculator.shown_text(id), widget);
    }
    for (const auto& [id, caption] : widgets.field_captions) {
        caption->setVisible(form.field(id).visible);
    }
    for (const auto& [id, widget] : widgets.checks) {
        const CheckBox& box = form.check(id);
        const QSignalBlocker block(widget);
        widget->setChecked(box.value != 0);
        widget->setEnabled(box.enabled);
        widget->setVisible(box.visible);
    }
    for (const auto& [id, widget] : widgets.labels) {
        const Label& label = form.label(id);
        widget->setText(form_text(label.caption));
        widget->setVisible(label.visible);
        if (label.color) {
            set_text_colour(widget, QPalette::WindowText, *label.color);
        }
    }
    for (int entry = 0; entry < 2; ++entry) {
        QRadioButton* option = widgets.bridling_Option[static_cast<size_t>(entry)];
        if (option != nullptr && form.bridling_Option[static_cast<size_t>(entry)]) {
            const QSignalBlocker block(option);
            option->setChecked(true);
        }
    }
    if (widgets.extra_dart != nullptr) {
        widgets.extra_dart->setVisible(form.extra_dart.visible);
    }
}

}  // namespace hxr4c
