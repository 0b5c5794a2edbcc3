#include "gui/platform/program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hxr4c {

namespace {

bool readable(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

}  // namespace

QString find_program_file(const QString& program_folder, const QString& name,
                          const QString& installed_from_program) {
    const QDir beside(program_folder);
    if (QString path = beside.filePath(name); readable(path)) {
        return path;
    }
    // No page or library of ours may lie beside /usr/bin/hxr4c-calculator.
    const QString installed =
        QDir::cleanPath(beside.absoluteFilePath(installed_from_program + QLatin1Char('/') + name));
    return readable(installed) ? installed : QString();
}

QString data_from_program() { return QStringLiteral(HXR4C_DATA_FROM_PROGRAM); }
QString modules_from_program() { return QStringLiteral(HXR4C_MODULES_FROM_PROGRAM); }

}  // namespace hxr4c
