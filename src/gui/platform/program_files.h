#pragma once
// Where the program finds the files it brings along (its help page, its window modules): beside
// itself in the build tree, and in their installed folders, given relative to the program's own
// folder, once installed under any prefix.

#include <QString>

namespace hxr4c {

// The readable file `name` beside the program in `program_folder`, else in the folder
// `installed_from_program` relative to it; empty when neither holds it.
QString find_program_file(const QString& program_folder, const QString& name,
                          const QString& installed_from_program);

// The installed folder of the help page and of the window modules, relative to the program's.
QString data_from_program();
QString modules_from_program();

}  // namespace hxr4c
