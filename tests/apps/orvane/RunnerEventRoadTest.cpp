// The event road (content/input/events.txt): the village notice board's script with the message
// window's portrait, the tutorial book, the event camera, the actor, effect-object, lighting and
// game-value commands, and the types it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;
using support::SummaryValue;

class RunnerEventRoadTest : public support::RunnerFolderTest {
 protected:
  RunnerEventRoadTest() : RunnerFolderTest("orvane-runner-events-") {}
};

TEST_F(RunnerEventRoadTest, TheNoticeBoardPlaysItsPresentationAndGivesItsCoins) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level warn --input content/input/events.txt" + Data() +
                                        " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  // The listed milestones are the runner's to check; the script ends, not aborted, and is read once.
  EXPECT_TRUE(std::regex_search(out, std::regex("milestone: event VillageNotice finished at frame [0-9]+\n"))) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("event: VillageNotice, 27 lines, 27 commands, frames [0-9]+-[0-9]+, "
                                                "modes Normal, backlog 2 entries, ended, read 1")))
      << out;
  EXPECT_EQ(SummaryValue(out, "errors logged"), "0") << out;
  // The herald's portrait loads: no warning about it.
  EXPECT_EQ(out.find("ElderPortrait"), std::string::npos) << out;
  // AddGameValue Money 50 reaches the wallet through the bound game value.
  EXPECT_EQ(SummaryValue(out, "wallet"), "50") << out;
  EXPECT_EQ(SummaryValue(out, "flag counters"), "Opening=1, VillageNotice=1");
  // The notice's lighting presets switch the village's lighting switch to its second set and back.
  const auto notice = out.find(" lighting sky NoticeSky, sun NoticeSun, showing NoticeSun\n");
  ASSERT_NE(notice, std::string::npos) << out;
  EXPECT_NE(out.find(" lighting sky EveningSky, sun EveningSun, showing EveningSun\n", notice), std::string::npos) << out;

  // The message window's widgets follow the script: the herald's side, the black cover faded in and
  // out, the caption, the sketch shown at its place and faded out, the sequence with its caption
  // panel and entry text.
  for (const char* line : {
           "window: side indicator left, name plate hidden, alpha opaque at frame",
           "window: cover clear clear at frame", "window: cover opaque opaque at frame",
           "window: caption 'The night roads' opaque at frame", "window: sprites NoticeSketch at (-300, 60) opaque at frame",
           "window: sequence running, screen opaque, caption panel 'Lanterns mark the safe road.', entry none at frame",
           "window: sequence still, screen opaque, caption panel hidden, entry 'Keep to the lit road after dark.'",
           // Closing the sequence shows its closing group: its graphics reset clear, the second scaled up,
           // its children hidden, and it plays to its end.
           "window: closing group shown, playing clear clear clear, second scale 15, children shown 0 at frame",
           "window: closing group shown, finished clear clear clear, second scale 15, children shown 0 at frame",
           // The preview's animation plays its sounds through the two relays and stops the first.
           "window: sequence sounds Play ui_page Play ui_decide Play ui_cursor Stop ui_page at frame"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  // In order: the cover is black before the caption shows and clear again after the sketch has gone.
  const auto at = [&out](const std::string& line) { return out.find("window: " + line + " at frame"); };
  EXPECT_LT(at("cover opaque opaque"), at("caption 'The night roads' opaque"));
  EXPECT_LT(at("sprites NoticeSketch at (-300, 60) opaque"), at("sprites none"));
  EXPECT_LT(at("caption 'The night roads' opaque"), out.rfind("window: caption 'The night roads' fading at frame"));
  EXPECT_LT(at("caption 'The night roads' opaque"), out.rfind("window: caption hidden at frame"));
  EXPECT_NE(out.rfind("window: cover clear clear at frame"), out.find("window: cover clear clear at frame"));
  EXPECT_NE(at("sequence hidden"), std::string::npos);

  const auto types = support::ReadTypeReport(report);
  // The village authors a zone (an AreaBarrier) and a volume, both from the prefab registry.
  for (const char* name : {"SlidingMessagePanel", "TutorialPopup", "PageNavigator", "TutorialPageView", "EventCameraRig",
                           "AreaBarrier", "LightingSwitcher", "DirectionIndicator", "IconTweenList", "GraphicFader", "UIResizeTween",
                           "SpriteListPanel", "SpriteListEntry", "InputDrivenScreen", "FadingTextPanel", "AnimatedPanel",
                           "CanvasGroupFader", "ModelPreview", "AnimatorGroup",
                           "AnimationSoundRelay", "AnimationSoundPair", "BacklogRow", "AnimatedPopGroup",
                           "AnimatedGraphicGroup"})
    EXPECT_EQ(types.count(name) ? types.at(name).second : "", "content") << name;
}

}  // namespace
