// The start-up baseline: a bare Qt program whose main window holds as many widgets of each kind
// as the calculator's window (fields, boxes, labels, options, buttons, frames, pictures, the
// menus) laid out in one grid, showing the same texts, and nothing else: no kite, no arithmetic,
// no artwork.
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
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// The texts the calculator's window shows at start in English, as `HXR4C_PROBE_WIDGETS=1
// LD_PRELOAD=.../libfirst_paint_probe.so hxr4c-calculator` lists them: text shaping and the glyphs
// of each face are part of any window's start. A caption starting with '*' is bold.
constexpr std::string_view kFieldTexts[] = {
    "6.5°",   "13.5%",  "12.00",  "6.00",   "138.00", "138.00", "57.16",  "92.00",  "149.37",
    "57.16",  "206.32", "93.02",  "15.33",  "2.30",   "4.97",   "11.46",  "2.85",   "162.90",
    "168.90", "170.40", "170.40", "169.79", "168.89", "167.79", "166.89", "166.39", "166.39",
    "158.40", "152.39", "159.49", "155.47", "150.39", "144.85", "137.70", "129.60", "165.69",
    "163.18", "161.16", "159.65", "150.19", "139.15", "152.71", "144.51", "88.50",  "88.50",
    "88.50",  "25.00",  "11.50",  "23.00",  "19.00"};
constexpr std::string_view kLabelTexts[] = {"*A profile",  "*B profile",
                                            "*C profile",  "AoA =",
                                            "Thickness =", "H = ",
                                            "T = ",        "F = ",
                                            "A",           "C = ",
                                            "B = ",        "E = ",
                                            "G = ",        "D = ",
                                            "L = ",        "K = ",
                                            "N = ",        "M = ",
                                            "surface = ",  "m²",
                                            "brake",       "bridle length",
                                            "A1",          "A2",
                                            "A3",          "A4",
                                            "A5",          "A6",
                                            "A7",          "A8",
                                            "A9",          "A10",
                                            "A11",         "A12",
                                            "brake",       "bridle length",
                                            "B1",          "B2",
                                            "B3",          "B4",
                                            "B5",          "B6",
                                            "brake",       "bridle length",
                                            "C1",          "C2",
                                            "C3",          "C4",
                                            "C5",          "C6",
                                            "C7",          "C8",
                                            "*bridling",   "A primary",
                                            "B primary",   "C primary",
                                            "Handle",      "*bridles spacing",
                                            "A-A spacing", "B-B spacing",
                                            "C-C spacing"};
// The calculator's 30 check boxes: the three profiles' and the lines' have words, the brakes none.
constexpr int kCheckBoxes = 30;
constexpr std::string_view kCheckBoxTexts[] = {"show lines", "Show A profile", "Show B profile",
                                               "Show C profile"};
constexpr std::string_view kRadioTexts[] = {"standard", "cascade"};

// The calculator's menus as the probe lists them: each entry's caption and keys, a caption
// starting with '>' a submenu.
struct MenuEntry {
    std::string_view caption;
    std::string_view keys;
};
struct Menu {
    std::string_view title;
    std::vector<MenuEntry> entries;
};
std::vector<Menu> menus() {
    return {
        {"&File",
         {{"&Import", "Ctrl+I"},
          {"E&xport", "Ctrl+E"},
          {"&Render (VRML export)", "Ctrl+R"},
          {"Export 3D &model…", ""},
          {"Save profile &picture…", ""},
          {"&Cutting list…", ""},
          {"Check mea&sured lines…", ""},
          {"Canopy pa&ttern…", ""},
          {"Reopen &last kite", ""},
          {"Reopen a &kite…", ""},
          {">Recent &files", ""},
          {"&Quit", "Ctrl+Q"}}},
        {"&Options",
         {{"&Bridles", ""}, {"&Explore…", ""}, {"&Size for a surface…", ""}, {"&Line ends…", ""}}},
        {"&View", {{"&3D view", ""}}},
        {"&Edit",
         {{"&Copy", "Ctrl+C"},
          {"&Undo", "Ctrl+Z, Alt+Backspace"},
          {"&Redo", "Ctrl+Y, Alt+Shift+Backspace, Ctrl+Shift+Z"}}},
        {"?", {{"&Help", "Ctrl+H"}, {"about", ""}}},
    };
}

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every widget of the window, in the order they are laid out.
std::vector<std::function<QWidget*(QWidget*)>> widgets() {
    std::vector<std::function<QWidget*(QWidget*)>> made;
    for (const std::string_view text : kFieldTexts) {
        made.emplace_back([text](QWidget* parent) { return new QLineEdit(text_of(text), parent); });
    }
    for (int i = 0; i < kCheckBoxes; ++i) {
        const std::string_view text = i < std::ssize(kCheckBoxTexts) ? kCheckBoxTexts[i] : "";
        made.emplace_back([text](QWidget* parent) { return new QCheckBox(text_of(text), parent); });
    }
    for (const std::string_view text : kLabelTexts) {
        made.emplace_back([text](QWidget* parent) {
            const bool bold = text.starts_with('*');
            auto* label = new QLabel(text_of(bold ? text.substr(1) : text), parent);
            if (bold) {
                QFont font = label->font();
                font.setBold(true);
                label->setFont(font);
            }
            return label;
        });
    }
    for (const std::string_view text : kRadioTexts) {
        made.emplace_back(
            [text](QWidget* parent) { return new QRadioButton(text_of(text), parent); });
    }
    // Two frames and 21 plain widgets: the regions and the pictures' places.
    for (int i = 0; i < 2; ++i) {
        made.emplace_back([](QWidget* parent) { return new QFrame(parent); });
    }
    for (int i = 0; i < 21; ++i) {
        made.emplace_back([](QWidget* parent) { return new QWidget(parent); });
    }
    return made;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    int cell = 0;
    for (const auto& make : widgets()) {
        grid->addWidget(make(central), cell / 16, cell % 16);
        ++cell;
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
    for (const Menu& menu : menus()) {
        QMenu* shown = window.menuBar()->addMenu(text_of(menu.title));
        for (const MenuEntry& entry : menu.entries) {
            if (entry.caption.starts_with('>')) {
                shown->addMenu(text_of(entry.caption.substr(1)));
                continue;
            }
            QList<QKeySequence> keys;
            for (const QString& key :
                 text_of(entry.keys).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                keys << QKeySequence::fromString(key, QKeySequence::PortableText);
            }
            shown->addAction(text_of(entry.caption))->setShortcuts(keys);
        }
    }
    window.show();
    return QApplication::exec();
}
