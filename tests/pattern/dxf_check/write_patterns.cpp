// Writes the canopy pattern of many kites as DXF and SVG into one folder, for ezdxf to read: the
// start-up kite in both bridling modes, every pair of counts the Bridles dialog offers in both
// modes, and a few kites edited at random. A kite without a pattern gets its reason in the
// manifest instead.
//
// Usage: pattern_dxf_files FOLDER [RANDOM_KITES]
// Writes FOLDER/NAME.dxf and FOLDER/NAME.svg for every kite with a pattern, and FOLDER/manifest.txt
// with one line per kite, "NAME pattern" or "NAME none: REASON". Ends with status 1 when the
// start-up kite or a kite of the dialog's counts in standard bridling has none.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/bridle_counts.h"
#include "pattern/canopy_pattern.h"
#include "pattern/dxf_file.h"
#include "pattern/pattern_failure.h"
#include "pattern/svg_file.h"
#include "support/fixtures.h"
#include "support/random_user.h"
#include "vrml_export/world_kites.h"

namespace {

using namespace hxr4c;
using hxr4c::test::Bridling;
using hxr4c::test::Started;

struct KiteCase {
    std::string name;
    bool must_have_pattern = false;
    std::function<void(Started&)> steps;
};

void random_kite(Started& s, std::uint32_t seed) {
    test::SeededChoices choices(seed);
    test::RandomUser user(s.calc, choices, test::Wildness::gentle);
    for (int edits = 0, tries = 0; edits < 8 && tries < 100; ++tries) {
        edits += user.step().empty() ? 0 : 1;
    }
}

std::vector<KiteCase> all_kites(std::uint32_t random_kites) {
    std::vector<KiteCase> kites;
    for (const Bridling mode : {Bridling::standard, Bridling::cascade}) {
        const std::string m = mode == Bridling::standard ? "standard" : "cascade";
        kites.push_back({"startup-" + m, true, [=](Started& s) { test::use_bridling(s, mode); }});
        for (const std::string_view c : kCBridlesItems) {
            for (const std::string_view b : kBBridlesItems) {
                kites.push_back({"dialog-" + m + "-C" + std::string(c) + "-B" + std::string(b),
                                 mode == Bridling::standard,
                                 [=](Started& s) { test::choose_counts(s, mode, c, b); }});
            }
        }
    }
    for (std::uint32_t seed = 1; seed <= random_kites; ++seed) {
        kites.push_back({"random-" + std::to_string(seed), false,
                         [=](Started& s) { random_kite(s, 20261212 + seed); }});
    }
    return kites;
}

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out.good();
}

int run(const std::filesystem::path& folder, std::uint32_t random_kites) {
    std::filesystem::create_directories(folder);
    std::ostringstream manifest;
    int wrong = 0;
    for (const KiteCase& kite : all_kites(random_kites)) {
        Started s;
        kite.steps(s);
        try {
            const Pattern pattern = canopy_pattern(s.kite(), s.calc.results(), {});
            if (!write_file(folder / (kite.name + ".dxf"), pattern_dxf(pattern)) ||
                !write_file(folder / (kite.name + ".svg"), pattern_svg(pattern))) {
                std::cerr << kite.name << ": cannot write its files\n";
                ++wrong;
            }
            manifest << kite.name << " pattern\n";
        } catch (const PatternFailure& failure) {
            manifest << kite.name << " none: " << failure.what() << "\n";
            if (kite.must_have_pattern) {
                std::cerr << kite.name
                          << ": this kite always has a pattern, but: " << failure.what() << "\n";
                ++wrong;
            }
        }
    }
    if (!write_file(folder / "manifest.txt", manifest.str())) {
        ++wrong;
    }
    return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: pattern_dxf_files FOLDER [RANDOM_KITES]\n";
        return 2;
    }
    return run(argv[1], argc == 3 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : 4);
}
