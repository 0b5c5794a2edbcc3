#include "profile/profile_picture.h"

#include <cmath>

#include "wing_model/phrase.h"

namespace hxr4c {

ProfilePicture profile_picture(const Form& form, const DisplayList& drawing) {
    ProfilePicture picture{drawing, {}, "", ""};
    for (const Row row : kRows) {
        const Label& label = form.label({profile_label(row)});
        if (label.visible) {
            picture.captions.push_back({label.caption, label.color.value_or(kBlack)});
        }
    }
    picture.aoa = fill_phrase(kAoaCaption, {form.field({FieldName::AoA}).text});
    picture.thickness = fill_phrase(kThicknessCaption, {form.field({FieldName::Thickness}).text});
    return picture;
}

std::optional<double> drawing_aspect(const DisplayList& drawing) {
    // The last rectangle set is the one the lines are drawn in.
    for (auto op = drawing.ops().rbegin(); op != drawing.ops().rend(); ++op) {
        if (const auto* scale = std::get_if<ScaleOp>(&*op)) {
            const double width = std::abs(scale->right - scale->left);
            const double height = std::abs(scale->bottom - scale->top);
            if (width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)) {
                return width / height;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace hxr4c
