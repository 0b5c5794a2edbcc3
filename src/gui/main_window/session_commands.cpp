// The main window's part in keeping kites: the session kept as the user goes, File > Reopen last
// kite and Reopen a kite…, the notice after a session that did not end normally, and File >
// Recent files.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/state_file.h"
#include "gui/dialogs/kept_kites_dialog.h"
#include "gui/main_window/fit_to_screen.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/number_field.h"
#include "gui/main_window/session_keeper.h"
#include "gui/platform/recent_files.h"
#include "platform/files/file_read.h"

namespace hxr4c {

namespace {

// "13 Dec 2026 14:05 · A 150.00 cm · cascade bridling · 12 A, 5 B, 7 C bridles", or why the
// session cannot be read.
QString summary(const KeptSession& session, DecimalMark mark) {
    const QString when = QLocale().toString(session.written, QLocale::ShortFormat);
    std::string bytes;
    if (const FileError error =
            read_whole_file(session.path.toStdString(), bytes, SpecialFiles::refuse)) {
        return QCoreApplication::translate("hxr4c::MainWindow", "%1 · cannot be read: %2")
            .arg(when, QString::fromStdString(*error));
    }
    const auto read = read_state_text(bytes, mark);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return QCoreApplication::translate("hxr4c::MainWindow", "%1 · cannot be reopened: %2")
            .arg(when, QString::fromStdString(*reason));
    }
    const CalculatorState& state = std::get<CalculatorState>(read);
    const Form& form = *state.form;
    return QCoreApplication::translate("hxr4c::MainWindow",
                                       "%1 · A %2 cm · %3 · %4 A, %5 B, %6 C bridles")
        .arg(when, QString::fromStdString(form.field({FieldName::A}).text),
             form.standard_bridling()
                 ? QCoreApplication::translate("hxr4c::MainWindow", "standard bridling")
                 : QCoreApplication::translate("hxr4c::MainWindow", "cascade bridling"))
        .arg(state.model->A_bridles)
        .arg(state.model->B_bridles)
        .arg(state.model->C_bridles);
}

}  // namespace

void MainWindow::keep_session(std::unique_ptr<SessionStore> store) {
    const bool crashed = store->found_crashed_session();
    session_ = std::make_unique<SessionKeeper>(*calculator_, std::move(store),
                                               [this](const QString& text) { say(text); });
    // The desktop's log-out may end the program without closing the window first.
    connect(qApp, &QGuiApplication::commitDataRequest, session_.get(),
            &SessionKeeper::flush_and_wait);
    connect(qApp, &QCoreApplication::aboutToQuit, session_.get(), &SessionKeeper::flush_and_wait);
    if (crashed) {
        say(
            tr("The calculator did not end normally last time. File > Reopen last kite brings "
               "back the kite it showed."));
    }
    refresh();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    leave_focused_field();
    if (session_) {
        session_->flush_and_wait();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::say(const QString& text) {
    const bool first = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
    QStatusBar* bar = statusBar();
    bar->showMessage(text);
    if (first && !isMaximized() && !isFullScreen()) {
        // The line comes in under the form, which had the window's whole height: the window
        // grows by it, where the screen has room, rather than the form taking scroll bars.
        fit_to_screen(this, size() + QSize(0, bar->sizeHint().height()));
    }
}

void MainWindow::reopen_last_kite() {
    if (!session_) {
        return;
    }
    const std::vector<KeptSession> ended = session_->store().ended();
    if (ended.empty()) {
        platform_->message(tr("No kite has been kept from an earlier session yet.").toStdString());
        return;
    }
    bring_back_kite(ended.front().path);
}

void MainWindow::bring_back_kite(const QString& path) {
    // A field that keeps the focus would be left once another takes it, after the kept kite is
    // back: it is left now, before, as the command left it.
    if (auto* focused = qobject_cast<NumberField*>(focusWidget())) {
        focused->clearFocus();
    }
    if (!calculator_->restore_file(path.toStdString())) {
        return;
    }
    refresh();
    if (const auto& typing = calculator_->typing()) {
        NumberField* field = widgets_.fields.at(typing->id);
        field->setFocus(Qt::OtherFocusReason);
        field->deselect();
        field->setCursorPosition(static_cast<int>(field->text().size()));
    }
}

std::vector<KeptKiteRow> MainWindow::kept_kite_rows() const {
    std::vector<KeptKiteRow> rows;
    if (session_) {
        for (const KeptSession& each : session_->store().ended()) {
            rows.push_back({each.path, summary(each, calculator_->kite().mark)});
        }
    }
    return rows;
}

void MainWindow::reopen_kite() {
    if (!session_) {
        return;
    }
    const std::vector<KeptKiteRow> rows = kept_kite_rows();
    if (rows.empty()) {
        platform_->message(tr("No kite has been kept from an earlier session yet.").toStdString());
        return;
    }
    auto* dialog = new KeptKitesDialog(rows, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const QString path = dialog->chosen_path(); !path.isEmpty()) {
            bring_back_kite(path);
            refresh();
        }
    });
    dialog->show();
}

void MainWindow::add_recent_files_menu() {
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("File"));
    auto* quit_action = findChild<QAction*>(QStringLiteral("quit"));
    if (file == nullptr || quit_action == nullptr) {
        return;
    }
    auto* recent = new QMenu(tr("Recent &files"), file);
    recent->setObjectName("recent_files");
    file->insertMenu(quit_action, recent);
    // Filled each time it opens: another window may have used a file since.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        const QStringList files = recent_files();
        for (const QString& path : files) {
            QAction* action = recent->addAction(QFileInfo(path).fileName());
            action->setToolTip(path);
            action->setData(path);
            connect_command(action, [this, path] { open_recent_file(path); });
        }
        if (files.isEmpty()) {
            recent->addAction(tr("No files yet"))->setEnabled(false);
        }
    });
}

void MainWindow::open_recent_file(const QString& path) {
    if (!QFileInfo::exists(path)) {
        drop_recent_file(path);
        platform_->message(
            tr("The dimension file %1 is no longer there; it is taken off the recent files.")
                .arg(path)
                .toStdString());
        return;
    }
    calculator_->import_file(
        ChosenFile{path.toStdString(), QFileInfo(path).fileName().toStdString()});
}

}  // namespace hxr4c
