#pragma once
// Everything a builder cuts for the kite as the window shows it after the last redraw: the
// heading, the planform, every line with its finished length (the window's text) and its cut
// length (the finished length plus its two ends' allowances), and the lines of equal cut length
// grouped, as they are cut in one go.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "profile/profile_results.h"
#include "wing_model/kite.h"
#include "workshop/line_ends.h"

namespace hxr4c {

enum class LineKind : std::uint8_t { bridle, primary, secondary, handle };

struct CutLine {
    std::string name;  // "A3", "A primary 2", "B secondary 4", "handle"
    LineKind kind = LineKind::bridle;
    std::string carries;   // a primary's bridles, "A3 + A4"; empty for other lines
    std::string finished;  // cm, exactly the text the window shows
    bool brake = false;    // a brake line, from the brake anchor
    bool red = false;      // a length the profile cannot take (red in the window)
    int quantity = 2;      // one on the left of the kite, one on the right
    LineEnds ends;
    std::optional<double> cut_cm;  // nothing when the finished text is not a number
    std::string cut;               // cut_cm with two decimals and the machine's mark
    // The catalogue line chosen for it and its load at the design wind (daN, the machine's
    // mark); both empty when the kite has no 3D model to share the pull by.
    std::string line_chosen;
    std::string load;
};

// Lines of one cut length, as cut together.
struct CutGroup {
    std::string cut;
    int count = 0;  // lines, each side counted
    std::vector<std::string> names;
    bool red = false;  // holds a length the profile cannot take
};

// One knot position of a trim ladder: every line of the row shortened (−) or lengthened (+) by
// the change, and what the kite shows then.
// The measures are bare numbers with the machine's mark (the unit is the column's), so that a
// spreadsheet reads them as numbers; all are empty when the redraw stopped.
struct TrimRung {
    std::string change;     // cm with its sign and the machine's mark, "+0.50"
    std::string AoA;        // degrees, "12.3"
    std::string thickness;  // percent of the chord
    std::string C_angle;    // row C's own chord angle, degrees (the C ladder's)
    std::string C_depth;    // row C's own depth, percent of its chord
    std::string red;        // the bridles shown red, "C3 C4"
    bool stopped = false;
    std::string stop_reason;  // then which length could not be reached
};

// The ladder of one row of lines; its reason, as one line, when the kite has none.
struct TrimSection {
    std::string lines;  // "C row", "brake lines"
    std::string step;   // cm between knots
    std::vector<TrimRung> rungs;
    std::string missing;
    bool shows_C_profile = false;  // the C row's ladder: row A barely moves, so row C is shown
};

// What the heading names besides the kite.
struct ListOrigin {
    std::string program;
    std::string version;
    std::string date;
};

struct CuttingList {
    ListOrigin origin;
    DecimalMark mark;
    std::string master_size;  // text of A
    bool standard_bridling = true;
    std::array<int, 3> counts{};                                  // bridles of rows A, B and C
    std::string surface;                                          // m²
    std::string tension;                                          // daN
    std::string tolerance;                                        // ± cm
    std::vector<std::pair<std::string, std::string>> allowances;  // end type, cm
    std::vector<std::pair<std::string, std::string>> planform;    // "A" … "T", cm
    std::vector<CutLine> lines;
    std::vector<CutGroup> groups;  // longest first
    std::vector<TrimSection> ladders;
};

// The ends a kind of line has unless the builder chose others for it: a bridle or a secondary is
// sewn into a loop at the canopy and knotted at its anchor; a primary and the handle are knotted.
LineEnds default_ends(LineKind kind);

// "standard bridling" or "cascade bridling".
std::string bridling_name(bool standard);

CuttingList make_cutting_list(const Kite& kite, const ProfileResults& results,
                              const WorkshopSettings& settings, ListOrigin origin);

}  // namespace hxr4c
