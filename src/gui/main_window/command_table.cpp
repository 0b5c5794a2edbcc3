#include "gui/main_window/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <map>

#include "app/commands/buying_list_files.h"
#include "app/commands/fabric_layout_files.h"
#include "app/commands/model_3d.h"
#include "app/commands/window_commands.h"
#include "app/commands/workshop_files.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/region_parts.h"
#include "gui/main_window/session_keeper.h"

namespace hxr4c {

namespace {

struct MenuTitle {
    const char* name;
    const char* caption;
};

// By Menu, in its order.
constexpr std::array<MenuTitle, 5> kMenuTitles{{
    {"File", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&File")},
    {"Options", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Options")},
    {"View", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&View")},
    {"Edit", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Edit")},
    {"help", "?"},
}};

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// The desktop's Redo keys (Ctrl+Shift+Z here) and Ctrl+Y beside them, which the help page and
// the README promise and which builders coming from other programs type.
QList<QKeySequence> redo_keys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!keys.contains(ctrl(Qt::Key_Y))) {
        keys.append(ctrl(Qt::Key_Y));
    }
    return keys;
}

}  // namespace

std::vector<CommandRow> MainWindow::file_commands() {
    const auto always = [] { return true; };
    // clang-format off
    return {
        {Menu::file, "import", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Import"), ctrl(Qt::Key_I),
         [this] { calculator_->import_Click(); }, always},
        {Menu::file, "export", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "E&xport"), ctrl(Qt::Key_E),
         [this] { calculator_->export_Click(); }, always},
        {Menu::file, "VRML_export", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Render (VRML export)"), ctrl(Qt::Key_R),
         [this] { VRML_export_Click(*calculator_, *platform_); }, always},
        {Menu::file, "export_3d_model", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Export 3D &model…"), {},
         [this] { export_3d_model_Click(*calculator_, *platform_); }, always},
        {Menu::file, "profile_picture", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Save profile &picture…"), {},
         [this] { profile_picture_Click(*calculator_, *platform_); }, always},
        {Menu::file, "cutting_list", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Cutting list…"), {},
         [this] { cutting_list_Click(*calculator_, *platform_); }, always},
        {Menu::file, "check_measured_lines", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Check mea&sured lines…"), {},
         [this] { open_measured_lines(); }, always},
        {Menu::file, "canopy_pattern", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Canopy pa&ttern…"), {},
         [this] { open_canopy_pattern(); }, always},
        {Menu::file, "compare_with", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Compare &with…"), {},
         [this] { open_compare(); }, always},
        {Menu::file, "fabric_layout", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Fabric layout…"), {},
         [this] { fabric_layout_Click(*calculator_, *platform_); }, always},
        {Menu::file, "buying_list", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Buying list…"), {},
         [this] { buying_list_Click(*calculator_, *platform_); }, always},
        {Menu::file, "reopen_last_kite", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Reopen &last kite"), {},
         [this] { reopen_last_kite(); }, [this] { return session_ != nullptr; }},
        {Menu::file, "reopen_kite", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "Reopen a &kite…"), {},
         [this] { reopen_kite(); }, [this] { return session_ != nullptr; }},
        {Menu::file, "quit", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Quit"), ctrl(Qt::Key_Q),
         [this] { quit(); }, always},
    };
    // clang-format on
}

std::vector<CommandRow> MainWindow::command_table() {
    const auto always = [] { return true; };
    std::vector<CommandRow> rows = file_commands();
    // clang-format off
    std::vector<CommandRow> others = {
        {Menu::options, "bridles_options", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Bridles"), {},
         [this] { open_bridles_options(); }, always},
        {Menu::options, "explore", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Explore…"), {},
         [this] { open_explore(); }, always},
        {Menu::options, "size_for_surface", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Size for a surface…"), {},
         [this] { open_size_for_surface(); }, always},
        {Menu::options, "line_ends", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Line ends…"), {},
         [this] { open_line_ends(); }, always},
        {Menu::options, "materials", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Materials and wind…"), {},
         [this] { open_materials(); }, always},

        {Menu::view, "view_3d", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&3D view"), {},
         [this] { open_view_3d(); }, always},

        {Menu::edit, "Copy", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Copy"), ctrl(Qt::Key_C),
         [this] { Copy_Click(*calculator_, *platform_); }, always},
        {Menu::edit, "undo", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Undo"), QKeySequence::Undo,
         [this] { calculator_->undo(); }, [this] { return calculator_->can_undo(); }},
        {Menu::edit, "redo", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Redo"), redo_keys(),
         [this] { calculator_->redo(); }, [this] { return calculator_->can_redo(); }},
        {Menu::edit, "fit_lengths", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Fit lengths to the profile"), ctrl(Qt::Key_F),
         [this] { fit_lengths(); }, always},

        {Menu::help, "menu_help", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "&Help"), ctrl(Qt::Key_H),
         [this] { menu_help(*calculator_, *platform_); }, always},
        {Menu::help, "about", QT_TRANSLATE_NOOP("hxr4c::MainWindow", "about"), {},
         [this] { open_about(); }, always},
    };
    // clang-format on
    for (CommandRow& row : others) {
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CommandAction> add_menus(
    QMenuBar& bar, std::vector<CommandRow> rows,
    const std::function<void(QAction*, std::function<void()>)>& connect) {
    std::map<Menu, QMenu*> menus;
    std::vector<CommandAction> actions;
    for (CommandRow& row : rows) {
        QMenu*& menu = menus[row.menu];
        if (menu == nullptr) {
            const MenuTitle& title = kMenuTitles.at(static_cast<std::size_t>(row.menu));
            menu = bar.addMenu(window_text(title.caption));
            menu->setObjectName(title.name);
        }
        QAction* action = menu->addAction(window_text(row.caption));
        action->setObjectName(row.name);
        if (const auto* standard = std::get_if<QKeySequence::StandardKey>(&row.shortcut)) {
            action->setShortcuts(*standard);
        } else if (const auto* keys = std::get_if<QList<QKeySequence>>(&row.shortcut)) {
            action->setShortcuts(*keys);
        } else {
            action->setShortcut(std::get<QKeySequence>(row.shortcut));
        }
        connect(action, std::move(row.run));
        actions.push_back({action, std::move(row.enabled)});
    }
    return actions;
}

void show_enabled(const std::vector<CommandAction>& actions) {
    for (const CommandAction& command : actions) {
        command.action->setEnabled(!command.enabled || command.enabled());
    }
}

}  // namespace hxr4c
