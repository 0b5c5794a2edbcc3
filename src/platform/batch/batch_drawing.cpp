// The batch tool's pictures: painted as the window paints them, on a QGuiApplication of its own
// that only a picture or a printed list brings up; and the decimal mark as the C library finds it.

#include <clocale>

#include "platform/batch/batch_platform.h"
#include "platform/render/buying_list_pdf.h"
#include "platform/render/cutting_list_pdf.h"
#include "platform/render/gui_session.h"
#include "platform/render/pattern_pdf.h"
#include "platform/render/picture_files.h"
#include "platform/render/workshop_store.h"

namespace hxr4c {

namespace {

// Qt paints only with a QGuiApplication running: the first picture or printed list brings one up,
// and it stays for the rest.
void bring_up_painter(std::shared_ptr<void>& painter) {
    if (!painter) {
        painter = std::make_shared<GuiSession>();
    }
}

// The printed words in the tool's language.
Translate translator(BatchPlatform& platform) {
    return [&platform](const char* context, const char* english) {
        return platform.translate(context, english);
    };
}

}  // namespace

char machine_decimal_mark() {
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    const char mark =
        conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] == ',' ? ','
                                                                                           : '.';
    std::setlocale(LC_NUMERIC, "C");
    return mark;
}

std::optional<std::string> BatchPlatform::draw_profile_picture(const ProfilePicture& picture,
                                                               PictureFormat format) {
    bring_up_painter(painter_);
    return profile_picture_file(picture, format);
}

std::optional<std::string> BatchPlatform::print_cutting_list(const CuttingList& list,
                                                             const ProfilePicture& picture) {
    bring_up_painter(painter_);
    return cutting_list_pdf(list, picture, translator(*this));
}

std::optional<std::string> BatchPlatform::print_buying_list(const BuyingList& list,
                                                            const Pattern& layout, char mark) {
    bring_up_painter(painter_);
    return buying_list_pdf(list, layout, mark, translator(*this));
}

std::optional<std::string> BatchPlatform::print_pattern(const Pattern& pattern,
                                                        std::optional<Paper> paper) {
    bring_up_painter(painter_);
    return pattern_pdf(pattern, paper.value_or(home_paper()), translator(*this));
}

WorkshopSettings BatchPlatform::workshop_settings() {
    return settings_ ? *settings_ : read_workshop_settings();
}

Materials BatchPlatform::materials() { return materials_ ? *materials_ : read_materials(); }

}  // namespace hxr4c
