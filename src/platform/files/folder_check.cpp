#include "platform/files/folder_check.h"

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

}  // namespace hxr4c
