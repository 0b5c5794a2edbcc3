#pragma once
// The main window Vaxo_HXR4C_calculator: a view of the calculator's form state.

#include <QMainWindow>
#include <memory>

#include "window/calculator.h"
#include "window/qt/qt_platform.h"

namespace hxr4c {

class PlotWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const std::string& program_folder, QWidget* parent = nullptr);

    Calculator& calculator() { return *calculator_; }
    PlotWidget* plot() const { return plot_; }

    // Copies the form state to the widgets.
    void refresh();

private:
    QtPlatform platform_;
    std::unique_ptr<Calculator> calculator_;
    PlotWidget* plot_ = nullptr;
};

}  // namespace hxr4c
