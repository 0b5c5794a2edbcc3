#pragma once
// The main window Vaxo_HXR4C_calculator: a view of the calculator's form. Every widget event is
// forwarded to the calculator's event map, and after each one the whole form is shown again.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "gui/compare/compare_window.h"
#include "gui/main_window/command_table.h"
#include "gui/main_window/form_widgets.h"
#include "gui/main_window/owned_widget.h"
#include "gui/modules/window_modules.h"
#include "gui/platform/qt_platform.h"

class QLabel;
class QTimer;

namespace hxr4c {

class PlotWidget;
class RepaintWatch;
class SessionKeeper;
class SessionStore;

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
    QWidget* view_3d() const;
    // The windows built as modules, loaded as each first opens.
    const WindowModules& modules() const { return modules_; }

    // Shows the window at its full size where the screen has room for it with its frame, and
    // maximised, its regions scrolling, where it has not.
    void show_on_screen();

    // Copies the form state to the widgets.
    void refresh();

    // Imports the dimension file at `path` (relative to the current folder) as if it had been
    // chosen in File > Import: the file given on the command line, or by the desktop.
    void import_file(const std::string& path);

    // Keeps the kite in a session file of `store` from now on, and says in the window when a
    // session found there had not ended normally (session_commands.cpp).
    void keep_session(std::unique_ptr<SessionStore> store);

    // Runs `work` once the window has been painted for the first time, in the order given: what
    // a builder need not wait for before seeing the window (its icon, the session's files).
    void after_first_paint(std::function<void()> work);

    // Shows the window as the program starts it. Once it has been painted, the kite is kept in
    // the session store `make_store` makes (which writes its lock through to the disk and looks
    // for a kite an unclean end left), and then the dimension file `file` named on the command
    // line, if any, is imported, so that the session keeps that kite and a message about the file
    // comes over the window.
    void open_at_start(std::function<std::unique_ptr<SessionStore>()> make_store,
                       const std::optional<std::string>& file);
    SessionKeeper* session() const { return session_.get(); }

    // Makes `action` run `command` as every menu command runs: the field holding the caret is
    // left first, as a Tab would leave it, then the command runs and the window shows its result.
    void connect_command(QAction* action, std::function<void()> command);

protected:
    // Closing the window writes the kite's last step to its session file.
    void closeEvent(QCloseEvent* event) override;
    // The window's icon is set, and the work waiting for it is run, once the window has first
    // been painted: decoding its images is work the first paint does not need.
    bool event(QEvent* event) override;

private:
    void run_after_first_paint();
    KeyOutcome key_typed(FieldId id, int& key, Caret caret) override;
    void text_edited(NumberField& field, const QString& text, bool typed) override;
    void field_left(FieldId id) override;
    QList<QAction*> history_actions() override;
    void check_clicked(CheckId id);
    void option_clicked(int entry);

    QWidget* build_regions();
    // The menu commands, one row each, in the order of the menus (command_table.cpp).
    std::vector<CommandRow> command_table();
    std::vector<CommandRow> file_commands();  // the File menu's rows of command_table()
    void leave_focused_field();
    void open_bridles_options();
    // Edit > Fit lengths to the profile, with what it changed in the status line.
    void fit_lengths();
    void open_about();
    void open_view_3d();
    void open_explore();
    void open_measured_lines();
    void open_canopy_pattern();
    // File > Compare with…: one Compare window at a time, following the kite.
    void open_compare();
    // A new window of the module `id`, or none, after a message naming the module, when it is
    // missing or does not load.
    QWidget* make_module_window(WindowModuleId id);
    // Brings the window of the module `id` up to the kite as it stands now.
    void follow_kite(WindowModuleId id, QWidget* window);
    void open_size_for_surface();
    void open_line_ends();
    void open_materials();
    // The loads at a glance below the form, worked out once the kite has stopped changing.
    void show_loads_glance();
    void quit();
    // File > Reopen last kite, Reopen a kite… and Recent files.
    void reopen_last_kite();
    void reopen_kite();
    // Brings back the kite kept in `path`; a field it was being typed into takes the focus, its
    // caret at the end of the typed text.
    void bring_back_kite(const QString& path);
    // What File > Reopen a kite… lists, the newest first.
    std::vector<KeptKiteRow> kept_kite_rows() const;
    void add_recent_files_menu();
    void open_recent_file(const QString& path);
    // A line in the window's status bar: no modal box, the user goes on.
    void say(const QString& text);

    // Each member uses only those declared above it, so C++ takes it down before what it uses.
    // The widgets and windows that reach the calculator are held here rather than left to Qt,
    // which deletes a window's children only once all its members are gone.
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Calculator> calculator_;
    // The regions: a field losing the focus as it goes still finds the calculator.
    OwnedWidget<QWidget> regions_;
    FormWidgets widgets_;
    PlotWidget* plot_ = nullptr;
    bool painted_ = false;                                  // the first paint has come
    std::vector<std::function<void()>> after_first_paint_;  // waiting to run
    bool after_first_paint_runs_ = false;                   // ... and about to
    // Before the windows they make: a module's code stays until its windows are gone.
    WindowModules modules_;
    OwnedWidget<QWidget> view_3d_;
    OwnedWidget<QWidget> explore_;
    OwnedWidget<QWidget> measured_lines_;
    OwnedWidget<QWidget> pattern_;
    OwnedWidget<CompareWindow> compare_;
    std::vector<CommandAction> commands_;
    // The loads at a glance in the status bar, worked out a moment after the last change: the
    // sums take a tenth of a second, too long for every key typed.
    QLabel* loads_glance_ = nullptr;
    QTimer* glance_timer_ = nullptr;
    // Its repaint shows the whole window, so it comes after everything the window shows.
    std::unique_ptr<RepaintWatch> repaint_watch_;
    // Reads the calculator; taken down first, writing what is still pending.
    std::unique_ptr<SessionKeeper> session_;
};

}  // namespace hxr4c
