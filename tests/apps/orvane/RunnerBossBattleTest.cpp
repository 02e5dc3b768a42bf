// The boss-battle road: the forest glade, its sign, the take-over of the Wanderer and the ambush of a
// battle of two entries: the hounds (one spawned off screen), then the Thorn Warden, whose entry plays
// the boss intro (the close-up, the Warden's intro clip, the cut-in, the zoom-out) and shows the unit
// panels and the health gauges; the battle is won and the clear script's values reach the context.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_boss_battle_test {

using support::RunRunner;

constexpr const char* kScript = "content/input/boss-battle.txt";

class RunnerBossBattleTest : public support::RunnerFolderTest {
 protected:
  RunnerBossBattleTest() : RunnerFolderTest("orvane-runner-boss-battle-") {}
};

TEST_F(RunnerBossBattleTest, TheWardensIntroPlaysThroughAndTheBattleWidgetsAreMadeFromContent) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level warn --scene ForestGlade --input ") + kScript + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "16 of 16 listed reached in order")) << out;
  EXPECT_EQ(support::SummaryValue(out, "scene"), "ForestGlade") << out;
  // Two entries without the no-intro flag: the hounds, then the Warden, the boss case.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle begun at frame [0-9]+ \\(2 entries, first with 2 "
                                                "units, 2 waves\\)\n")))
      << out;
  // The placed hound is reused; the Moss Hound is spawned beyond the screen's left edge (the body stands
  // right of the origin) with its machine running.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle entry 0 at frame [0-9]+ \\(20000000004 state 9 at x "
                                                "3\\.4, 20000000001 state 9 at x -1[0-9]\\.[0-9]\\)\n")))
      << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle entry 1 at frame [0-9]+ \\(20000000003 state 9 at x "
                                                "8\\.0\\)\n")))
      << "the spawned unit leaves before the Warden's entry\n"
      << out;
  // Every step of the intro found what it needs: no clip, banner image or colour step ended it early.
  EXPECT_EQ(out.find("BattleCameraDirector:"), std::string::npos) << out;
  EXPECT_EQ(out.find("BattleCutInPanel:"), std::string::npos) << out;
  EXPECT_EQ(out.find("is not an entry of the scene's prefab registry"), std::string::npos) << out;
  EXPECT_EQ(out.find("UiWindowLoader: no localized string"), std::string::npos) << "the unit names are localized";
  // The glade's stage is built for its own map: no transform row of the village's map is applied there.
  EXPECT_EQ(out.find("no scene object named"), std::string::npos) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  // The glade's field camera, the camera service: the battle's set-up detaches it, it glides back to its
  // anchor, and the field outcome's moment for the battle's second unit going down shakes it until its
  // timer stills it.
  size_t at = 0;
  for (const char* follows : {"noise 0/0, follows nothing", "noise 0/0, follows CameraGlideTarget",
                              "noise 0/0, follows CameraAnchor", "noise 4/4, follows CameraAnchor",
                              "noise 0/0, follows CameraAnchor"}) {
    at = out.find(std::string("field camera VirtualCamera is the camera service, ") + follows, at);
    ASSERT_NE(at, std::string::npos) << follows << "\n" << out;
    ++at;
  }
  // The Warden lies down, the battle is won and its timed clear script plays (the stage has no default
  // one); the flow values it set reach the context through the event bridge once it has ended.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle won at frame [0-9]+ \\(defeats recorded 3\\)\n")))
      << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: battle prepared at frame [0-9]+ \\(phase count 2, waves on "
                                                "of 2, count warden-roots 3\\)\n")))
      << out;

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"BattleCutInPanel", "CutInSide", "BattleUnitPanelList", "CaptionPanel", "BattleEventBridge",
                           "BattleHpGauge", "CharacterHpGauge"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
  EXPECT_EQ(types.at("CutInSide").first, 2) << "the banner's two sides";
  ASSERT_TRUE(types.count("UnitNamePanel"));
  EXPECT_EQ(types.at("UnitNamePanel").first, 2) << "a panel for each hound of the first entry";
}

// The glade's props and the Warden's cape: a lantern advanced by hand at 20 steps a second, a leaf carried 2
// units by its root motion, a snare whose clip turns its collider on as a trigger and off again and its trail
// on and off, the cape mirroring the Warden's motion, and the fern (an ignored contact) the take-over sees
// through.
TEST_F(RunnerBossBattleTest, TheGladesPropsAndTheWardensCapeDoWhatTheirPartsSay) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner(std::string("--log-level warn --scene ForestGlade --input ") + kScript + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  const auto has = [&out](const std::string& pattern) {
    return std::regex_search(out, std::regex("part: frame [0-9]+ " + pattern + "\n"));
  };
  EXPECT_TRUE(has("GladeLantern animator off, advanced every 3 frames")) << out;
  EXPECT_TRUE(has("DriftLeaf drifting")) << out;
  EXPECT_TRUE(has("DriftLeaf still at x -6.00")) << out;
  EXPECT_TRUE(has("ThornSnare 1 on as triggers")) << out;
  EXPECT_TRUE(has("ThornSnare colliders off")) << out;
  EXPECT_TRUE(has("ThornSnare trail emitting")) << out;
  EXPECT_TRUE(has("ThornSnare trail stopped")) << out;
  EXPECT_TRUE(has("Cape of [A-Za-z()]+ started, has moved")) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: body taken 10000000001 at frame"))) << "through the fern";

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"AnimatorUpdateThrottle", "RootMotionMover", "ColliderGroupSwitch", "TrailSwitch",
                           "AnimatorMotionSync", "ContactIgnoreMarker", "GroundSurfaceMarker"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_boss_battle_test
