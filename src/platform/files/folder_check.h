#pragma once

#include <initializer_list>
#include <string>

namespace hxr4c {

// Whether the current user may create files in `folder`.
bool folder_is_writable(const std::string& folder);

// The first of `folders` that exists as a folder; the current folder when none does.
std::string first_existing_folder(std::initializer_list<std::string> folders);

// Whether `folder` or a folder above it holds a CMake build folder's CMakeCache.txt: a program
// there runs where it was built, not from an installed copy.
bool in_build_tree(const std::string& folder);

}  // namespace hxr4c
