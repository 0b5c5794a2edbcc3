#pragma once
// The window's colours and the one way we give a widget a background of its own.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace hxr4c {

inline const QColor kWindowGrey{224, 224, 224};
inline const QColor kCaptionYellow{255, 255, 192};
inline const QColor kDimensionWhite{255, 255, 255};
inline const QColor kEntryCyan{128, 255, 255};
inline const QColor kShowLinesYellow{255, 255, 128};
inline const QColor kLinkBlue{0, 0, 255};

// Fills the widget's own background (a label, a check box, a panel) with `colour`. A check box
// fills with its button colour, so the colour goes to whatever role the widget fills with.
inline void set_background(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The background of an entry field while it can be typed in. A locked field takes the toolkit's
// look of a locked field, as the outputs have it, so a builder sees at once that it is locked.
inline void set_entry_background(QWidget* field, const QColor& colour) {
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colour);
    }
    field->setPalette(palette);
}

// Locked fields, the outputs among them, keep their numbers dark enough to be read off at a
// glance.
inline void set_readable_when_disabled(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(48, 48, 48));
    field->setPalette(palette);
}

}  // namespace hxr4c
