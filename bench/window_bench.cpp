// The round trip a builder feels in a bridle field: one keystroke, leaving the field (its commit,
// the whole recompute and redraw, every widget shown again) and the drawing painted into an
// image. Beside it, in the same run, the least any program pays for that picture: the same lines
// painted by a bare QPainter onto an image of the same size, with the same pens.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <variant>

#include "app/state_file.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/number_field.h"
#include "gui/main_window/plot_widget.h"
#include "gui/main_window/session_keeper.h"
#include "gui/platform/session_store.h"

namespace {

using namespace hxr4c;

// A shown and active window, and the bridle field A_length[3] in it.
struct ShownWindow {
    MainWindow window{HXR4C_PROGRAM_DIR};
    NumberField* field = nullptr;

    ShownWindow() {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning("the main window did not become active");
        }
        field = window.findChild<NumberField*>(
            QString::fromStdString(control_name(FieldId{FieldName::A_length, 3})));
    }

    // The caret on the last digit, selected as a mouse selects it; the typed digit takes its
    // place, so the length changes on every keystroke and changes back on the next. Then the field
    // is left and the drawing painted into `image`.
    void type_a_digit_and_paint(QImage& image) {
        field->setFocus(Qt::MouseFocusReason);
        field->setSelection(static_cast<int>(field->text().size()) - 1, 1);
        QTest::keyClick(field, odd ? Qt::Key_1 : Qt::Key_0);
        QTest::keyClick(field, Qt::Key_Tab);
        window.plot()->render(&image);
        odd = !odd;
    }

    bool odd = false;  // which digit the next keystroke types
};

QImage blank_image(QSize size) { return QImage(size, QImage::Format_ARGB32_Premultiplied); }

void BM_KeystrokeToPixels(benchmark::State& state) {
    ShownWindow shown;
    QImage image = blank_image(shown.window.plot()->size());
    for (auto _ : state) {
        shown.type_a_digit_and_paint(image);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["lines"] = static_cast<double>(
        std::ranges::count_if(shown.window.calculator().picture().ops(),
                              [](const DrawOp& op) { return std::holds_alternative<LineOp>(op); }));
}
BENCHMARK(BM_KeystrokeToPixels)->Unit(benchmark::kMicrosecond);

// The same keystroke with the window's events run after each, as the window's own loop runs them,
// without and with the session kept (state 0 and 1): the kept session writes its file from a
// timer at most a few times a second, and the pair shows what that adds to a keystroke.
void BM_KeystrokeSession(benchmark::State& state) {
    const QTemporaryDir home;
    ShownWindow shown;
    if (state.range(0) != 0) {
        shown.window.keep_session(std::make_unique<SessionStore>(home.filePath("sessions")));
    }
    QImage image = blank_image(shown.window.plot()->size());
    for (auto _ : state) {
        shown.type_a_digit_and_paint(image);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(image.constBits());
    // A kept session that was never written would make the pair say nothing.
    if (SessionKeeper* kept = shown.window.session()) {
        kept->flush_and_wait();
        const QFileInfo file(kept->store().own_path());
        // A single keystroke may type the digit already there, which changes nothing to keep.
        if (state.iterations() > 1 && !file.exists()) {
            state.SkipWithError("the session file was never written");
        }
        state.counters["file_bytes"] = static_cast<double>(file.size());
    }
}
// The writer's thread counts too: the process's CPU time, not the window thread's alone.
BENCHMARK(BM_KeystrokeSession)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// One write of the session file, the start-up kite's whole state: what the timer costs each time
// it writes.
void BM_SessionWrite(benchmark::State& state) {
    const QTemporaryDir home;
    ShownWindow shown;
    SessionStore store(home.filePath("sessions"));
    const Calculator& calculator = shown.window.calculator();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = state_text(calculator.recorded_state(), calculator.kite().mark);
        bytes = text.size();
        if (store.keep(text)) {
            state.SkipWithError("the session file could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SessionWrite)->Unit(benchmark::kMicrosecond);

// The start-up picture's lines, each with its width and colour, mapped onto `size` at one scale
// for both axes as the drawing keeps a profile's true shape.
struct PixelLine {
    QLineF line;
    QPen pen;
};

std::vector<PixelLine> start_up_lines(QSize size) {
    ShownWindow shown;
    std::vector<PixelLine> lines;
    double cx = 0, cy = 0, sx = 0, sy = 0;
    int width = 1;
    for (const DrawOp& op : shown.window.calculator().picture().ops()) {
        if (const auto* scale = std::get_if<ScaleOp>(&op)) {
            const double w = scale->right - scale->left;
            const double h = scale->bottom - scale->top;
            const double s = std::min(size.width() / std::abs(w), size.height() / std::abs(h));
            cx = (scale->left + scale->right) / 2;
            cy = (scale->top + scale->bottom) / 2;
            sx = std::copysign(s, w);
            sy = std::copysign(s, h);
        } else if (const auto* pixels = std::get_if<LineWidthOp>(&op)) {
            width = pixels->pixels;
        } else if (const auto* l = std::get_if<LineOp>(&op)) {
            QPen pen(QColor(l->color.r, l->color.g, l->color.b));
            pen.setWidthF(width);
            pen.setCapStyle(Qt::RoundCap);
            const auto at = [&](double x, double y) {
                return QPointF(size.width() / 2.0 + (x - cx) * sx,
                               size.height() / 2.0 + (y - cy) * sy);
            };
            lines.push_back({QLineF(at(l->x1, l->y1), at(l->x2, l->y2)), pen});
        }
    }
    return lines;
}

void BM_BarePainterLines(benchmark::State& state) {
    const QSize size = ShownWindow().window.plot()->size();
    const std::vector<PixelLine> lines = start_up_lines(size);
    QImage image = blank_image(size);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const PixelLine& line : lines) {
            painter.setPen(line.pen);
            painter.drawLine(line.line);
        }
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_BarePainterLines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
