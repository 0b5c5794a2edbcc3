#pragma once
// The window modules of the program, each loaded the first time its window opens and kept loaded
// from then on. A module that is missing or does not load leaves its window unopened with a
// message naming it; the rest of the program goes on.

#include <QLibrary>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace hxr4c {

class WindowModule;

// The windows' modules, and the profile picture's files, whose SVG needs Qt SVG.
enum class WindowModuleId { explore, measured_lines, view_3d, pattern, picture_files };

inline constexpr std::array kWindowModuleIds{
    WindowModuleId::explore, WindowModuleId::measured_lines, WindowModuleId::view_3d,
    WindowModuleId::pattern, WindowModuleId::picture_files};

// The library's file name (hxr4c_explore.so) and the window it makes, as a message names them in
// the window's language.
QString module_file_name(WindowModuleId id);
QString module_window_name(WindowModuleId id);
// What a module that does not load leaves undone: "The Explore window cannot be opened".
QString module_failure(WindowModuleId id);

class WindowModules {
public:
    // Modules are looked for beside the program in `program_folder`, then in their installed
    // folder relative to it.
    explicit WindowModules(QString program_folder);

    // The module's factory, its library loaded at the first call. Empty, with `error` telling
    // the user which module failed and why, when it is missing or cannot be loaded.
    const WindowModule* get(WindowModuleId id, QString& error);
    // A further function the module's library exports (the 3D view's picture without a window).
    QFunctionPointer resolve(WindowModuleId id, const char* symbol, QString& error);
    // The file a loaded module came from; empty before it is loaded.
    QString loaded_from(WindowModuleId id) const;

private:
    QLibrary* load(WindowModuleId id, QString& error);

    QString program_folder_;
    // Never unloaded: Qt keeps metaobjects and windows of a library that is in use.
    std::array<std::unique_ptr<QLibrary>, kWindowModuleIds.size()> libraries_;
};

}  // namespace hxr4c
