/*
 * Builds the Qt chart of a sweep table, together with the legend entries and input captions that
 * the window shares with it. sweep_chart creates four series, styles them from sweep_legend by
 * position, and fills them from the table's steps. It then derives the left and right axis ranges
 * from the filled AoA and thickness lines, and only after that places the stopped markers at the
 * bottom of the AoA axis. With no table it returns a chart with an instruction title and axes
 * spanning the default range.
 */
#include "gui/explore/sweep_chart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace hxr4c {

namespace {

// The four series of one chart, created bare; once added to the chart, the chart owns them.
struct SweepSeries {
    QLineSeries* aoa = new QLineSeries;
    QLineSeries* thickness = new QLineSeries;
    QScatterSeries* red = new QScatterSeries;
    QScatterSeries* stopped = new QScatterSeries;
};

// Relies on sweep_legend's order: AoA, thickness, a bridle red and redraw stopped at indices 0 to
// 3.
void style(const SweepSeries& s) {
    const std::vector<LegendEntry> legend = sweep_legend();
    s.aoa->setName(legend[0].name);
    s.aoa->setColor(legend[0].colour);
    s.thickness->setName(legend[1].name);
    s.thickness->setColor(legend[1].colour);
    s.red->setName(legend[2].name);
    s.red->setColor(legend[2].colour);
    s.red->setMarkerSize(8);
    s.stopped->setName(legend[3].name);
    s.stopped->setColor(legend[3].colour);
    s.stopped->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    s.stopped->setMarkerSize(8);
}

// A step without an AoA leaves no point on the AoA line and no red dot, even when it has red
// bridles. Thickness is added on its own test.
void fill(const SweepSeries& s, const SweepTable& table) {
    for (const SweepStep& step : table.steps) {
        if (step.aoa_degrees) {
            s.aoa->append(step.value, *step.aoa_degrees);
            if (!step.red.empty()) {
                s.red->append(step.value, *step.aoa_degrees);
            }
        }
        if (step.thickness_percent) {
            s.thickness->append(step.value, *step.thickness_percent);
        }
    }
}

// An axis over the series' values with a little room, on round numbers; 0 to 1 without values.
QValueAxis* value_axis(const QString& title, const QLineSeries* series) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    // The numbers whole: the plot gives way to them.
    axis->setTruncateLabels(false);
    const QList<QPointF> points = series->points();
    double low = 0;
    double high = 1;
    // With no points the span stays 0 to 1 before the room is added.
    if (!points.isEmpty()) {
        const auto by_y = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(), by_y);
        low = lo->y();
        high = hi->y();
    }
    // The room is 5% of the span but at least 0.5, so a flat line still gets height. Values 4 to
    // 12 give room max(0.4, 0.5) = 0.5 and a range of 3.5 to 12.5; values 0 to 40 give room 2 and
    // a range of −2 to 42, both before applyNiceNumbers rounds them.
    const double room = std::max((high - low) * 0.05, 0.5);
    axis->setRange(low - room, high + room);
    axis->applyNiceNumbers();
    return axis;
}

// Adds the series to the chart and attaches both axes, which must already be in the chart.
void attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

// style reads this list by position and make_legend lays it out in the same order. The names are
// translated in the ExploreWindow context, like the window's own strings.
std::vector<LegendEntry> sweep_legend() {
    return {{QCoreApplication::translate("hxr4c::ExploreWindow", "AoA (°)"), QColor(0, 90, 200),
             QStringLiteral("━")},
            {QCoreApplication::translate("hxr4c::ExploreWindow", "thickness (%)"),
             QColor(230, 120, 0), QStringLiteral("━")},
            {QCoreApplication::translate("hxr4c::ExploreWindow", "a bridle red"), QColor(Qt::red),
             QStringLiteral("●")},
            {QCoreApplication::translate("hxr4c::ExploreWindow", "redraw stopped"),
             QColor(Qt::black), QStringLiteral("■")}};
}

// The caption comes from sweep_input_caption and is translated in the SweepInput context.
QString input_caption(const std::string& name) {
    return QCoreApplication::translate("hxr4c::SweepInput", sweep_input_caption(name).c_str());
}

std::unique_ptr<QChart> sweep_chart(const SweepTable* table, bool earlier_kite) {
    auto chart = std::make_unique<QChart>();
    // The axes write numbers as the window's fields do: the machine's decimal mark, no grouping.
    QLocale numbers = QLocale::system();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    // The input named as the window's caption names it ("B-B spacing").
    const QString input = table ? input_caption(table->input) : QString();
    if (!table) {
        chart->setTitle(QCoreApplication::translate("hxr4c::ExploreWindow",
                                                    "Choose an input and a range, then Sweep"));
    } else if (earlier_kite) {
        chart->setTitle(
            QCoreApplication::translate("hxr4c::ExploreWindow",
                                        "AoA and thickness against %1, of an earlier kite")
                .arg(input));
    } else {
        chart->setTitle(
            QCoreApplication::translate("hxr4c::ExploreWindow", "AoA and thickness against %1")
                .arg(input));
    }
    // The window shows the legend under the chart: Qt Charts' own shortens its words on a narrow
    // chart ("AoA…").
    chart->legend()->hide();
    const SweepSeries series;
    style(series);
    auto* x = new QValueAxis;
    x->setTruncateLabels(false);
    if (table) {
        fill(series, *table);
        x->setTitleText(input + " (cm)");
        // The x axis runs from the first step to the last, widened to at least one unit. It reads
        // front() and back(), so a table passed here needs at least one step.
        const double first = table->steps.front().value;
        x->setRange(first, std::max(table->steps.back().value, first + 1));
    }
    QValueAxis* left =
        value_axis(QCoreApplication::translate("hxr4c::ExploreWindow", "AoA (°)"), series.aoa);
    QValueAxis* right = value_axis(
        QCoreApplication::translate("hxr4c::ExploreWindow", "thickness (%)"), series.thickness);
    // Stopped steps are placed at the left axis's lower end only after value_axis has fixed and
    // rounded that range, so the squares sit on the chart's bottom edge.
    if (table) {
        for (const SweepStep& step : table->steps) {
            if (step.stopped) {
                series.stopped->append(step.value, left->min());
            }
        }
    }
    // The axes go into the chart before any series attaches to them.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    attach(*chart, series.aoa, x, left);
    attach(*chart, series.red, x, left);
    attach(*chart, series.stopped, x, left);
    attach(*chart, series.thickness, x, right);
    return chart;
}

}  // namespace hxr4c
