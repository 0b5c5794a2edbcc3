#pragma once
// File > Canopy pattern: the laid-out pieces of the kite as it stands, following its changes, the
// pages of the chosen paper over them, and Save, which writes the pattern as PDF, DXF or SVG,
// its pieces wider than the roll in strips when the builder asks. A kite without a pattern shows
// why instead.

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "app/calculator.h"
#include "pattern/pattern.h"
#include "pattern/tiling.h"

namespace hxr4c {

class PatternView;

class PatternWindow : public QWidget {
    Q_OBJECT
public:
    PatternWindow(const Calculator& calculator, Platform& platform, QWidget* parent);

    // The pattern shown; nothing for a kite without one.
    const std::optional<Pattern>& pattern() const { return pattern_; }
    // The paper chosen: one of the printers' or the whole sheet.
    Paper paper() const;
    // Builds the pattern again from the kite as it now stands, after every change the main
    // window makes to it.
    void follow_kite();

private:
    // The paper to print on and whether the pieces wider than the roll are cut in strips.
    void add_choices(QHBoxLayout* bar);
    void show_paper();
    void save();

    const Calculator& calculator_;
    Platform& platform_;
    std::optional<Pattern> pattern_;
    QComboBox* paper_ = nullptr;
    QCheckBox* strips_ = nullptr;  // the pieces wider than the roll in strips
    QPushButton* save_ = nullptr;
    QLabel* status_ = nullptr;
    PatternView* view_ = nullptr;
};

}  // namespace hxr4c
