// The start-up baseline: a bare Qt program whose main window holds as many widgets of each kind
// as the calculator's window (fields, boxes, labels, options, buttons, frames, pictures, the
// menus) laid out in one grid, and nothing else: no kite, no arithmetic, no artwork.
//
// Usage: bare_window [--size WIDTHxHEIGHT]
// With --size the window opens at that size, the calculator's, so that both paint and keep the
// same number of pixels: what a window's start costs grows with its area.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

struct Kind {
    int count;
    std::function<QWidget*(QWidget*)> make;
};

template <typename T>
Kind widgets(int count) {
    return {count, [](QWidget* parent) { return new T(parent); }};
}

// As many of each kind as `HXR4C_PROBE_WIDGETS=1 LD_PRELOAD=.../libfirst_paint_probe.so
// hxr4c-calculator` lists, its own classes counted as the Qt class they extend; with the central
// widget and the menus below, the probe lists the same for this window.
std::vector<Kind> kinds() {
    return {
        widgets<QLineEdit>(50),   widgets<QCheckBox>(30), widgets<QLabel>(61),
        widgets<QRadioButton>(2), widgets<QFrame>(2),     widgets<QWidget>(21),
    };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    int cell = 0;
    for (const Kind& kind : kinds()) {
        for (int i = 0; i < kind.count; ++i, ++cell) {
            grid->addWidget(kind.make(central), cell / 16, cell % 16);
        }
    }
    window.setCentralWidget(central);
    const QStringList args = QApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--size"));
        at > 0 && at + 1 < args.size()) {
        const QStringList sides = args.at(at + 1).split(u'x');
        if (sides.size() == 2) {
            window.resize(sides.front().toInt(), sides.back().toInt());
        }
    }
    for (const char* title : {"&File", "&Options", "&Edit", "?"}) {
        window.menuBar()->addMenu(title)->addAction("item");
    }
    window.show();
    return QApplication::exec();
}
