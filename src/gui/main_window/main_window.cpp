#include "gui/main_window/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/bridle_counts.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/bridle_table.h"
#include "gui/main_window/colours.h"
#include "gui/main_window/fit_to_screen.h"
#include "gui/main_window/fonts_ahead.h"
#include "gui/main_window/kite_pictures.h"
#include "gui/main_window/mode_block.h"
#include "gui/main_window/plot_area.h"
#include "gui/main_window/plot_widget.h"
#include "gui/main_window/region_scroll.h"
#include "gui/main_window/rendered_picture.h"
#include "gui/main_window/repaint_watch.h"
#include "gui/main_window/session_keeper.h"
#include "gui/modules/window_module.h"
#include "gui/platform/session_store.h"

namespace hxr4c {

namespace {

// The machine's decimal mark, as the system locale writes numbers.
DecimalMark machine_decimal_mark() {
    return DecimalMark(QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.');
}

}  // namespace

MainWindow::MainWindow(const std::string& program_folder, std::unique_ptr<QtPlatform> platform,
                       QWidget* parent)
    : QMainWindow(parent),
      platform_(platform ? std::move(platform) : std::make_unique<QtPlatform>()),
      modules_(QString::fromStdString(program_folder)) {
    setObjectName("Vaxo_HXR4C_calculator");
    platform_->set_window(this);
    platform_->set_modules(&modules_);
    calculator_ = std::make_unique<Calculator>(*platform_, machine_decimal_mark(), program_folder);

    set_background(this, kWindowGrey);
    // The menus and the kite's start-up need no font: they come first, while the program may
    // still be reading the installed fonts (fonts_ahead.h), and the form once that is done.
    commands_ = add_menus(*menuBar(), command_table(),
                          [this](QAction* action, std::function<void()> command) {
                              connect_command(action, std::move(command));
                          });
    add_recent_files_menu();
    // Start-up runs when the window is created, with the redraw its first paint would run.
    calculator_->start();

    wait_for_fonts();
    regions_.reset(build_regions());
    auto* scroll = new RegionScroll(this);
    scroll->setWidget(regions_.get());
    setCentralWidget(scroll);
    loads_glance_ = new QLabel(this);
    loads_glance_->setObjectName("loads_glance");
    // Clear of the window's frame, as the fields are.
    loads_glance_->setContentsMargins(0, 0, 6, 0);
    // Beside the messages the window says, never hidden by them.
    statusBar()->addPermanentWidget(loads_glance_);
    // The line belongs to the window: its grey, and no grip of its own in the corner.
    set_background(statusBar(), kWindowGrey);
    statusBar()->setSizeGripEnabled(false);
    glance_timer_ = new QTimer(this);
    glance_timer_->setSingleShot(true);
    glance_timer_->setInterval(250);
    connect(glance_timer_, &QTimer::timeout, this, [this] { show_loads_glance(); });
    plot_->set_picture([this](PlotSurface& surface) { calculator_->draw(surface); });
    connect(plot_, &PlotWidget::clicked, this, [this] {
        calculator_->plot_Click();
        refresh();
    });
    refresh();
    // Every later repaint of the whole window by the window system recomputes the picture.
    repaint_watch_ = std::make_unique<RepaintWatch>(*this, [this] {
        calculator_->plot_Click();
        refresh();
    });
    // The whole window with its menus, as the style and fonts draw it: left to itself, its first
    // show would cut it down to a part of the screen.
    ensurePolished();
    resize(sizeHint());
}

MainWindow::~MainWindow() { platform_->set_modules(nullptr); }

QWidget* MainWindow::view_3d() const { return view_3d_.get(); }

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        after_first_paint_.insert(after_first_paint_.begin(),
                                  [this] { setWindowIcon(rendered_icon()); });
        run_after_first_paint();
    }
    return QMainWindow::event(event);
}

void MainWindow::after_first_paint(std::function<void()> work) {
    after_first_paint_.push_back(std::move(work));
    if (painted_) {
        run_after_first_paint();
    }
}

void MainWindow::run_after_first_paint() {
    // Once the paint is done: the events that finish it come first.
    if (after_first_paint_runs_) {
        return;
    }
    after_first_paint_runs_ = true;
    QTimer::singleShot(0, this, [this] {
        after_first_paint_runs_ = false;
        for (const auto& work : std::exchange(after_first_paint_, {})) {
            work();
        }
    });
}

void MainWindow::open_at_start(std::function<std::unique_ptr<SessionStore>()> make_store,
                               const std::optional<std::string>& file) {
    show_on_screen();
    after_first_paint([this, make_store = std::move(make_store)] { keep_session(make_store()); });
    if (file) {
        // Read from the folder the program was started in, whatever happens before the import.
        const std::string path =
            QFileInfo(QString::fromStdString(*file)).absoluteFilePath().toStdString();
        after_first_paint([this, path] { import_file(path); });
    }
}

