#include "loads/loads.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "app/commands/workshop_files.h"
#include "support/fixtures.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {

namespace {

struct LoadKite {
    std::string name;
    std::string A;  // "" for the start-up kite's
    Bridling mode;
    std::string C_count = {};  // "" for the start-up counts
    std::string B_count = {};
};

void PrintTo(const LoadKite& kite, std::ostream* out) { *out << kite.name; }

void make(Started& s, const LoadKite& kite) {
    if (!kite.A.empty()) {
        s.set(FieldId{FieldName::A}, kite.A);
    }
    if (kite.C_count.empty()) {
        use_bridling(s, kite.mode);
    } else {
        choose_counts(s, kite.mode, kite.C_count, kite.B_count);
    }
}

KiteLoads loads_of(Started& s, const Materials& materials = {}) {
    const CuttingList list = cutting_list(s.calc, s.platform.workshop);
    return kite_loads(s.kite(), s.calc.results(), list, s.platform.workshop.canopy, materials);
}

const LineLoad& line_named(const KiteLoads& loads, const std::string& name) {
    for (const LineLoad& line : loads.lines) {
        if (line.name == name) {
            return line;
        }
    }
    throw std::runtime_error("no line " + name);
}

class LoadsOfKite : public testing::TestWithParam<LoadKite> {
protected:
    void SetUp() override {
        make(s, GetParam());
        loads = loads_of(s);
    }
    Started s;
    KiteLoads loads;
};

TEST_P(LoadsOfKite, SharesCoverTheCanopyOnceAndMirrorPointsCarryAlike) {
    ASSERT_FALSE(loads.points.empty());
    double sum = 0;
    std::map<std::string, std::vector<size_t>> by_line;
    for (size_t i = 0; i < loads.points.size(); ++i) {
        EXPECT_GT(loads.shares[i], 0) << loads.points[i].line;
        sum += loads.shares[i];
        by_line[loads.points[i].line].push_back(i);
    }
    EXPECT_NEAR(sum, 1, 1e-9);
    for (const auto& [line, at] : by_line) {
        ASSERT_EQ(at.size(), 2U) << line;
        const MeshPoint& a = loads.points[at[0]].at;
        const MeshPoint& b = loads.points[at[1]].at;
        EXPECT_NEAR(a.x, -b.x, 1e-5) << line;
        EXPECT_NEAR(a.y, b.y, 1e-5) << line;
        EXPECT_EQ(loads.shares[at[0]], loads.shares[at[1]]) << line;
    }
}

TEST_P(LoadsOfKite, WindAndPullFollowFromTheReportedMassAndArea) {
    const Materials m;
    const double S = loads.areas.sewn_m2;
    EXPECT_NEAR(loads.least_wind_m_s,
                std::sqrt(2 * loads.mass_kg * 9.80665 / (m.air_density_kg_m3 * S * 0.8)), 1e-12);
    for (const auto& [v, F] : loads.pulls) {
        EXPECT_NEAR(F, 0.5 * 1.225 * v * v * S * 1.0, 1e-9) << v;
    }
    EXPECT_EQ(loads.pulls.front().first, 2);
    EXPECT_EQ(loads.pulls.back().first, 14);
    EXPECT_NEAR(line_named(loads, "flying line").load_daN, loads.design_pull_N / 10, 1e-12);
    EXPECT_GT(loads.lines_kg, 0);
    EXPECT_NEAR(
        loads.mass_kg,
        loads.areas.cut_m2 * m.fabric_g_m2 / 1000 + loads.lines_kg + m.rings_swivel_g / 1000,
        1e-12);
}

TEST_P(LoadsOfKite, EachLineIsTheLightestThatHoldsItsLoad) {
    const Materials m;
    for (const LineLoad& line : loads.lines) {
        ASSERT_TRUE(line.chosen) << line.name;
        EXPECT_GE(line.chosen->break_daN, m.safety_factor * line.load_daN) << line.name;
        for (const CatalogueLine& lighter : m.catalogue) {
            if (lighter.g_per_10m < line.chosen->g_per_10m) {
                EXPECT_LT(lighter.break_daN, m.safety_factor * line.load_daN)
                    << line.name << " could take " << lighter.name;
            }
        }
    }
}

TEST_P(LoadsOfKite, PrimariesAndBrakeLinesCarryWhatIsTiedToThem) {
    const CuttingList list = cutting_list(s.calc, s.platform.workshop);
    double brakes = 0;
    int primaries = 0;
    for (const CutLine& line : list.lines) {
        if ((line.kind == LineKind::bridle || line.kind == LineKind::secondary) && line.brake) {
            brakes += line_named(loads, line.name).load_daN;
        }
        if (line.kind != LineKind::primary) {
            continue;
        }
        ++primaries;
        // "A3 + A4" carries A secondary 3 and A secondary 4.
        double carried = 0;
        for (size_t from = 0; from < line.carries.size();) {
            const size_t plus = line.carries.find(" + ", from);
            const std::string bridle = line.carries.substr(from, plus - from);
            carried +=
                line_named(loads, bridle.substr(0, 1) + " secondary " + bridle.substr(1)).load_daN;
            from = plus == std::string::npos ? line.carries.size() : plus + 3;
        }
        EXPECT_NEAR(line_named(loads, line.name).load_daN, carried, 1e-9) << line.name;
    }
    EXPECT_EQ(primaries > 0, GetParam().mode == Bridling::cascade);
    if (s.kite().form.field({FieldName::handle, 0}).visible) {
        EXPECT_GT(brakes, 0);
        EXPECT_NEAR(line_named(loads, "handle").load_daN, brakes, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kites, LoadsOfKite,
    testing::Values(LoadKite{"startup_standard", "", Bridling::standard, "", ""},
                    LoadKite{"startup_cascade", "", Bridling::cascade, "", ""},
                    LoadKite{"A200_standard", "200.00", Bridling::standard, "", ""},
                    LoadKite{"A100_cascade", "100.00", Bridling::cascade, "", ""},
                    LoadKite{"counts_8_5_cascade", "", Bridling::cascade, "8", "5"}),
    [](const auto& info) { return info.param.name; });

TEST(Loads, DoublingTheMasterSizeMakesAreaAndPullFourTimes) {
    for (const Bridling mode : {Bridling::standard, Bridling::cascade}) {
        Started small;
        make(small, {"", "100.00", mode, "", ""});
        Started large;
        make(large, {"", "200.00", mode, "", ""});
        const KiteLoads a = loads_of(small);
        const KiteLoads b = loads_of(large);
        EXPECT_NEAR(b.areas.sewn_m2 / a.areas.sewn_m2, 4, 0.02);
        EXPECT_NEAR(b.design_pull_N / a.design_pull_N, 4, 0.02);
    }
}

TEST(Loads, TheCanopyColouredByLineShowsEachLinesShare) {
    Started s;
    const KiteLoads loads = loads_of(s);
    const KiteMesh mesh = carried_canopy_mesh(s.kite(), s.calc.results());
    std::map<std::string, double> area;
    double total = 0;
    for (const MeshSurface& part : mesh.surfaces) {
        for (const auto& t : part.triangles) {
            const auto corner = [&](size_t i) { return part.points[t[i]]; };
            const double ux = corner(1).x - corner(0).x, uy = corner(1).y - corner(0).y,
                         uz = corner(1).z - corner(0).z, vx = corner(2).x - corner(0).x,
                         vy = corner(2).y - corner(0).y, vz = corner(2).z - corner(0).z;
            const double a =
                std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / 2;
            area[part.name] += a;
            total += a;
        }
    }
    std::map<std::string, double> share;
    for (size_t i = 0; i < loads.points.size(); ++i) {
        share[loads.points[i].line] += loads.shares[i];
    }
    ASSERT_EQ(area.size(), share.size());
    for (const auto& [line, each] : share) {
        // Cut coarser for the eye than for the sums.
        EXPECT_NEAR(area[line] / total, each, 0.01) << line;
    }
}

TEST(Loads, ALineNoCatalogueLineHoldsIsNamedWithItsLoad) {
    Started s;
    Materials weak;
    weak.catalogue = {{"thread", 5, 0.5, 0.2}};
    const KiteLoads loads = loads_of(s, weak);
    const LineLoad& flying = line_named(loads, "flying line");
    EXPECT_FALSE(flying.chosen);
    const auto said = too_weak_lines(loads, ',');
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().english(), "No line of the catalogue holds flying line: it carries " +
                                         format_fixed(flying.load_daN, 1, ',') +
                                         " daN at the design wind.");
    EXPECT_STREQ(glance(loads, '.').phrase, loads_phrase::kGlanceNoLine);
}

}  // namespace

}  // namespace hxr4c::test
