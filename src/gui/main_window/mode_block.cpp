/*
 * Builds the panel that sits under the bridle table. It holds the standard/cascade bridling choice
 * with the handle length under it, the A to C primary lengths, and the A-A to C-C bridle spacings.
 * make_mode_block makes a framed panel with one grid, then calls the four add_ helpers in order.
 * Each helper places its widgets at the column constant of its group and stores them in
 * context.widgets, so the window can reach them by id or label name later.
 */
#include "gui/main_window/mode_block.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QRadioButton>

#include "gui/main_window/colours.h"
#include "gui/main_window/form_button.h"

namespace hxr4c {

namespace {

// A caption made bold. The font is read as a copy, changed, and set back, since changing the copy
// alone would not touch the label.
QLabel* make_heading(const QString& text, QWidget* parent) {
    QLabel* heading = make_caption(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

// An editable entry of this block: cyan, as every editable field but the bridle lengths.
NumberField* make_entry(RegionContext& context, FieldId id, QWidget* parent,
                        const QString& tooltip = {}) {
    NumberField* field = make_field(context, id, parent, tooltip);
    set_entry_background(field, kEntryCyan);
    set_readable_when_disabled(field);  // the handle is locked in cascade bridling
    return field;
}

// Three groups side by side, each a caption column and a field column: the mode with the handle
// under it, the primaries, the spacings. A gap column between groups takes the width a larger
// window adds.
constexpr int kMode = 0, kPrimaries = 3, kSpacings = 6;

// The heading spans the caption and field columns at row 0, and the two radio buttons take rows 1
// and 2. Row 3 is left free for the handle that add_handle places under them. Putting the buttons
// in one QButtonGroup makes them exclusive.
void add_bridling_options(RegionContext& context, QWidget* block, QGridLayout* grid) {
    grid->addWidget(
        make_heading(window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "bridling")), block), 0,
        kMode, 1, 2);
    const char* option_captions[] = {QT_TRANSLATE_NOOP("hxr4c::MainWindow", "standard"),
                                     QT_TRANSLATE_NOOP("hxr4c::MainWindow", "cascade")};
    const char* option_tooltips[] = {
        QT_TRANSLATE_NOOP("hxr4c::MainWindow",
                          "check for standard bridling. Enables bridles modification"),
        QT_TRANSLATE_NOOP("hxr4c::MainWindow",
                          "check for cascade bridling. Disables bridles modification")};
    auto* options = new QButtonGroup(block);
    // The index `entry` serves three roles at once: the button's id in the group, the slot in
    // bridling_Option, and the value handed to option_clicked. Index 0 is standard and 1 is
    // cascade. The callback is init-captured by copy, so the lambda keeps no reference to the
    // context.
    for (int entry = 0; entry < 2; ++entry) {
        auto* option = new FormButton<QRadioButton>(
            window_text(option_captions[entry]), block,
            [callback = context.option_clicked, entry] { callback(entry); });
        option->setObjectName(QStringLiteral("bridling_Option[%1]").arg(entry));
        option->setToolTip(window_text(option_tooltips[entry]));
        options->addButton(option, entry);
        context.widgets.bridling_Option[static_cast<size_t>(entry)] = option;
        grid->addWidget(option, entry + 1, kMode, 1, 2);
    }
}

// The three primaries fill rows 0 to 2 of the primaries group, with no heading row. Only the A
// field gets a tooltip.
void add_primaries(RegionContext& context, QWidget* block, QGridLayout* grid) {
    const std::pair<Row, LabelName> primaries[] = {{Row::A, LabelName::A_pri_label},
                                                   {Row::B, LabelName::B_pri_label},
                                                   {Row::C, LabelName::C_pri_label}};
    int line = 0;
    for (const auto& [row, label_name] : primaries) {
        NumberField* field =
            make_entry(context, FieldId{primary_field(row)}, block,
                       row == Row::A ? window_text(QT_TRANSLATE_NOOP(
                                           "hxr4c::MainWindow", "length for all A primary bridles"))
                                     : QString());
        const QString caption =
            window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "%1 primary")).arg(row_letter(row));
        QLabel* label = make_field_caption(context, caption, field, block, false);
        // The label is named from its LabelId and stored under that id, so the window can find it
        // by either.
        label->setObjectName(QString::fromStdString(control_name(LabelId{label_name})));
        context.widgets.labels[LabelId{label_name}] = label;
        grid->addWidget(label, line, kPrimaries);
        grid->addWidget(field, line, kPrimaries + 1);
        ++line;
    }
}

