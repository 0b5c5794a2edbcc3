#include "platform/render/cutting_list_pdf.h"

#include <QPdfWriter>
#include <vector>

#include "platform/render/printed_tables.h"
#include "platform/render/profile_painting.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

namespace {

std::vector<std::pair<Record, bool>> pairs_rows(
    const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<std::pair<Record, bool>> rows;
    rows.reserve(items.size());
    for (const auto& [caption, value] : items) {
        rows.push_back({{caption, value}, false});
    }
    return rows;
}

// The list's words and the CSV's column captions, which are kept in English there.
QString say(const Translate& translate, const char* english) {
    return QString::fromStdString(translated(translate, "hxr4c::CuttingList", english));
}

Record say_all(const Translate& translate, const Record& captions) {
    Record out;
    out.reserve(captions.size());
    for (const std::string& caption : captions) {
        out.push_back(say(translate, caption.c_str()).toStdString());
    }
    return out;
}

// Each ladder under its own title; a ladder the kite cannot have is one line saying why.
void write_ladders(PageWriter& pages, const CuttingList& list, const Translate& translate) {
    for (const TrimSection& ladder : list.ladders) {
        pages.title(
            say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList",
                                              "Trim ladder, %1, knots %2 cm apart: every "
                                              "line shortened (-) or lengthened (+) by the "
                                              "change"))
                .arg(say(translate, ladder.lines.c_str()), QString::fromStdString(ladder.step)));
        if (!ladder.missing.empty()) {
            pages.table(
                {""}, {1},
                {{{say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "No ladder: %1."))
                       .arg(QString::fromStdString(ladder.missing))
                       .toStdString()},
                  false}});
            continue;
        }
        std::vector<std::pair<Record, bool>> rungs;
        rungs.reserve(ladder.rungs.size());
        for (const TrimRung& rung : ladder.rungs) {
            rungs.push_back(
                {ladder_record(ladder, rung, translate), rung.stopped || !rung.red.empty()});
        }
        std::vector<double> widths = {1.3, 1, 1, 1};
        if (ladder.shows_C_profile) {
            widths.insert(widths.end(), {1, 1});
        }
        widths.push_back(2.5);
        pages.table(say_all(translate, ladder_columns(ladder)), widths, rungs);
    }
}

void write_pages(QPdfWriter& writer, const CuttingList& list, const ProfilePicture& picture,
                 const Translate& translate) {
    QPainter painter(&writer);
    PageWriter pages(writer, painter);
    pages.title(say(translate, kCuttingListTitle));
    pages.table({"", ""}, {1.3, 3}, pairs_rows(heading_items(list, translate)));
    // The profiles at their true proportions, a third of the page high at most.
    const QSize size = profile_picture_size(picture, 1000);
    const double height =
        std::min(pages.width() * size.height() / size.width(), pages.width() * 0.55);
    const QRectF area(0, pages.y(), height * size.width() / size.height(), height);
    paint_profile_picture(painter, area, picture);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(area);
    pages.skip(height + 20);
    pages.title(say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Planform (cm)")));
    pages.table(
        {say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "dimension")).toStdString(), "cm"},
        {1, 1, 4}, pairs_rows(list.planform));
    std::vector<std::pair<Record, bool>> lines;
    lines.reserve(list.lines.size());
    for (const CutLine& line : list.lines) {
        lines.push_back({line_record(line, translate, LineNames::in_language), line.red});
    }
    pages.title(
        say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList",
                                          "Lines, each on the left and on the right of the kite")));
    pages.table(say_all(translate, line_columns()),
                {1.9, 1.4, 1.2, 1.1, 1.5, 1.1, 1.3, 1.2, 1.0, 1.0, 2.0, 1.0}, lines);
    std::vector<std::pair<Record, bool>> groups;
    groups.reserve(list.groups.size());
    for (const CutGroup& group : list.groups) {
        groups.push_back({group_record(group, translate, LineNames::in_language), group.red});
    }
    pages.title(say(translate,
                    HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Equal cut lengths, cut together")));
    pages.table(say_all(translate, group_columns()), {1, 1, 5, 1.5}, groups);
    write_ladders(pages, list, translate);
}

}  // namespace

std::optional<std::string> cutting_list_pdf(const CuttingList& list, const ProfilePicture& picture,
                                            const Translate& translate) {
    return printed_list_pdf(
        say(translate, kCuttingListTitle),
        QString::fromStdString(list.origin.program + " " + list.origin.version),
        [&](QPdfWriter& writer) { write_pages(writer, list, picture, translate); });
}

}  // namespace hxr4c
