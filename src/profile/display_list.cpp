#include "profile/display_list.h"

namespace hxr4c {

void DisplayList::replay(PlotSurface& target) const {
    target.clear();
    for (const DrawOp& op : ops_) {
        if (const auto* s = std::get_if<ScaleOp>(&op)) {
            target.set_scale(s->left, s->top, s->right, s->bottom);
        } else if (const auto* w = std::get_if<LineWidthOp>(&op)) {
            target.set_line_width(w->pixels);
        } else {
            const auto& l = std::get<LineOp>(op);
            target.line(l.x1, l.y1, l.x2, l.y2, l.color);
        }
    }
}

}  // namespace hxr4c
