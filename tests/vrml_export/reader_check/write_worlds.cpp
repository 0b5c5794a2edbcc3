// Writes the 3D world of many kites into one folder, for an outside VRML reader to read: the
// start-up kite, every pair of counts the Bridles dialog offers and every count an import can
// reach, each in both bridling modes, and a few kites edited at random. A kite without a model
// gets its message in the manifest instead of a world.
//
// Usage: vrml_reader_worlds FOLDER [RANDOM_KITES]
// Writes FOLDER/NAME.wrl for every kite with a model and FOLDER/manifest.txt with one line per
// kite, "NAME world" or "NAME none: MESSAGE". Ends with status 1 when a kite that always has a
// model has none or when a kite could not be set up as intended.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/bridle_counts.h"
#include "app/commands/model_3d.h"
#include "dimension_file/file_text.h"
#include "support/fixtures.h"
#include "support/random_user.h"

namespace {

using namespace hxr4c;
using hxr4c::test::Started;

// A kite that could not be brought to the state its name promises: the check itself is wrong.
class SetupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& what) {
    if (!condition) {
        throw SetupFailure(what);
    }
}

enum class Mode { standard, cascade };

const char* mode_name(Mode mode) { return mode == Mode::standard ? "standard" : "cascade"; }

// The mode switch does not redraw; the user's next click on the plot does.
void enter_mode(Started& s, Mode mode) {
    if (mode == Mode::cascade) {
        require(s.calc.click_option(kCascadeBridling), "the cascade option cannot be clicked");
        s.calc.plot_Click();
    }
    require(s.kite().form.standard_bridling() == (mode == Mode::standard),
            std::string("the kite is not in ") + mode_name(mode) + " bridling");
}

struct KiteCase {
    std::string name;
    // The start-up kite and every pair of the dialog's counts in standard bridling always have a
    // model; a check where they had none would prove nothing.
    bool must_have_model = false;
    std::function<void(Started&)> steps;
};

// --- Counts by the Bridles dialog ----------------------------------------------------------------

void dialog_counts(Started& s, Mode mode, std::string_view c, std::string_view b) {
    enter_mode(s, mode);
    require(s.calc.bridle_counts_ok(c, b), "the dialog refuses its own items");
    // OK does not redraw: the window's repaint after the dialog closes does.
    s.calc.plot_Click();
    require(std::to_string(s.kite().model.C_bridles) == c &&
                std::to_string(s.kite().model.B_bridles) == b,
            "the dialog's OK did not set the counts");
}

// --- Counts by an imported dimension file -----------------------------------------------------

void imported_count(Started& s, Mode mode, Row row, int count) {
    enter_mode(s, mode);
    const std::string path = "/home/builder/Documents/kite.HXR4C.txt";
    s.platform.files[path] = test::with_bridle_count(test::exported(s.calc), row, count);
    s.platform.next_files.push_back(path);
    const size_t messages_before = s.platform.messages.size();
    s.calc.import_Click();
    if (s.platform.messages.size() != messages_before) {
        throw SetupFailure("the import said: " + s.platform.messages.back());
    }
    require(s.kite().model.bridles(row) == count, "the import did not set the count");
}

// --- Kites edited at random -----------------------------------------------------------------

// A few edits a builder makes to a kite that flies, each redrawn. A fixed seed gives the same
// kite with every standard library.
void random_kite(Started& s, std::uint32_t seed) {
    test::SeededChoices choices(seed);
    test::RandomUser user(s.calc, choices, test::Wildness::gentle);
    const int edits = 4 + static_cast<int>(choices.pick(5));
    std::string log;
    for (int made = 0, tries = 0; made < edits && tries < 100; ++tries) {
        if (const std::string edit = user.step(); !edit.empty()) {
            log += (made++ == 0 ? "" : ", ") + edit;
        }
    }
    std::cout << "  seed " << seed << ": " << log << "\n";
}

// --- The kites ------------------------------------------------------------------------------

std::vector<KiteCase> all_kites(std::uint32_t random_kites) {
    std::vector<KiteCase> kites;
    for (const Mode mode : {Mode::standard, Mode::cascade}) {
        const std::string m = mode_name(mode);
        kites.push_back({"startup-" + m, true, [=](Started& s) { enter_mode(s, mode); }});
        for (const std::string_view c : kCBridlesItems) {
            for (const std::string_view b : kBBridlesItems) {
                kites.push_back({"dialog-" + m + "-C" + std::string(c) + "-B" + std::string(b),
                                 mode == Mode::standard,
                                 [=](Started& s) { dialog_counts(s, mode, c, b); }});
            }
        }
        for (const Row row : {Row::B, Row::C}) {
            const int capacity = row == Row::B ? 6 : 8;
            for (int count = 1; count <= capacity; ++count) {
                kites.push_back({"import-" + m + "-" + row_letter(row) + std::to_string(count),
                                 false, [=](Started& s) { imported_count(s, mode, row, count); }});
            }
        }
    }
    for (std::uint32_t seed = 1; seed <= random_kites; ++seed) {
        kites.push_back({"random-" + std::to_string(seed), false,
                         [=](Started& s) { random_kite(s, 20261212 + seed); }});
    }
    return kites;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(out.good(), "cannot write " + path.string());
}

std::string one_line(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

int run(const std::filesystem::path& folder, std::uint32_t random_kites) {
    std::filesystem::create_directories(folder);
    std::ostringstream manifest;
    int worlds = 0;
    int without = 0;
    int wrong = 0;
    for (const KiteCase& kite : all_kites(random_kites)) {
        std::cout << kite.name << "\n";
        Started s;
        try {
            kite.steps(s);
        } catch (const std::exception& failure) {
            std::cerr << kite.name << ": could not be set up: " << failure.what() << "\n";
            ++wrong;
            continue;
        }
        // The File menu's command, on a platform that keeps the file in memory.
        const std::string path = "/home/builder/Documents/" + kite.name + ".wrl";
        const size_t messages_before = s.platform.messages.size();
        if (save_vrml_world(s.calc, s.platform, path)) {
            const std::string& bytes = s.platform.files.at(path);
            if (!bytes.starts_with("#VRML V2.0 utf8")) {
                std::cerr << kite.name << ": the world does not start with a VRML 2.0 header\n";
                ++wrong;
            }
            write_file(folder / (kite.name + ".wrl"), bytes);
            manifest << kite.name << " world\n";
            ++worlds;
            continue;
        }
        const bool one_message = s.platform.messages.size() == messages_before + 1;
        const std::string message =
            one_message ? one_line(s.platform.messages.back()) : "(no message)";
        manifest << kite.name << " none: " << message << "\n";
        ++without;
        if (!one_message) {
            std::cerr << kite.name << ": no world and no single message saying why\n";
            ++wrong;
        }
        if (kite.must_have_model) {
            std::cerr << kite.name << ": this kite always has a model, but: " << message << "\n";
            ++wrong;
        }
    }
    write_file(folder / "manifest.txt", manifest.str());
    std::cout << worlds << " worlds written, " << without << " kites without a model\n";
    return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: vrml_reader_worlds FOLDER [RANDOM_KITES]\n";
        return 2;
    }
    try {
        // Twelve random kites keep the reader's check short; a comparison of two builds' worlds
        // asks for hundreds.
        const auto random_kites =
            argc == 3 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : std::uint32_t{12};
        return run(argv[1], random_kites);
    } catch (const std::exception& e) {
        std::cerr << "vrml_reader_worlds: " << e.what() << "\n";
        return 1;
    }
}
