#pragma once
// The cutting list printed: a PDF on A4, or on Letter where the machine's locale measures in
// inches, the profile picture on the first page and tables whose rows never split across pages.

#include <optional>
#include <string>

#include "profile/profile_picture.h"
#include "wing_model/translate.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

// Nothing when the list cannot be painted (no QGuiApplication, for one). Every word of it,
// the columns' captions too, in the user's language (`translate`).
std::optional<std::string> cutting_list_pdf(const CuttingList& list, const ProfilePicture& picture,
                                            const Translate& translate = {});

}  // namespace hxr4c
