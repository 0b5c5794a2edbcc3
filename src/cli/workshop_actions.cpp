#include "cli/workshop_actions.h"

#include <array>
#include <string_view>

#include "app/commands/buying_list_files.h"
#include "app/commands/canopy_pattern_files.h"
#include "app/commands/fabric_layout_files.h"
#include "app/commands/loads_files.h"
#include "app/commands/workshop_files.h"
#include "cli/measured_check.h"

namespace hxr4c {

namespace {

ParsedStep value_needed(const char* action) { return std::string(action) + ": expected a value"; }

}  // namespace

ParsedStep surface_action(const std::string& surface) {
    if (surface.empty()) {
        return value_needed("--surface");
    }
    return Step([surface](Session& session) {
        return session.calculator.size_for_surface(surface) ? std::nullopt : Status(1);
    });
}

// The picture's format is told by its name alone: the batch tool has no dialog filter to ask.
ParsedStep plot_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--plot");
    }
    const auto format = format_named_by(FileKind::profile_picture, path);
    if (!format) {
        return "--plot: the picture's name ends in .svg or .png, got " + path;
    }
    const PictureFormat picture = picture_format(*format);
    return Step([path, picture](Session& session) {
        return save_profile_picture(session.calculator, session.platform, path, picture)
                   ? std::nullopt
                   : Status(1);
    });
}

ParsedStep cutting_list_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--cutting-list");
    }
    if (!format_named_by(FileKind::cutting_list, path)) {
        return "--cutting-list: the list's name ends in .csv or .pdf, got " + path;
    }
    return Step([path](Session& session) {
        BatchPlatform& platform = session.platform;
        return save_cutting_list(session.calculator, platform, path, platform.workshop_settings())
                   ? std::nullopt
                   : Status(1);
    });
}

ParsedStep line_ends_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--line-ends");
    }
    return Step([path](Session& session) -> Status {
        std::string text;
        if (const FileError error = session.platform.read_file(path, text)) {
            session.err << "hxr4c: cannot read the line ends: " << *error << '\n';
            return 1;
        }
        auto parsed = parse_workshop_settings(text);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            session.err << "hxr4c: " << path << ", " << *problem << '\n';
            return 1;
        }
        session.platform.set_workshop_settings(std::get<WorkshopSettings>(std::move(parsed)));
        return std::nullopt;
    });
}

ParsedStep materials_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--materials");
    }
    return Step([path](Session& session) -> Status {
        std::string text;
        if (const FileError error = session.platform.read_file(path, text)) {
            session.err << "hxr4c: cannot read the materials: " << *error << '\n';
            return 1;
        }
        auto parsed = parse_materials(text);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            session.err << "hxr4c: " << path << ", " << *problem << '\n';
            return 1;
        }
        session.platform.set_materials(std::get<Materials>(std::move(parsed)));
        return std::nullopt;
    });
}

// As for the 3D model: a kite without loads is said and the tool goes on; a file that cannot be
// written ends it.
ParsedStep loads_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--loads");
    }
    return Step([path](Session& session) {
        save_loads(session.calculator, session.platform, path);
        return after_file_command(session);
    });
}

ParsedStep buying_list_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--buying-list");
    }
    if (!format_named_by(FileKind::buying_list, path)) {
        return "--buying-list: the list's name ends in .csv or .pdf, got " + path;
    }
    return Step([path](Session& session) {
        save_buying_list(session.calculator, session.platform, path);
        return after_file_command(session);
    });
}

ParsedStep measured_action(const std::string& path) {
    if (path.empty()) {
        return "--measured: expected a file path";
    }
    return Step([path](Session& session) {
        BatchPlatform& platform = session.platform;
        return run_measured_check(session.calculator, platform, platform.workshop_settings(), path,
                                  session.out, session.err);
    });
}

ParsedStep pattern_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--pattern");
    }
    const auto format = format_named_by(FileKind::canopy_pattern, path);
    if (!format) {
        return "--pattern: the pattern's name ends in .pdf, .dxf or .svg, got " + path;
    }
    const PatternFormat chosen = pattern_format(*format);
    // As for the 3D model: a kite without a pattern is said and the tool goes on; a file that
    // cannot be written ends it.
    return Step([path, chosen](Session& session) {
        save_canopy_pattern(session.calculator, session.platform, path, chosen, session.paper,
                            session.pattern_in_strips);
        return after_file_command(session);
    });
}

ParsedStep split_for_roll_action(const std::string& choice) {
    if (choice != "on" && choice != "off") {
        return "--split-for-roll: on or off, got " + choice;
    }
    return Step([on = choice == "on"](Session& session) {
        session.pattern_in_strips = on;
        return Status();
    });
}

ParsedStep fabric_layout_action(const std::string& path) {
    if (path.empty()) {
        return value_needed("--fabric-layout");
    }
    const auto format = format_named_by(FileKind::fabric_layout, path);
    if (!format) {
        return "--fabric-layout: the layout's name ends in .svg, .dxf or .pdf, got " + path;
    }
    const PatternFormat chosen = pattern_format(*format);
    // As for the pattern: a kite without a layout is said and the tool goes on.
    return Step([path, chosen](Session& session) {
        save_fabric_layout(session.calculator, session.platform, path, chosen,
                           roll_settings(session.platform));
        return after_file_command(session);
    });
}

ParsedStep paper_action(const std::string& name) {
    struct PaperName {
        std::string_view name;
        Paper paper;
    };
    constexpr std::array<PaperName, 4> kPapers = {
        {{"A4", Paper::A4}, {"Letter", Paper::Letter}, {"A3", Paper::A3}, {"sheet", Paper::sheet}}};
    for (const PaperName& each : kPapers) {
        if (each.name == name) {
            return Step([paper = each.paper](Session& session) {
                session.paper = paper;
                return Status();
            });
        }
    }
    return "--paper: A4, Letter, A3 or sheet, got " + name;
}

}  // namespace hxr4c
