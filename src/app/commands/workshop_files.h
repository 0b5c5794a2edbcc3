#pragma once
// The files a builder takes to the workshop, made from the kite as the last redraw left it: the
// profile picture (SVG or PNG) and the cutting list (CSV or PDF) with the builder's line ends.

#include <optional>
#include <string>

#include "app/calculator.h"
#include "app/commands/file_kinds.h"
#include "profile/profile_picture.h"
#include "workshop/cutting_list.h"
#include "workshop/materials.h"

namespace hxr4c {

// The profiles with the row captions, AoA and Thickness.
ProfilePicture profile_picture(const Calculator& calculator);

// File > Save profile picture: written as SVG or PNG by the chosen name's extension (or the
// dialog's filter, whose extension is then added).
void profile_picture_Click(const Calculator& calculator, Platform& platform);
bool save_profile_picture(const Calculator& calculator, Platform& platform, const std::string& path,
                          PictureFormat format);
// The picture format of one of the profile picture's file formats.
PictureFormat picture_format(const FileFormat& format);

// Every line to cut, with the trim ladders; with `materials`, each line's load and the catalogue
// line chosen for it too, where the kite has a 3D model to share the pull by.
CuttingList cutting_list(const Calculator& calculator, const WorkshopSettings& settings,
                         const std::optional<Materials>& materials = std::nullopt);

// File > Cutting list: as CSV or PDF by the chosen name's extension (or the dialog's filter).
void cutting_list_Click(const Calculator& calculator, Platform& platform);
bool save_cutting_list(const Calculator& calculator, Platform& platform, const std::string& path,
                       const WorkshopSettings& settings);

}  // namespace hxr4c
