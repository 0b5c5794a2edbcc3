#pragma once
// File > Check measured lines…: a window beside the calculator where the builder enters the
// length of each line measured on the built kite, or reads them from a CSV file, sees each line
// off by more than the tolerance in red with its difference, and the measured kite's profiles,
// AoA and thickness beside the design's. The measured kite is solved on a copy: the calculator's
// own kite never changes.

#include <QWidget>
#include <map>
#include <string>

#include "app/explore/measured_lines.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace hxr4c {

class MeasuredLinesWindow : public QWidget {
    Q_OBJECT
public:
    // The lengths typed are kept in `calculator` as they are checked, and come back when the
    // window opens again.
    MeasuredLinesWindow(Calculator& calculator, Platform& platform, QWidget* parent);

    // The last check, as shown.
    const MeasuredCheck& check() const { return check_; }

    // The main window's kite changed: the design column and both checks follow it.
    void follow_kite();

signals:
    // The measured lengths kept in the calculator changed.
    void lengths_kept();

private:
    void fill_table(const std::vector<MeasuredLine>& lines,
                    const std::map<std::string, double>& measured);
    void read_csv();
    void recheck();
    void show_check();
    std::map<std::string, double> entered() const;

    Calculator& calculator_;
    Platform& platform_;
    WorkshopSettings settings_;
    MeasuredCheck check_;
    bool solved_ = true;  // the kite's profiles were solved, so its lines' lengths are known
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* design_ = nullptr;
    QWidget* measured_ = nullptr;
};

}  // namespace hxr4c
