#include "gui/platform/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace hxr4c {

namespace {

const QString kKey = QStringLiteral("recent_files");

void store(const QStringList& files) {
    QSettings kept(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    kept.setValue(kKey, files);
}

}  // namespace

QStringList recent_files() {
    const QSettings kept(QStringLiteral("hxr4c"), QStringLiteral("workshop"));
    return kept.value(kKey).toStringList().mid(0, kRecentFiles);
}

void add_recent_file(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList files = recent_files();
    files.removeAll(full);
    files.prepend(full);
    store(files.mid(0, kRecentFiles));
}

void drop_recent_file(const QString& path) {
    QStringList files = recent_files();
    files.removeAll(path);
    store(files);
}

}  // namespace hxr4c
