// hxr4c-calculator: the Kestrin Para Wing (model 4C) calculator's window.

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "version.h"
#include "window/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("hxr4c-calculator");
    QApplication::setApplicationVersion(hxr4c::kVersionText);
    // Any argument equal to --version, wherever it stands, prints the version and exits with 0
    // before a window exists.
    const QStringList args = QApplication::arguments();
    if (args.contains("--version")) {
        std::printf("hxr4c-calculator %s\n", hxr4c::kVersionText);
        return 0;
    }
    // The program folder is the executable's directory. exec runs until the window closes and
    // returns the exit status.
    hxr4c::MainWindow window(QApplication::applicationDirPath().toStdString());
    window.show();
    return QApplication::exec();
}
