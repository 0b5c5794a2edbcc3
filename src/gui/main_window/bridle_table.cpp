/*
 * Builds the bridle panel with three groups of columns for rows A, B and C. Each group has a brake
 * check, a caption and a length field per bridle, a heading above and a show-profile check below.
 * Fields, checks and the heading are created through the context, so they are registered with the
 * window under their ids. RowLook supplies each row's caption object names and untranslated texts.
 * Once the groups are placed, the caption columns get a common minimum width and the gap columns
 * take any extra room.
 */
#include "gui/main_window/bridle_table.h"

#include <QFrame>
#include <QGridLayout>
#include <algorithm>

#include "gui/main_window/colours.h"
#include "wing_model/bridle_rows.h"

namespace hxr4c {

namespace {

// The settings of one row. The texts are QT_TRANSLATE_NOOP markers that window_text translates
// when they are shown.
struct RowLook {
    Row row;
    // Where the captions of the row's bridles are: `Label1` holds A1..A12 then C1..C8.
    const char* caption_array;
    int first_caption;
    // The window's texts, translated where they are shown.
    const char* length_tooltip;
    const char* brake_tooltip;
    const char* show_caption;
    const char* show_tooltip;
};

// Row A has the most bridles: one line of the table for each.
constexpr int kLines = entry_count(FieldName::A_length);

const char* const kBrakeTooltip = QT_TRANSLATE_NOOP("hxr4c::MainWindow", "check for a brake line");

std::array<RowLook, 3> row_looks() {
    return {{
        {Row::A, "Label1", 0,
         QT_TRANSLATE_NOOP("hxr4c::MainWindow",
                           "enter A bridle length in cm. Becomes red if incorrect length "
                           "value for this profile"),
         kBrakeTooltip, QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Show A profile"),
         QT_TRANSLATE_NOOP("hxr4c::MainWindow", "check to display A profile")},
        {Row::B, "B_txt", 0,
         QT_TRANSLATE_NOOP("hxr4c::MainWindow",
                           "enter B bridle length in cm. Becomes red if incorrect length "
                           "value for this profile"),
         kBrakeTooltip, QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Show B profile"),
         QT_TRANSLATE_NOOP("hxr4c::MainWindow", "check to display B profile")},
        {Row::C, "Label1", 12, "", "", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Show C profile"),
         ""},
    }};
}

}  // namespace

QWidget* make_bridle_table(RegionContext& context, QWidget* parent) {
    QFrame* table = make_panel("bridle_table", parent);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);

    int group = 0;
    int widest_caption = 0;
    for (const RowLook& look : row_looks()) {
        // Group g starts at column 4g, so A uses columns 0–2, B 4–6 and C 8–10, leaving 3 and 7 as
        // gaps.
        const int column = group * 4;  // brake, caption, length, then a gap
        const char letter = row_letter(look.row);
        grid->addWidget(make_caption(window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "brake")),
                                     table, QStringLiteral("Label2[%1]").arg(group)),
                        0, column);
        auto* heading = make_caption({}, table, QStringLiteral("Label3[%1]").arg(group));
        // Registered under Label3 and the group index, and created empty; it spans the caption and
        // length columns.
        context.widgets.labels[LabelId{LabelName::Label3, group}] = heading;
        grid->addWidget(heading, 0, column + 1, 1, 2);

        const int entries = entry_count(length_field(look.row));
        for (int i = 0; i < entries; ++i) {
            const QString name = QStringLiteral("%1%2").arg(letter).arg(i + 1);
            // Every bridle gets a brake check, but only those from first_brake_entry on get its
            // tooltip.
            const bool can_brake = i >= first_brake_entry(look.row);
            QCheckBox* brake = make_check(context, CheckId{brake_check(look.row), i}, {}, table,
                                          can_brake ? window_text(look.brake_tooltip) : QString());
            brake->setAccessibleName(
                window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "%1 brake")).arg(name));
            NumberField* length = make_field(context, FieldId{length_field(look.row), i}, table,
                                             window_text(look.length_tooltip));
            QLabel* caption = make_field_caption(context, name, length, table);
            // The name is the row's array name with first_caption plus the index. With C's offset
            // of 12, C1 (i = 0) becomes Label1[12].
            caption->setObjectName(
                QStringLiteral("%1[%2]").arg(look.caption_array).arg(look.first_caption + i));
            grid->addWidget(brake, i + 1, column, Qt::AlignCenter);
            // The widest caption across all three rows sets the common column width below.
            widest_caption = std::max(widest_caption, caption->sizeHint().width());
            grid->addWidget(caption, i + 1, column + 1);
            grid->addWidget(length, i + 1, column + 2);
        }
        QCheckBox* show =
            make_check(context, CheckId{show_check(look.row)}, window_text(look.show_caption),
                       table, window_text(look.show_tooltip));
        // The show check sits on the line under the longest row, A's, so the three checks line up.
        grid->addWidget(show, kLines + 1, column, 1, 3);
        ++group;
    }
    // The groups line up alike, whatever the heading over the lengths says in either mode.
    for (int caption_column = 1; caption_column < 4 * group; caption_column += 4) {
        // The caption columns are 1, 5 and 9.
        grid->setColumnMinimumWidth(caption_column, widest_caption);
    }
    // A larger window spreads the three groups and the bridle lines apart; the fields keep their
    // size.
    for (const int gap : {3, 7}) {
        grid->setColumnMinimumWidth(gap, 4);
        grid->setColumnStretch(gap, 1);
    }
    // Each bridle line stretches equally; the heading row 0 and the show row below do not.
    for (int line = 1; line <= kLines; ++line) {
        grid->setRowStretch(line, 1);
    }
    return table;
}

}  // namespace hxr4c
