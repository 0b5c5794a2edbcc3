#pragma once
// The canopy pattern printed at full size: the first page with the sheet map, then each tile with
// its test bar, registration crosses, neighbours and trim lines, or the whole layout on one sheet.
// Drawn in millimetres on a PageSurface, which the desktop plays on a QPainter (its PDF and the
// window's preview) and the page writes as SVG for the browser's print dialog, so that both
// print the same pages.

#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/tiling.h"
#include "wing_model/form.h"
#include "wing_model/translate.h"

namespace hxr4c {

inline constexpr Rgb kCutColour{200, 0, 0};
inline constexpr Rgb kSewColour{0, 60, 200};
inline constexpr Rgb kMarkColour{0, 130, 0};
inline constexpr Rgb kCrossColour{200, 0, 200};
inline constexpr Rgb kGuideColour{150, 150, 150};
inline constexpr Rgb kInkColour{0, 0, 0};
inline constexpr Rgb kRollColour{0x80, 0x80, 0x80};

enum class Stroke { solid, dash, dot };

struct PagePoint {
    double x = 0;
    double y = 0;
};

// A page drawn in millimetres, y down from its top left corner. Texts are black, in DejaVu Sans
// `height_mm` to the em; `y` is a text's baseline.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual void pen(Rgb colour, double width_mm, Stroke stroke = Stroke::solid) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void rect(double x, double y, double w, double h) = 0;
    virtual void fill(double x, double y, double w, double h, Rgb colour) = 0;
    // Joined back to its first point when `closed`.
    virtual void polyline(const std::vector<PagePoint>& points, bool closed) = 0;
    virtual void text(double x, double y, double height_mm, const std::string& words,
                      bool bold = false) = 0;
    // The same, turned a quarter counterclockwise about its start: it reads upward.
    virtual void text_upward(double x, double y, double height_mm, const std::string& words) = 0;
    // What follows until end_clip() shows only inside the rectangle.
    virtual void clip(double x, double y, double w, double h) = 0;
    virtual void end_clip() = 0;
    // The pages after the first.
    virtual void next_page() = 0;
};

// Where a point of the layout (mm, y up) falls on the page (mm, y down): the layout's point
// (`left`, `top`) at the page's (`page_x`, `page_y`), at `scale` page mm per layout mm.
struct View {
    double left = 0;
    double top = 0;
    double page_x = 0;
    double page_y = 0;
    double scale = 1;
    PagePoint operator()(Point2 p) const {
        return {page_x + (p.x - left) * scale, page_y + (top - p.y) * scale};
    }
};

// Every piece: cut lines, sewn lines (dashed), marks and, when `texts`, the names and labels.
void paint_pattern(PageSurface& page, const Pattern& pattern, const View& view, bool texts);

// A registration cross with its label, "x300" over "y200"; a `light` one thin and pale, so that it
// hides no line it stands near.
void paint_registration_cross(PageSurface& page, const View& view, const RegistrationMark& mark,
                              bool light = false);

// Every page of `tiling` (tile(pattern, paper)), in the builder's language.
void print_pattern(PageSurface& page, const Pattern& pattern, const Tiling& tiling, Paper paper,
                   const Translate& translate);

}  // namespace hxr4c