void MainWindow::show_on_screen() {
    if (fits_screen(this, size())) {
        show();
    } else {
        showMaximized();
    }
}

QWidget* MainWindow::build_regions() {
    auto* central = new QWidget(this);
    central->setObjectName("regions");
    RegionContext context{widgets_, *this, [this](CheckId id) { check_clicked(id); },
                          [this](int entry) { option_clicked(entry); }};
    // Built in reading order, which is also the order Tab walks through the controls.
    QWidget* table = make_bridle_table(context, central);
    QWidget* modes = make_mode_block(context, central);
    plot_ = make_plot_area(context, central);
    const KitePictures pictures = make_kite_pictures(context, central);

    // Every control the form shows and hides keeps its room, so nothing moves or grows when the
    // mode or the bridle counts change.
    const auto keep_room = [](QWidget* widget) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    };
    for (const auto& [id, field] : widgets_.fields) {
        keep_room(field);
    }
    for (const auto& [id, box] : widgets_.checks) {
        keep_room(box);
    }
    for (const auto& [id, label] : widgets_.labels) {
        keep_room(label);
    }
    for (const auto& [id, caption] : widgets_.field_captions) {
        keep_room(caption);
    }

    // Two columns: the bridle table over the mode block beside the drawing, and under each its
    // kite picture.
    auto* left = new QWidget(central);
    auto* left_column = new QVBoxLayout(left);
    left_column->setContentsMargins(0, 0, 0, 0);
    left_column->setSpacing(6);
    left_column->addWidget(table, table->sizeHint().height());
    left_column->addWidget(modes, modes->sizeHint().height());
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->addWidget(left, 0, 0);
    grid->addWidget(plot_, 0, 1);
    grid->addWidget(pictures.Image1, 1, 0);
    grid->addWidget(pictures.Image2, 1, 1);
    // A larger window shares its room out in the proportions of the start-up layout, so the
    // regions, the pictures and the drawing grow together and fill it.
    const auto widest = [](QWidget* a, QWidget* b) {
        return std::max(a->sizeHint().width(), b->sizeHint().width());
    };
    const auto tallest = [](QWidget* a, QWidget* b) {
        return std::max(a->sizeHint().height(), b->sizeHint().height());
    };
    grid->setColumnStretch(0, widest(left, pictures.Image1));
    grid->setColumnStretch(1, widest(plot_, pictures.Image2));
    grid->setRowStretch(0, tallest(left, plot_));
    grid->setRowStretch(1, tallest(pictures.Image1, pictures.Image2));
    return central;
}

void MainWindow::connect_command(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        leave_focused_field();
        command();
        refresh();
    });
}

void MainWindow::leave_focused_field() {
    // The window's focus widget is the control that holds the caret, even while a menu is open.
    if (auto* field = qobject_cast<NumberField*>(focusWidget())) {
        calculator_->leave(field->id());
        refresh();
    }
}

void MainWindow::refresh() {
    show_form(*calculator_, widgets_);
    setWindowTitle(window_caption(calculator_->kite().form.caption));
    setWindowModified(calculator_->changed_since_file());
    plot_->update();
    glance_timer_->start();
    if (view_3d_ && view_3d_->isVisible()) {
        follow_kite(WindowModuleId::view_3d, view_3d_.get());
    }
    if (measured_lines_) {
        follow_kite(WindowModuleId::measured_lines, measured_lines_.get());
    }
    if (pattern_) {
        follow_kite(WindowModuleId::pattern, pattern_.get());
    }
    if (explore_) {
        follow_kite(WindowModuleId::explore, explore_.get());
    }
    if (compare_) {
        compare_->follow_kite();
    }
    // Before the menus are built there are no commands yet.
    show_enabled(commands_);
    if (session_) {
        session_->changed();
    }
}

void MainWindow::import_file(const std::string& path) {
    // The dialog answers with a full path; a relative one is read the same from anywhere.
    const QFileInfo file(QString::fromStdString(path));
    calculator_->import_file(
        ChosenFile{file.absoluteFilePath().toStdString(), file.fileName().toStdString()});
    refresh();
}

KeyOutcome MainWindow::key_typed(FieldId id, int& key, Caret caret) {
    return calculator_->key_press(id, key, caret);
}

