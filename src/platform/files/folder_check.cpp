/*
 * Answers three questions about folders through Qt's QFileInfo and QDir: whether files may be
 * created in one, which of several candidates exists first, and whether one lies inside a CMake
 * build folder.
 */
#include "platform/files/folder_check.h"

#include <QDir>
#include <QFileInfo>

namespace hxr4c {

bool folder_is_writable(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // Creating a file takes both: writing the folder's list and entering it.
    const QFileInfo info(QString::fromStdString(folder));
    return info.isDir() && info.isWritable() && info.isExecutable();
}

std::string first_existing_folder(std::initializer_list<std::string> folders) {
    for (const std::string& folder : folders) {
        if (!folder.empty() && QFileInfo(QString::fromStdString(folder)).isDir()) {
            return folder;
        }
    }
    return QDir::currentPath().toStdString();
}

bool in_build_tree(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // Resolving links first makes cdUp climb the folder's real parents rather than those of the
    // name it was given.
    QDir dir(QFileInfo(QString::fromStdString(folder)).canonicalFilePath());
    // The do-while checks the starting folder itself before climbing, and stops once cdUp fails at
    // the top.
    do {
        if (dir.exists(QStringLiteral("CMakeCache.txt"))) {
            return true;
        }
    } while (dir.cdUp());
    return false;
}

}  // namespace hxr4c
