#pragma once
// File > Recent files: the last dimension files imported or exported, the newest first, kept in
// QSettings with the builder's other settings.

#include <QString>
#include <QStringList>

namespace hxr4c {

inline constexpr int kRecentFiles = 8;

QStringList recent_files();
// Puts `path` first, once, and drops what falls beyond kRecentFiles.
void add_recent_file(const QString& path);
void drop_recent_file(const QString& path);

}  // namespace hxr4c
