// hxr4c-calculator: the Kestrin Para Wing (model 4C) calculator's window.

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <exception>
#include <string>

#include "gui/main_window/command_line.h"
#include "gui/main_window/fonts_ahead.h"
#include "gui/main_window/main_window.h"
#include "gui/modules/window_modules.h"
#include "gui/platform/session_store.h"
#include "gui/view_3d/view_3d_module.h"
#include "platform/languages/languages.h"
#include "version.h"

namespace {

// The window's few words on the terminal go out through stdio: a C++ stream's locale set-up
// would add half a megabyte to every start.
void write_to(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Writes an answer given without a window, and its exit status.
int answered(const hxr4c::WindowlessAnswer& answer) {
    write_to(stdout, answer.out);
    write_to(stderr, answer.err);
    return answer.status;
}

int run(int argc, char** argv) {
    using namespace hxr4c;
    // --help, --version and a wrong long option are answered before Qt looks for a display.
    if (const auto answer = answer_without_window(
            parse_window_command_line({argv + 1, argv + argc}, QtOptions::still_in))) {
        return answered(*answer);
    }
    // Fontconfig's reading of the installed fonts runs beside Qt's own start.
    read_fonts_ahead();
    QApplication app(argc, argv);
    QApplication::setApplicationName("hxr4c-calculator");
    QApplication::setApplicationVersion(kVersionText);
    // The desktop's language settings (LANGUAGE=de among them) choose the window's language.
    install_translations(app, choose_language(QLocale::system().uiLanguages()));
    // The desktop finds the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName("org.example.hxr4c");
    std::vector<std::string> args;
    for (const QString& arg : QApplication::arguments().mid(1)) {
        args.push_back(arg.toStdString());
    }
    const auto parsed = parse_window_command_line(args, QtOptions::taken_out);
    if (const auto answer = answer_without_window(parsed)) {
        return answered(*answer);
    }

    if (const auto& line = std::get<WindowCommandLine>(parsed); line.render_3d) {
        // The picture is the 3D view's, drawn by its module.
        wait_for_fonts();
        WindowModules modules(QApplication::applicationDirPath());
        QString error;
        const auto render = reinterpret_cast<Render3dEntry>(
            modules.resolve(WindowModuleId::view_3d, HXR4C_RENDER_3D_ENTRY, error));
        if (render == nullptr) {
            write_to(stderr, error.toStdString() + '\n');
            return 1;
        }
        return render(line, QApplication::applicationDirPath().toStdString());
    }

    MainWindow window(QApplication::applicationDirPath().toStdString());
    window.open_at_start(&SessionStore::in_app_data, std::get<WindowCommandLine>(parsed).file);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (...) {
        // No exception is meant to get this far: one that does is a bug, and ends the program as
        // an escaping exception would, with the C++ runtime's message on stderr.
        std::terminate();
    }
}
