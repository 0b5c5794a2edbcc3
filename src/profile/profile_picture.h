#pragma once
// The profiles as a picture to keep or print: the drawing the last redraw left, with the captions
// of the rows drawn and the angle of attack and thickness, as the drawing area shows them.

#include <optional>
#include <string>
#include <vector>

#include "profile/display_list.h"
#include "wing_model/form.h"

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

ProfilePicture profile_picture(const Form& form, const DisplayList& drawing);

// Width over height of the drawing's logical rectangle in cm, the profile's own proportions;
// nothing when the drawing has no rectangle of finite, non-zero size.
std::optional<double> drawing_aspect(const DisplayList& drawing);

}  // namespace hxr4c
