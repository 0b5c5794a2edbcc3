#include "vrml_export/world_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hxr4c::test {

namespace {

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

std::vector<int> index_list(const std::string& line) {
    std::vector<int> indices;
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (trimmed(item).empty()) {
            continue;
        }
        const int index = std::stoi(item);
        if (index == -1) {
            break;
        }
        indices.push_back(index);
    }
    return indices;
}

std::array<double, 3> point_of(const std::string& line) {
    std::array<double, 3> p{};
    std::stringstream in(line);
    in.imbue(std::locale::classic());
    for (double& value : p) {
        in >> value;
    }
    EXPECT_FALSE(in.fail()) << line;
    return p;
}

}  // namespace

std::vector<std::string> nose_entries(const std::string& list) {
    std::vector<std::string> entries;
    std::string entry;
    for (const char c : list) {
        if (c == '\r') {
            if (!trimmed(entry).empty()) {
                entries.push_back(entry);
            }
            entry.clear();
        } else {
            entry += c;
        }
    }
    if (!trimmed(entry).empty()) {
        entries.push_back(entry);
    }
    return entries;
}

ParsedWorld parse_world(const std::string& bytes) {
    ParsedWorld world;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        world.lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }

    const std::vector<std::string>& lines = world.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "    Transform {") {
            continue;
        }
        WorldBlock block;
        block.comment = lines[++i];
        for (++i; i < lines.size() && lines[i] != "    } #end Transform"; ++i) {
            const std::string& line = lines[i];
            if (starts_with(line, "        translation ")) {
                block.translation = line.substr(20);
                const size_t tail = block.translation.rfind(" 0 0");
                EXPECT_EQ(tail + 4, block.translation.size()) << line;
                block.translation.resize(tail);
            } else if (line == "            geometry IndexedFaceSet {" ||
                       line == "            geometry Extrusion {") {
                block.faces = true;
            } else if (line == "                coordIndex [") {
                for (i += 2; lines[i] != "                ] # end coordindex"; ++i) {
                    block.indices.push_back(index_list(lines[i]));
                }
            } else if (line == "                    point [") {
                for (++i; lines[i] != "                    ] #end point"; ++i) {
                    EXPECT_TRUE(starts_with(lines[i], std::string(20, ' '))) << lines[i];
                    block.point_lines.push_back(lines[i].substr(20));
                    block.points.push_back(point_of(lines[i]));
                }
            } else if (line == "                crossSection [" ||
                       line == "                orientation [" ||
                       line == "                spine [") {
                const std::string& list = lines[++i];
                EXPECT_TRUE(starts_with(list, std::string(16, ' '))) << list;
                block.nose_lists.push_back(list.substr(16));
            }
        }
        world.blocks.push_back(std::move(block));
    }
    return world;
}

}  // namespace hxr4c::test
