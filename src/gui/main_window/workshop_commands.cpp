// The main window's dialogs for the workshop: sizing by surface and the line ends. Each opens
// modal without blocking, as the Bridles dialog does, and hands its answer to the calculator or to
// the kept settings.

#include <QLabel>

#include "app/commands/loads_files.h"
#include "app/commands/workshop_files.h"
#include "app/phrase_text.h"
#include "gui/dialogs/line_ends_dialog.h"
#include "gui/dialogs/materials_dialog.h"
#include "gui/dialogs/surface_dialog.h"
#include "gui/main_window/main_window.h"
#include "platform/render/workshop_store.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

void MainWindow::open_size_for_surface() {
    const Kite& kite = calculator_->kite();
    auto* dialog = new SurfaceDialog(
        QString::fromStdString(kite.text(FieldName::surface)), kite.mark.symbol(),
        [this] { platform_->beep(); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        calculator_->size_for_surface(dialog->surface().toStdString());
        refresh();
    });
    dialog->show();
}

void MainWindow::open_line_ends() {
    const WorkshopSettings settings = platform_->workshop_settings();
    std::vector<CutLine> lines;
    try {
        lines = cutting_list(*calculator_, settings).lines;
    } catch (const RunFailure&) {
        // A kite whose last redraw failed has no lines to list; the table of ends still shows.
    }
    auto* dialog = new LineEndsDialog(settings, lines, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::accepted, this,
            [dialog] { keep_workshop_settings(dialog->settings()); });
    dialog->show();
}

void MainWindow::open_materials() {
    auto* dialog = new MaterialsDialog(
        platform_->materials(),
        [this](const std::string& problem) {
            platform_->message(
                phrase_text(*platform_, "hxr4c::Materials", kMaterialsPhrases, problem));
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        keep_materials(dialog->materials());
        show_loads_glance();
    });
    dialog->show();
}

void MainWindow::show_loads_glance() {
    const LoadsGlance glance = loads_glance(*calculator_, *platform_);
    loads_glance_->setText(QString::fromStdString(glance.text));
    // A permanent widget of the status bar keeps the width it first had unless told.
    loads_glance_->setMinimumWidth(loads_glance_->sizeHint().width());
    loads_glance_->setStyleSheet(glance.red ? QStringLiteral("color: red") : QString());
}

}  // namespace hxr4c
