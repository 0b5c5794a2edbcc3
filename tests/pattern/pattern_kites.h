#pragma once
// Kites whose canopy pattern the tests measure: the start-up kite, and the same kite at other
// master sizes, in either bridling mode.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "pattern/canopy_pattern.h"
#include "support/fixtures.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {

struct SizedKite {
    std::string A;  // the master size typed, "" for the start-up kite's
    Bridling mode;
};

std::string name_of(const SizedKite& kite);
// So that a failing case names its kite.
void PrintTo(const SizedKite& kite, std::ostream* out);

// Types the master size, leaves the field and switches the mode, each redrawn.
void make(Started& s, const SizedKite& kite);

Pattern pattern_of(Started& s, const CanopyAllowances& allowances = {});

// The laid-out piece of that name.
const Piece& piece_named(const Pattern& pattern, const std::string& name);

double distance(Point2 a, Point2 b);

// The shortest distance from `p` to the closed outline.
double distance_to_outline(Point2 p, const Outline& outline);

// The pattern of one sized kite, made afresh for each test of a table of kites.
class PatternOfKite : public testing::TestWithParam<SizedKite> {
protected:
    void SetUp() override {
        make(s, GetParam());
        pattern = pattern_of(s);
    }
    Started s;
    Pattern pattern;
};

}  // namespace hxr4c::test
