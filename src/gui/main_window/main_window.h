#pragma once
// The main window Vaxo_HXR4C_calculator: a view of the calculator's form. Every widget event is
// forwarded to the calculator's event map, and after each one the whole form is shown again.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/calculator.h"
#include "gui/main_window/form_widgets.h"
#include "gui/platform/qt_platform.h"

namespace hxr4c {

class KiteViewWindow;
class PlotWidget;
class RepaintWatch;

class MainWindow : public QMainWindow, private FieldEvents {
    Q_OBJECT
public:
    // `program_folder` holds the help page. Without a platform of its own the window makes a
    // QtPlatform.
    explicit MainWindow(const std::string& program_folder,
                        std::unique_ptr<QtPlatform> platform = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Calculator& calculator() { return *calculator_; }
    PlotWidget* plot() const { return plot_; }
    // The 3D view's window once View > 3D view has opened it.
    KiteViewWindow* view_3d() const { return view_3d_; }

    // Copies the form state to the widgets.
    void refresh();

    // Imports the dimension file at `path` (relative to the current folder) as if it had been
    // chosen in File > Import: the file given on the command line, or by the desktop.
    void import_file(const std::string& path);

    // Makes `action` run `command` as every menu command runs: the field holding the caret is
    // left first, as a Tab would leave it, then the command runs and the window shows its result.
    void connect_command(QAction* action, std::function<void()> command);

private:
    KeyOutcome key_typed(FieldId id, int key, Caret caret) override;
    void text_edited(NumberField& field, const QString& text, bool typed) override;
    void field_left(FieldId id) override;
    void check_clicked(CheckId id);
    void option_clicked(int entry);

    QWidget* build_regions();
    void build_menus();
    void leave_focused_field();
    void open_bridles_options();
    void open_about();
    void open_view_3d();
    void open_explore();
    void open_measured_lines();
    void open_size_for_surface();
    void open_line_ends();
    void quit();
    void show_undo_state();

    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Calculator> calculator_;
    FormWidgets widgets_;
    PlotWidget* plot_ = nullptr;
    KiteViewWindow* view_3d_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // Last, so that it goes first: nothing it sees while the window is taken down reaches the
    // calculator.
    std::unique_ptr<RepaintWatch> repaint_watch_;
};

}  // namespace hxr4c
