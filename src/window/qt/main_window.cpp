#include "window/qt/main_window.h"

#include <QLocale>

#include "window/qt/plot_widget.h"

namespace hxr4c {

namespace {

// The machine's decimal mark, as the system locale writes numbers.
char machine_decimal_mark() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace

MainWindow::MainWindow(const std::string& program_folder, QWidget* parent)
    : QMainWindow(parent), platform_(this) {
    setObjectName("Vaxo_HXR4C_calculator");
    calculator_ = std::make_unique<Calculator>(platform_, machine_decimal_mark(), program_folder);
    plot_ = new PlotWidget(this);
    setCentralWidget(plot_);
    plot_->set_picture(&calculator_->picture());
    connect(plot_, &PlotWidget::clicked, this, [this] {
        calculator_->click_plot();
        refresh();
    });
    // Start-up runs when the window is created, with the redraw its first paint would run.
    calculator_->start();
    refresh();
}

void MainWindow::refresh() {
    setWindowTitle(QString::fromStdString(calculator_->kite().form.caption));
    plot_->update();
}

}  // namespace hxr4c
