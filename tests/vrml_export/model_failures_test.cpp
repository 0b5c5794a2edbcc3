// Not every kite has a 3D model. Those that have none get a message that says why, and the
// export writes nothing: a file already there keeps its bytes.

#include <gtest/gtest.h>

#include <functional>

#include "app/commands/model_3d.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {
namespace {

const std::string kPath = "/home/builder/kite.wrl";
const std::string kOldBytes = "an earlier world\r\n";

struct KiteCase {
    std::string name;
    std::function<void(Started&)> make;
    const char* reason;  // empty: the kite has a model
};

class ModelOrMessage : public testing::TestWithParam<KiteCase> {};

TEST_P(ModelOrMessage, WritesTheWholeWorldOrNothing) {
    Started s;
    GetParam().make(s);
    s.platform.files[kPath] = kOldBytes;
    const bool written = save_vrml_world(s.calc, s.platform, kPath);
    const std::string reason = GetParam().reason;
    if (reason.empty()) {
        EXPECT_TRUE(written);
        EXPECT_TRUE(s.platform.messages.empty()) << s.platform.messages.front();
        EXPECT_EQ(s.platform.files[kPath], world_of(s));
        return;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(s.platform.files[kPath], kOldBytes);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    const std::string& message = s.platform.messages.front();
    EXPECT_EQ(message.rfind("The 3D model could not be built for this kite: ", 0), 0u) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with(". No file was written.")) << message;
}

std::vector<KiteCase> dialog_kites() {
    std::vector<KiteCase> kites;
    for (const char* c : {"5", "6", "7", "8"}) {
        for (const char* b : {"4", "5", "6"}) {
            const std::string counts = std::string("_C") + c + "_B" + b;
            kites.push_back({"standard" + counts,
                             [=](Started& s) { choose_counts(s, Bridling::standard, c, b); }, ""});
            // In cascade bridling a new C bridle gets its standard length at the kite's size, so
            // the redraw pairs the lines again and the kite has its model.
            kites.push_back({"cascade" + counts,
                             [=](Started& s) { choose_counts(s, Bridling::cascade, c, b); }, ""});
        }
    }
    return kites;
}

std::string name_of(const testing::TestParamInfo<KiteCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(CountsDialog, ModelOrMessage, testing::ValuesIn(dialog_kites()), name_of);

INSTANTIATE_TEST_SUITE_P(
    ImportedCounts, ModelOrMessage,
    testing::Values(KiteCase{"B6_C6", [](Started& s) { import_with_counts(s, 6, 6); }, ""},
                    KiteCase{"B2_C4", [](Started& s) { import_with_counts(s, 2, 4); }, ""},
                    // The spacings stay those of six bridles: the B row no longer reaches ahead of
                    // the first C bridle, or the C row no longer reaches back to the wing tip.
                    KiteCase{"B2_C6", [](Started& s) { import_with_counts(s, 2, 6); },
                             "no B bridle lies ahead of the first C bridle"},
                    KiteCase{"B6_C8", [](Started& s) { import_with_counts(s, 6, 8); },
                             "no B bridle lies ahead of the first C bridle"},
                    KiteCase{"B6_C3", [](Started& s) { import_with_counts(s, 6, 3); },
                             "the wing tip lies ahead of the first C bridle"}),
    name_of);

// An arithmetic failure inside a part is told in a builder's words, naming the part.
TEST(ModelFailure, NamesThePartAndWhatWentWrong) {
    Started s;
    ModelInputs in = read_model_inputs(s.kite(), s.calc.results());
    in.A_length_std0 = 1;  // far shorter than its canopy point lies ahead of the bridle point
    try {
        build_kite_world(in);
        ADD_FAILURE() << "a nose was built on a bridle that cannot reach its point";
    } catch (const ModelFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "the nose cannot be shaped from the profiles of the last redraw: a line is "
                     "too short or too long to reach the point the profile gives it (arc cosine "
                     "outside -1..1)");
    }
}

}  // namespace
}  // namespace hxr4c::test
