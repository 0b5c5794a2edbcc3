#pragma once
// The window's menu commands as rows of one table (the table itself is
// MainWindow::command_table(), in command_table.cpp): the menus are built from it in its order,
// and each action's enabled state is shown again whenever the window shows the form.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

class QAction;
class QMenuBar;

namespace hxr4c {

enum class Menu { file, options, view, edit, help };

struct CommandRow {
    Menu menu = Menu::file;
    // The action's object name, by which tests find it.
    const char* name = "";
    // With its mnemonic, in English: the menu shows it in the window's language.
    const char* caption = "";
    // None, one key, the platform's keys for a standard command, or a list of keys.
    std::variant<QKeySequence, QKeySequence::StandardKey, QList<QKeySequence>> shortcut;
    std::function<void()> run;
    // Whether the command can run now.
    std::function<bool()> enabled;
};

// An action built from a row, with the row's test for whether it is enabled.
struct CommandAction {
    QAction* action = nullptr;
    std::function<bool()> enabled;
};

// Adds the rows' menus to `bar`, each where its first row stands, and the rows' actions to them
// in order. `connect` makes an action run a row's command.
std::vector<CommandAction> add_menus(
    QMenuBar& bar, std::vector<CommandRow> rows,
    const std::function<void(QAction*, std::function<void()>)>& connect);

// Enables each action whose command can run now and disables the others.
void show_enabled(const std::vector<CommandAction>& actions);

}  // namespace hxr4c
