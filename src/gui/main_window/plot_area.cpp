#include "gui/main_window/plot_area.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/main_window/colours.h"

namespace hxr4c {

namespace {

// AoA and Thickness: outputs on light yellow whose black text stays black while disabled.
NumberField* make_result(RegionContext& context, FieldName name, QWidget* parent,
                         const QString& tooltip = {}) {
    NumberField* field = make_field(context, FieldId{name}, parent, tooltip);
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, kCaptionYellow);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
    return field;
}

}  // namespace

PlotWidget* make_plot_area(RegionContext& context, QWidget* parent) {
    auto* plot = new PlotWidget(parent);
    auto* column = new QVBoxLayout(plot);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    // The drawing never shrinks below its own size, so neither does the window.
    column->setSizeConstraint(QLayout::SetMinimumSize);

    // The show-lines box, then the legend in one line: the drawing keeps most of the height.
    auto* top = new QHBoxLayout;
    QCheckBox* lines = make_check(
        context, CheckId{CheckName::show_lines},
        window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "show lines")), plot,
        window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "check to show profile plus lines")));
    set_background(lines, kShowLinesYellow);
    top->addWidget(lines);
    top->addStretch(1);
    for (const Row row : kRows) {
        const LabelId id{profile_label(row)};
        QLabel* label = make_caption(
            window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "%1 profile")).arg(row_letter(row)),
            plot, QString::fromStdString(control_name(id)));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        context.widgets.labels[id] = label;
        top->addSpacing(8);
        top->addWidget(label);
    }
    column->addLayout(top);

    // The profiles are drawn in the room between the captions above and the results below, at
    // the size of the first toolkit's drawing surface or larger.
    auto* drawing = new QWidget(plot);
    drawing->setObjectName("plot_drawing");
    drawing->setAttribute(Qt::WA_TransparentForMouseEvents);
    drawing->setMinimumSize(kPlotSurfacePixels);
    column->addWidget(drawing, 1);
    plot->set_drawing_area(drawing);

    auto* bottom = new QHBoxLayout;
    NumberField* aoa = make_result(
        context, FieldName::AoA, plot,
        window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "display the Angle of Attack")));
    NumberField* thickness = make_result(context, FieldName::Thickness, plot);
    bottom->addWidget(make_field_caption(
        context, window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "AoA =")), aoa, plot));
    bottom->addWidget(aoa);
    bottom->addSpacing(12);
    bottom->addWidget(make_field_caption(
        context, window_text(QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Thickness =")), thickness,
        plot));
    bottom->addWidget(thickness);
    bottom->addStretch(1);
    column->addLayout(bottom);
    return plot;
}

}  // namespace hxr4c
