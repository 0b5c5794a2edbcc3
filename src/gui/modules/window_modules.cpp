#include "gui/modules/window_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

#include "gui/modules/window_module.h"
#include "gui/platform/program_files.h"

namespace hxr4c {

namespace {

std::size_t index_of(WindowModuleId id) { return static_cast<std::size_t>(id); }

// The messages of a module that is missing or does not load, in the window's language.
QString translated(const char* english) {
    return QCoreApplication::translate("hxr4c::WindowModules", english);
}

}  // namespace

QString module_file_name(WindowModuleId id) {
    switch (id) {
        case WindowModuleId::explore: return QStringLiteral("hxr4c_explore.so");
        case WindowModuleId::measured_lines: return QStringLiteral("hxr4c_measured_lines.so");
        case WindowModuleId::view_3d: return QStringLiteral("hxr4c_view_3d.so");
        case WindowModuleId::pattern: return QStringLiteral("hxr4c_pattern_window.so");
        case WindowModuleId::picture_files: return QStringLiteral("hxr4c_picture_files.so");
    }
    return {};
}

QString module_window_name(WindowModuleId id) {
    switch (id) {
        case WindowModuleId::explore:
            return translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules", "The Explore window"));
        case WindowModuleId::measured_lines:
            return translated(
                QT_TRANSLATE_NOOP("hxr4c::WindowModules", "The measured lines window"));
        case WindowModuleId::view_3d:
            return translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules", "The 3D view"));
        case WindowModuleId::pattern:
            return translated(
                QT_TRANSLATE_NOOP("hxr4c::WindowModules", "The canopy pattern window"));
        case WindowModuleId::picture_files:
            return translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules", "The profile picture"));
    }
    return {};
}

QString module_failure(WindowModuleId id) {
    return (id == WindowModuleId::picture_files
                ? translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules", "%1 cannot be drawn"))
                : translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules", "%1 cannot be opened")))
        .arg(module_window_name(id));
}

WindowModules::WindowModules(QString program_folder) : program_folder_(std::move(program_folder)) {}

QLibrary* WindowModules::load(WindowModuleId id, QString& error) {
    auto& library = libraries_.at(index_of(id));
    if (library && library->isLoaded()) {
        return library.get();
    }
    const QString name = module_file_name(id);
    const QString path = find_program_file(program_folder_, name, modules_from_program());
    if (path.isEmpty()) {
        error = translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules",
                                             "%1: its module %2 is missing from %3 and %4."))
                    .arg(module_failure(id), name, QDir::cleanPath(program_folder_),
                         QDir::cleanPath(QDir(program_folder_).filePath(modules_from_program())));
        return nullptr;
    }
    library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        error = translated(QT_TRANSLATE_NOOP("hxr4c::WindowModules",
                                             "%1: its module %2 does not load (%3)."))
                    .arg(module_failure(id), path, library->errorString());
        library.reset();
        return nullptr;
    }
    return library.get();
}

QFunctionPointer WindowModules::resolve(WindowModuleId id, const char* symbol, QString& error) {
    QLibrary* library = load(id, error);
    if (library == nullptr) {
        return nullptr;
    }
    const QFunctionPointer function = library->resolve(symbol);
    if (function == nullptr) {
        error = translated(
                    QT_TRANSLATE_NOOP("hxr4c::WindowModules", "%1: its module %2 has no %3 (%4)."))
                    .arg(module_failure(id), library->fileName(), QLatin1String(symbol),
                         library->errorString());
    }
    return function;
}

const WindowModule* WindowModules::get(WindowModuleId id, QString& error) {
    const auto entry =
        reinterpret_cast<WindowModuleEntry>(resolve(id, HXR4C_WINDOW_MODULE_ENTRY, error));
    return entry != nullptr ? entry() : nullptr;
}

QString WindowModules::loaded_from(WindowModuleId id) const {
    const auto& library = libraries_.at(index_of(id));
    return library && library->isLoaded() ? library->fileName() : QString();
}

}  // namespace hxr4c
