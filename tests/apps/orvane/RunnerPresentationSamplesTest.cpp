// The presentation samples road: a new game, the runner's --scene PresentationSamples, and the calls the
// game's code would make on its widgets and effects; the runner's sample lines tell what each one did.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunnerProcess.h"

namespace runner_presentation_samples_test {

using support::RunRunner;

class RunnerPresentationSamplesTest : public support::RunnerFolderTest {
 protected:
  RunnerPresentationSamplesTest() : RunnerFolderTest("orvane-runner-presentation-") {}
};

// What follows "sample: OBJECT TYPE from (..) to (..)" on each line, by "OBJECT TYPE".
std::map<std::string, std::string> SampleLines(const std::string& out) {
  std::map<std::string, std::string> lines;
  const std::regex head(R"(^sample: (\S+ \S+) from \([^)]*\) to \([^)]*\))");
  std::istringstream in(out);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (text.rfind("sample: ", 0) == 0 && std::regex_search(text, m, head)) lines[m[1]] = text.substr(static_cast<size_t>(m.length(0)));
  }
  return lines;
}

void ExpectChanges(const std::string& line, const std::string& pattern) {
  EXPECT_TRUE(std::regex_search(line, std::regex(pattern))) << line;
}

TEST_F(RunnerPresentationSamplesTest, TheWidgetsAndEffectsDoWhatTheyAreAskedOnTheRoad) {
  int status = -1;
  const auto report = root_ / "types.txt";
  const std::string out =
      RunRunner("--log-level warn --scene PresentationSamples --input content/input/presentation-samples.txt" + Data() +
                    " --report-types " + report.string(),
                status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(support::Has(out, "milestones: 5 reached, 5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(support::Has(out, "errors logged: 0")) << out;
  auto s = SampleLines(out);

  // The caption: a line a second, then hidden and finished.
  std::smatch caption;
  ASSERT_TRUE(std::regex_search(s["Caption CaptionTicker"], caption,
                                std::regex("at frames ([0-9]+) hidden, ([0-9]+) 'The lanterns are lit.', ([0-9]+) 'The night "
                                           "market opens.', ([0-9]+) hidden, finished$")))
      << s["Caption CaptionTicker"];
  EXPECT_NEAR(std::stoi(caption[3]) - std::stoi(caption[2]), 60, 2);
  EXPECT_NEAR(std::stoi(caption[4]) - std::stoi(caption[3]), 60, 2);
  // The banner shows the day, fades in for a second and out for another.
  std::smatch banner;
  ASSERT_TRUE(std::regex_search(s["DayBanner DayBanner"], banner,
                                std::regex("label '[0-9]+ day'; at frames [0-9]+ alpha 0.00, ([0-9]+) fading in, ([0-9]+) "
                                           "fading out, ([0-9]+) alpha 0.00$")))
      << s["DayBanner DayBanner"];
  EXPECT_NEAR(std::stoi(banner[2]) - std::stoi(banner[1]), 60, 2);
  EXPECT_NEAR(std::stoi(banner[3]) - std::stoi(banner[2]), 60, 2);
  // The popup plays its open state (a second) and closes itself.
  ExpectChanges(s["Popup AnimatedPopup"], "at frames [0-9]+ open, body on, [0-9]+ closed, body off$");
  ExpectChanges(s["PanelToggle PanelVisibilityToggle"], "at frames [0-9]+ panel on, [0-9]+ panel off, [0-9]+ panel on$");
  ExpectChanges(s["Focus FocusReturn"], "[0-9]+ selected FirstButton, [0-9]+ selected SecondButton$");
  // The clip's two animation events reached the relay.
  EXPECT_EQ(s["Relay AnimationEventRelay"], ", value events 7, plain events 1");
  // The pooled effect went out and came back a second later.
  std::smatch pool;
  ASSERT_TRUE(std::regex_search(s["EffectPool TimedParticleEffectPool"], pool,
                                std::regex("at frames [0-9]+ 0 made, 0 out, ([0-9]+) 1 made, 1 out, ([0-9]+) 1 made, 0 out$")))
      << s["EffectPool TimedParticleEffectPool"];
  EXPECT_NEAR(std::stoi(pool[2]) - std::stoi(pool[1]), 60, 3);
  ExpectChanges(s["FloatDriven MaterialFloatDriver"], "at frames [0-9]+ _Amount 0.00, [0-9]+ _Amount 0.80, [0-9]+ _Amount 0.30$");
  ExpectChanges(s["CaptionImage LocalizedImageSwitch"],
                "at frames [0-9]+ sprite none, [0-9]+ sprite caption1a_en, [0-9]+ sprite caption1b_en$");
  EXPECT_TRUE(std::regex_search(s["MeshIcon SpriteMeshGraphic"], std::regex("^, [1-9][0-9]* fitted points of Diamond$")))
      << s["MeshIcon SpriteMeshGraphic"];

  // The localized asset events set the text's material and font, and hand the notes, in each locale.
  ExpectChanges(s["LocalizedLooks LocalizeMaterialEvent"], "at frames [0-9]+ material glow_en, [0-9]+ material glow_ja$");
  ExpectChanges(s["LocalizedLooks LocalizedTmpAssetBehaviour"], "at frames [0-9]+ font font_en, [0-9]+ font font_ja$");
  ExpectChanges(s["LocalizedLooks LocalizeTextAssetEvent"],
                "at frames [0-9]+ notes 'Market days: every third evening.', [0-9]+ notes '市の日：三日ごとの夕方。'$");

  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"CaptionTicker", "DayBanner", "AnimatedPopup", "PanelVisibilityToggle", "FocusReturn",
                           "AnimationEventRelay", "TimedParticleEffect", "TimedParticleEffectPool", "MaterialFloatDriver",
                           "LocalizedImageSwitch", "SpriteMeshGraphic", "TransformResetter", "LocalizeMaterialEvent",
                           "LocalizedTmpAssetBehaviour", "LocalizeTextAssetEvent"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_presentation_samples_test