void MainWindow::text_edited(NumberField& field, const QString& text, bool typed) {
    // The field keeps showing what was typed, so its caret stays where the edit left it; a paste
    // of anything but a number empties it.
    const int caret = field.cursorPosition();
    if (typed) {
        calculator_->edit(field.id(), text.toStdString());
    } else {
        calculator_->paste(field.id(), text.toStdString());
    }
    refresh();
    field.setCursorPosition(std::min(caret, static_cast<int>(field.text().size())));
}

void MainWindow::field_left(FieldId id) {
    calculator_->leave(id);
    refresh();
}

QList<QAction*> MainWindow::history_actions() {
    QList<QAction*> history;
    for (const char* name : {"undo", "redo"}) {
        const auto command =
            std::find_if(commands_.begin(), commands_.end(), [name](const CommandAction& command) {
                return command.action->objectName() == QLatin1String(name);
            });
        if (command != commands_.end()) {
            history.append(command->action);
        }
    }
    return history;
}

void MainWindow::check_clicked(CheckId id) {
    calculator_->click(id);
    refresh();
}

void MainWindow::option_clicked(int entry) {
    calculator_->click_option(entry);
    refresh();
}

void MainWindow::open_bridles_options() {
    // Each opening starts from the current counts. The dialog is modal, so the main window takes
    // no input until OK, Cancel or the frame closes it.
    auto* dialog = new BridlesDialog(bridle_counts_on_open(calculator_->kite().model), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const bool keep_profile = dialog->keep_profile();
        calculator_->bridle_counts_ok(dialog->C_bridles(), dialog->B_bridles(), keep_profile);
        refresh();
        if (keep_profile && !calculator_->last_fit_status().empty()) {
            say(QString::fromStdString(calculator_->last_fit_status()));
        }
    });
    dialog->show();
}

void MainWindow::fit_lengths() {
    const std::string fitted = calculator_->fit_lengths();
    if (!fitted.empty()) {
        say(QString::fromStdString(fitted));
    }
}

void MainWindow::open_about() {
    auto* dialog = new AboutDialog(
        [this](const QString& address) { platform_->open_address(address.toStdString()); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}

QWidget* MainWindow::make_module_window(WindowModuleId id) {
    QString error;
    const WindowModule* module = modules_.get(id, error);
    if (module == nullptr) {
        platform_->message(error.toStdString());
        return nullptr;
    }
    return module->make_window(WindowContext{*calculator_, *platform_, this, [this] {
                                                 if (session_) {
                                                     session_->changed();
                                                 }
                                             }});
}

void MainWindow::follow_kite(WindowModuleId id, QWidget* window) {
    // The module is loaded: it made the window.
    QString error;
    if (const WindowModule* module = modules_.get(id, error)) {
        module->follow_kite(window, *calculator_);
    }
}

void MainWindow::open_view_3d() {
    if (!view_3d_) {
        view_3d_.reset(make_module_window(WindowModuleId::view_3d));
        if (!view_3d_) {
            return;
        }
    }
    follow_kite(WindowModuleId::view_3d, view_3d_.get());
    view_3d_->show();
    view_3d_->raise();
}

void MainWindow::open_explore() {
    // One Explore window at a time, beside the main window, which stays usable.
    if (explore_) {
        explore_->raise();
        explore_->activateWindow();
        return;
    }
    explore_.reset(make_module_window(WindowModuleId::explore));
    if (explore_) {
        explore_->setAttribute(Qt::WA_DeleteOnClose);
        explore_->show();
    }
}

void MainWindow::open_measured_lines() {
    // One at a time, beside the main window; it reads the kite as it stands when opened.
    measured_lines_.reset();
    measured_lines_.reset(make_module_window(WindowModuleId::measured_lines));
    if (measured_lines_) {
        measured_lines_->setAttribute(Qt::WA_DeleteOnClose);
        measured_lines_->show();
    }
}

void MainWindow::open_canopy_pattern() {
    // One at a time, like the measured lines, following the kite as it changes.
    pattern_.reset();
    pattern_.reset(make_module_window(WindowModuleId::pattern));
    if (pattern_) {
        pattern_->setAttribute(Qt::WA_DeleteOnClose);
        pattern_->show();
        pattern_->activateWindow();
    }
}

void MainWindow::open_compare() {
    if (compare_) {
        compare_->raise();
        compare_->activateWindow();
        return;
    }
    compare_.reset(new CompareWindow(
        *calculator_, *platform_, [this] { return kept_kite_rows(); }, this));
    compare_->setAttribute(Qt::WA_DeleteOnClose);
    connect(compare_.get(), &CompareWindow::kite_taken_over, this, [this] { refresh(); });
    compare_->show();
    compare_->activateWindow();
}

void MainWindow::quit() {
    // Nothing is asked: the kite's last step is kept in the session file as the window closes.
    QApplication::closeAllWindows();
    QApplication::quit();
}

}  // namespace hxr4c
