#include "gui/picture_files/picture_files_module.h"

#include <QtGlobal>
#include <utility>

#include "platform/render/picture_files.h"

extern "C" Q_DECL_EXPORT bool hxr4c_profile_picture_file(const hxr4c::ProfilePicture& picture,
                                                         hxr4c::PictureFormat format,
                                                         std::string& bytes) {
    auto file = hxr4c::profile_picture_file(picture, format);
    if (!file) {
        return false;
    }
    bytes = std::move(*file);
    return true;
}
