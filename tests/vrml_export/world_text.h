#pragma once
// A written VRML world read back as a reader of the file sees it: its lines and its blocks, each
// with its comment, shift along the span, points and index lists.

#include <array>
#include <string>
#include <vector>

namespace hxr4c::test {

struct WorldBlock {
    std::string comment;      // the line after "    Transform {"
    std::string translation;  // x of the shift ("translation X 0 0"), empty for the nose
    bool faces = false;       // IndexedFaceSet (or the nose's Extrusion), else IndexedLineSet
    std::vector<std::string> point_lines;  // as written, without their 20 blanks
    std::vector<std::array<double, 3>> points;
    std::vector<std::vector<int>> indices;  // one list per face or line, without the -1
    std::vector<std::string> nose_lists;    // crossSection, orientation, spine texts (nose only)
};

struct ParsedWorld {
    std::vector<std::string> lines;  // split at CR LF
    std::vector<WorldBlock> blocks;
};

// Fails the running test where the text breaks the shapes the writer produces.
ParsedWorld parse_world(const std::string& bytes);

// The entries of a nose list: its text split at the bare CRs, empty entries dropped.
std::vector<std::string> nose_entries(const std::string& list);

}  // namespace hxr4c::test
