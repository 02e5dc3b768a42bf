// The conditional label calls in a playing script, on the player's own value service and the flag
// store: a count nobody set compares as 0, an unknown comparison calls nothing, and a label the
// script lacks is warned about while the script goes on.
#include "src/event/player/ScriptRunFixture.h"

namespace orvane::script_run_test {

class LabelCallScriptTest : public ScriptRunTest {};

TEST_F(LabelCallScriptTest, ACallTakesTheLabelAndReturnsAnUnknownComparisonCallsNothingAndAMissingLabelGoesOn) {
    const auto script = MakeScript("Branches", {{"a", "IfFlagCount", {"NeverSet", "0", "Equal", "sub"}},
                                                 {"b", "IfFlagCount", {"NeverSet", "0", "5", "sub"}},
                                                 {"c", "IfFlagSecondaryCount", {"NeverSet", "0", "0", "nowhere"}},
                                                 {"d", "RecJump", {"end"}},
                                                 {"sub", "RecStep", {"0"}},
                                                 {"ret", "RecReturn", {}},
                                                 {"end", "RecStep", {"0"}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"sub", "ret", "d", "end"}));
    EXPECT_TRUE(player->ReturnStack().empty());
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::MissingLabelLog) + "nowhere"), 1u);
}

}  // namespace orvane::script_run_test