// The handle sits at row 3 of the mode group, below the two bridling options.
void add_handle(RegionContext& context, QWidget* block, QGridLayout* grid) {
    NumberField* handle =
        make_entry(context, FieldId{FieldName::handle, 0}, block,
                   window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow",
                                                 "handle length (small effect on profile)")));
    QLabel* handle_label =
        make_field_caption(context, window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Handle")),
                           handle, block, false);
    handle_label->setObjectName("handle_label");
    context.widgets.labels[LabelId{LabelName::handle_label}] = handle_label;
    grid->addWidget(handle_label, 3, kMode);
    grid->addWidget(handle, 3, kMode + 1);
}

// The spacings go under their heading, at rows n + 1, so A-A is at row 1 and C-C at row 3.
void add_spacings(RegionContext& context, QWidget* block, QGridLayout* grid) {
    grid->addWidget(
        make_heading(window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "bridles spacing")), block),
        0, kSpacings, 1, 2);
    const std::pair<FieldName, const char*> spacings[] = {
        {FieldName::A_A, QT_TRANSLATE_NOOP("hxr4c::MainWindow", "A-A spacing")},
        {FieldName::B_B, QT_TRANSLATE_NOOP("hxr4c::MainWindow", "B-B spacing")},
        {FieldName::C_C, QT_TRANSLATE_NOOP("hxr4c::MainWindow", "C-C spacing")}};
    const char* spacing_tooltips[] = {
        QT_TRANSLATE_NOOP("hxr4c::MainWindow", "distance between two A bridle points"),
        QT_TRANSLATE_NOOP("hxr4c::MainWindow", "distance between two B bridle points"),
        QT_TRANSLATE_NOOP("hxr4c::MainWindow", "distance between two C bridle points")};
    int n = 0;
    for (const auto& [name, caption] : spacings) {
        // A_A follows the master size and is never typed in; it keeps the toolkit's colours.
        NumberField* field =
            name == FieldName::A_A
                ? make_field(context, FieldId{name}, block, window_text(spacing_tooltips[n]))
                : make_entry(context, FieldId{name}, block, window_text(spacing_tooltips[n]));
        // make_field, unlike make_entry, does not keep the text readable when disabled, so A_A
        // gets that step here.
        if (name == FieldName::A_A) {
            set_readable_when_disabled(field);
        }
        grid->addWidget(make_field_caption(context, window_text(caption), field, block), n + 1,
                        kSpacings);
        grid->addWidget(field, n + 1, kSpacings + 1);
        ++n;
    }
}

}  // namespace

// Small margins and a 1-pixel row spacing keep the four rows compact.
QWidget* make_mode_block(RegionContext& context, QWidget* parent) {
    QFrame* block = make_panel("mode_block", parent);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    // Built in reading order, which is also the order Tab walks through the controls.
    add_bridling_options(context, block, grid);
    add_primaries(context, block, grid);
    add_handle(context, block, grid);
    add_spacings(context, block, grid);
    // Columns 2 and 5 hold no widgets. Each gets a minimum of 6 pixels and a stretch of 1, so a
    // wider window splits the extra width evenly between the two gaps, while the group columns
    // stay at their natural width.
    for (const int gap : {kPrimaries - 1, kSpacings - 1}) {
        grid->setColumnMinimumWidth(gap, 6);
        grid->setColumnStretch(gap, 1);
    }
    // The grid uses rows 0 to 3. Equal stretch spreads any extra height evenly over them.
    for (int row = 0; row < 4; ++row) {
        grid->setRowStretch(row, 1);
    }
    return block;
}

}  // namespace hxr4c
