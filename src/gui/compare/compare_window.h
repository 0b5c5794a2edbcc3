#pragma once
// File > Compare with…: the kite beside another, a dimension file, a kept kite or the kite before
// my changes. Both kites' profiles drawn over each other (the second dashed), AoA and thickness of
// both, the table of the inputs and results with the changed rows first, and the lines to re-tie.
// It follows the kite as it changes; "Open the other kite" takes the other kite over as one step.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/explore/other_kite.h"
#include "gui/dialogs/kept_kites_dialog.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QListWidget;
class QTableWidget;

namespace hxr4c {

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // `kept_kites` lists what File > Reopen a kite… lists. The window starts with the kite before
    // my changes.
    CompareWindow(Calculator& calculator, Platform& platform,
                  std::function<std::vector<KeptKiteRow>()> kept_kites, QWidget* parent);

    const KiteComparison& comparison() const { return comparison_; }
    bool swapped() const { return swapped_; }

    // The main window's kite changed: the comparison follows it.
    void follow_kite();

signals:
    // "Open the other kite" changed the calculator's kite.
    void kite_taken_over();

private:
    enum class Source { before_changes, file, kept };
    QPushButton* button(const QString& text, const char* name);
    // The row of the other kite's sources, and the row of the commands below.
    QHBoxLayout* source_buttons();
    QHBoxLayout* command_buttons();
    void choose_file();
    void choose_kept_kite();
    void compare_before_changes();
    void take(std::optional<OtherKite> other, Source source);
    void open_other();
    void recompare();
    void show_comparison();
    void show_rows();
    QString word(const std::string& text) const;

    Calculator& calculator_;
    Platform& platform_;
    std::function<std::vector<KeptKiteRow>()> kept_kites_;
    WorkshopSettings settings_;
    Source source_ = Source::before_changes;
    OtherKite other_;
    bool swapped_ = false;
    KiteComparison comparison_;
    QLabel* other_label_ = nullptr;
    QWidget* profiles_ = nullptr;
    QLabel* results_ = nullptr;
    QTableWidget* table_ = nullptr;
    QCheckBox* only_differences_ = nullptr;
    QListWidget* lines_ = nullptr;
};

}  // namespace hxr4c
