#include "workshop/materials.h"

#include <gtest/gtest.h>

#include "wing_model/phrase.h"

namespace hxr4c {

namespace {

TEST(Materials, TextReadsBackAsTheSameMaterials) {
    Materials m;
    m.fabric = "Icarex P31";
    m.fabric_g_m2 = 31;
    m.roll_width_cm = 137;
    m.catalogue.push_back({"Spectra 1,2 mm", 120.5, 6.25, 1.2});
    const auto back = parse_materials(materials_text(m));
    ASSERT_TRUE(std::holds_alternative<Materials>(back)) << std::get<std::string>(back);
    EXPECT_EQ(std::get<Materials>(back), m);
    EXPECT_EQ(std::get<Materials>(parse_materials(" \n")), Materials{});
}

TEST(Materials, TheCommaIsADecimalMarkAndTheTextBringsItsOwnCatalogue) {
    const auto read = parse_materials("fabric mass = 38,5\nline = Dyneema 1 mm; 90; 4,5; 1\n");
    ASSERT_TRUE(std::holds_alternative<Materials>(read));
    const Materials& m = std::get<Materials>(read);
    EXPECT_EQ(m.fabric_g_m2, 38.5);
    ASSERT_EQ(m.catalogue.size(), 1U);
    EXPECT_EQ(m.catalogue[0], (CatalogueLine{"Dyneema 1 mm", 90, 4.5, 1}));
    EXPECT_EQ(m.design_wind_m_s, 8);
}

TEST(Materials, BadTextsSayWhatIsWrong) {
    const std::string line = "line = d; 90; 4; 1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"fabric mass = 0\n" + line, materials_phrase::kNoFabricMass},
        {"fabric mass = -40\n" + line, materials_phrase::kNoFabricMass},
        {"roll width = 0\n" + line, materials_phrase::kNoRollWidth},
        {"design wind = 0\n" + line, materials_phrase::kNoFigure},
        {"rings and swivel = -5\n" + line, materials_phrase::kNoFigure},
        {"fabric = nylon\n", materials_phrase::kNoLines},
        {line + "line = thread; 5; 0; 0.2\n", fill_phrase(materials_phrase::kBadLine, {"2"})},
        {line + "# a comment\nline = thread; 5; 1\n",
         fill_phrase(materials_phrase::kCannotRead, {"3", "line = thread; 5; 1"})},
        {line + "wind speed = 8\n",
         fill_phrase(materials_phrase::kCannotRead, {"2", "wind speed = 8"})},
    };
    for (const auto& [text, said] : cases) {
        const auto read = parse_materials(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_EQ(std::get<std::string>(read), said) << text;
    }
    Materials empty;
    empty.catalogue.clear();
    EXPECT_EQ(materials_problem(empty), materials_phrase::kNoLines);
    EXPECT_EQ(materials_problem(Materials{}), std::nullopt);
}

}  // namespace

}  // namespace hxr4c
