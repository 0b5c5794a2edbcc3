#pragma once
// The canopy pattern painted on a QPainter in millimetres: the printed pages and the window's
// preview draw it through the same code, from the pattern's one description.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/tiling.h"

namespace hxr4c {

inline const QColor kCutColour(200, 0, 0);
inline const QColor kSewColour(0, 60, 200);
inline const QColor kMarkColour(0, 130, 0);
inline const QColor kCrossColour(200, 0, 200);
inline const QColor kGuideColour(150, 150, 150);

// Draws in millimetres on a page or widget, y down from its top left corner, at `units_per_mm`
// device units a millimetre.
class PagePainter {
public:
    PagePainter(QPainter& painter, double units_per_mm) : p_(painter), units_(units_per_mm) {}

    QPointF at(QPointF mm) const { return mm * units_; }
    QPointF at(double x_mm, double y_mm) const { return at(QPointF(x_mm, y_mm)); }

    void pen(const QColor& colour, double width_mm, Qt::PenStyle style = Qt::SolidLine);
    void line(double x1, double y1, double x2, double y2);
    void rect(double x, double y, double w, double h);
    void fill(double x, double y, double w, double h, const QColor& colour);
    // `y` is the text's baseline.
    void text(double x, double y, double height_mm, const QString& words, bool bold = false);
    // The same, turned a quarter counterclockwise about its start: it reads upward.
    void text_upward(double x, double y, double height_mm, const QString& words);
    QPainter& qt() { return p_; }

private:
    QPainter& p_;
    double units_;
};

// Where a point of the layout (mm, y up) falls on the page (mm, y down): the layout's point
// (`left`, `top`) at the page's (`page_x`, `page_y`), at `scale` page mm per layout mm.
struct View {
    double left = 0;
    double top = 0;
    double page_x = 0;
    double page_y = 0;
    double scale = 1;
    QPointF operator()(Point2 p) const {
        return {page_x + (p.x - left) * scale, page_y + (top - p.y) * scale};
    }
};

// Every piece: cut lines, sewn lines, marks and, when `texts`, the names and labels.
void paint_pattern(PagePainter& page, const Pattern& pattern, const View& view, bool texts);

// A registration cross with its label, "x300" over "y200"; a `light` one thin and pale, so that it
// hides no line it stands near.
void paint_registration_cross(PagePainter& page, const View& view, const RegistrationMark& mark,
                              bool light = false);

}  // namespace hxr4c
