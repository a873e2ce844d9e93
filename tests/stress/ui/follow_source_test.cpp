// A window that follows another one is drawn once for each thing the user does: once for a
// click however many fields it writes, once for each field typed into.
#include "stress/ui/follow_source.h"
#include "support/window_fixture.h"

#include <string>

namespace tobu::test {
namespace {

class FollowSource : public WindowTest {};

TEST_F(FollowSource, AClickIsDrawnOnceAndTypingAtEveryChange) {
    ui::ToolWindow& sig3 = open("sig3main");
    for (const auto& [field, text] : {std::pair{"Text1", "10"},
                                      {"Text2", "20"},
                                      {"Text3", "30"},
                                      {"Text4", "5"},
                                      {"Text5", "3"},
                                      {"Text6", "-2"}})
        sig3.setText(field, text);
    int draws = 0;
    std::string seen; // the greatest principal stress as the last drawing read it
    const auto draw = [&](ui::ToolWindow&) {
        ++draws;
        seen = sig3.text("Text7");
    };
    stress::ui::showFollowing(sig3, "mohr3", draw);
    EXPECT_EQ(draws, 2); // checked before it shows, drawn at its size once shown

    // Go! writes the nine principal fields: one drawing, after the last of them.
    ASSERT_TRUE(sig3.click("Command1"));
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(seen, sig3.text("Text7"));
    EXPECT_FALSE(seen.empty());
    // Clearing writes 24 fields: one drawing too.
    ASSERT_TRUE(sig3.click("Command6"));
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(seen, "");
    // A click that fails before it writes anything draws nothing.
    EXPECT_FALSE(sig3.click("Command1"));
    EXPECT_EQ(draws, 4);
    // Typing draws at every change, as the user watches.
    sig3.setText("Text7", "4");
    sig3.setText("Text7", "42");
    EXPECT_EQ(draws, 6);
    EXPECT_EQ(seen, "42");
}

} // namespace
} // namespace tobu::test
