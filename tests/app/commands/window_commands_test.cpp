// ? > Help: the page beside the program is shown by the platform, never by a web browser, and a
// page that cannot be read is named in a message.

#include <gtest/gtest.h>

#include "app/commands/window_commands.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

TEST(Help, ShowsThePageBesideTheProgramOrNamesIt) {
    Started s;
    const std::string page = "/opt/hxr4c/Vaxo_HXR4C_calculator.html";
    menu_help(s.calc, s.platform);
    EXPECT_EQ(s.platform.helps, std::vector<std::string>{page});
    EXPECT_TRUE(s.platform.messages.empty());

    s.platform.help_readable = false;
    menu_help(s.calc, s.platform);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_NE(s.platform.messages[0].find(page), std::string::npos) << s.platform.messages[0];
    EXPECT_TRUE(s.platform.opened.empty());
}

}  // namespace
}  // namespace hxr4c::test
