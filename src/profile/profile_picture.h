#pragma once
// The profiles as a picture to keep or print: the drawing the last redraw left, with the captions
// of the rows drawn and the angle of attack and thickness, as the drawing area shows them.

#include <optional>
#include <string>
#include <vector>

#include "profile/display_list.h"
#include "wing_model/form.h"
#include "wing_model/translatable.h"

namespace hxr4c {

struct PictureCaption {
    std::string text;
    Rgb color;
};

struct ProfilePicture {
    DisplayList drawing;
    std::vector<PictureCaption> captions;  // the rows drawn, in their colours
    std::string aoa;                       // "AoA = 12.3°"
    std::string thickness;                 // "Thickness = 9.1%"
};

// The angle's and the thickness's captions, with the field's text in place of %1; a face shows
// them in the builder's language, as it shows the rows' captions (the form's labels).
inline constexpr const char* kAoaCaption = HXR4C_TRANSLATABLE("hxr4c::Form", "AoA = %1");
inline constexpr const char* kThicknessCaption =
    HXR4C_TRANSLATABLE("hxr4c::Form", "Thickness = %1");

ProfilePicture profile_picture(const Form& form, const DisplayList& drawing);

// Width over height of the drawing's logical rectangle in cm, the profile's own proportions;
// nothing when the drawing has no rectangle of finite, non-zero size.
std::optional<double> drawing_aspect(const DisplayList& drawing);

}  // namespace hxr4c
