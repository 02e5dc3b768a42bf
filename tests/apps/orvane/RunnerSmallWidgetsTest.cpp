// The small widgets road: the board of the menus' and information screens' small widgets (--scene
// SmallWidgets), each driven by a button's content call or by the navigation input.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <utility>

#include "support/RunnerProcess.h"

namespace runner_small_widgets_test {

using support::Has;
using support::RunRunner;
using support::SummaryValue;

class RunnerSmallWidgetsTest : public support::RunnerFolderTest {
 protected:
  RunnerSmallWidgetsTest() : RunnerFolderTest("orvane-runner-small-widgets-") {}
};

TEST_F(RunnerSmallWidgetsTest, EachWidgetDoesWhatItsCallAsks) {
  const auto report = root_ / "types.txt";
  int status = -1;
  const std::string out = RunRunner("--log-level warn --scene SmallWidgets --input content/input/small-widgets.txt" +
                                        Data() + " --report-types " + report.string(),
                                    status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "5 of 5 listed reached in order")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;
  const auto widget = [&out](const std::string& name) { return SummaryValue(out, "widget: " + name); };
  const auto matches = [](const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern));
  };
  // The changes a line lists: "; at frames F STATE, F STATE, ...".
  const auto changes = [](const std::string& text) {
    static const std::regex change("(; at frames |, )[0-9]+ (on|off) ");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), change), std::sregex_iterator()));
  };
  // Step 1 shows its mark and hides its neighbours once; step 4 is no step and changes nothing.
  for (const auto& [step, state, changed] : {std::tuple{"Step0", "off", 1}, {"Step1", "on", 0}, {"Step2", "off", 1},
                                             {"Step3", "on", 0}, {"Step4", "on", 0}}) {
    EXPECT_EQ(widget(step).substr(0, std::string(state).size() + 1), std::string(state) + " ") << step << out;
    EXPECT_EQ(changes(widget(step)), changed) << step << ": " << widget(step);
  }
  // Mode 1 hides the first and third parts and keeps the fourth; mode 4 hides all four.
  for (const auto& [part, changed] : {std::pair{"Part1", 1}, {"Part2", 1}, {"Part3", 1}, {"Part4", 1}}) {
    EXPECT_TRUE(widget(part).starts_with("off ")) << part << ": " << widget(part);
    EXPECT_EQ(changes(widget(part)), changed) << part << ": " << widget(part);
  }
  const auto changedAt = [&widget](const char* part) {
    std::smatch m;
    const std::string line = widget(part);
    return std::regex_search(line, m, std::regex("; at frames ([0-9]+) ")) ? m[1].str() : std::string();
  };
  EXPECT_EQ(changedAt("Part1"), changedAt("Part3")) << "mode 1";
  EXPECT_EQ(changedAt("Part4"), changedAt("Part2")) << "mode 4 (mode 1 kept the fourth part)";
  EXPECT_NE(changedAt("Part1"), changedAt("Part4"));
  // No quest and no flag: the refresh narrows the caption panel and hides its content; opened, it is wide.
  EXPECT_TRUE(matches(widget("CaptionPanel"), ".* size 640 x 80 .*; at frames [0-9]+ on .* size 199 x 80 .*, [0-9]+ on .* "
                                              "size 640 x 80 .*"))
      << widget("CaptionPanel");
  EXPECT_TRUE(matches(widget("CaptionContent"), "on .*; at frames [0-9]+ off .*, [0-9]+ on .*")) << widget("CaptionContent");
  // Played, the slide starts at its start height (200, less its first frame's step) and comes down to its
  // own height below home; stopped, it is back home.
  const std::string slide = widget("SlidingPanel");
  EXPECT_TRUE(matches(slide, "on .* at \\(-600, 0\\); at frames [0-9]+ on .* at \\(-600, (19[5-9]|200)\\), .*")) << slide;
  EXPECT_NE(slide.find("at (-600, -60), "), std::string::npos) << slide;
  // Bound to no range, the status slider shows 0; locked, its handle is grey, unlocked its colour again.
  EXPECT_TRUE(widget("StatusSlider").find(" value 0.0") != std::string::npos) << widget("StatusSlider");
  EXPECT_TRUE(matches(widget("SliderHandle"), "on \\(0.20, 0.60, 1.00\\).*; at frames [0-9]+ on \\(0.50, 0.50, 0.50\\).*, "
                                              "[0-9]+ on \\(0.20, 0.60, 1.00\\).*"))
      << widget("SliderHandle");
  // The labelled row hidden, then shown by its visibility call.
  EXPECT_TRUE(matches(widget("LabeledRow"), "on .*; at frames [0-9]+ off .*, [0-9]+ on .*")) << widget("LabeledRow");
  // The cursor publishes each item it moves to, from its default item.
  EXPECT_TRUE(matches(widget("Items"), "on published ItemA ItemB ItemC ItemB(;.*)?")) << widget("Items");
  const auto types = support::ReadTypeReport(report);
  for (const char* type : {"StepIndicator", "PanelSwitch", "CaptionWidthPanel", "SlideDownPanel", "RangeSliderWidget",
                           "LabeledButton", "TwoButtonEntry", "SelectionCursor"}) {
    ASSERT_TRUE(types.count(type)) << type;
    EXPECT_EQ(types.at(type).second, "content") << type;
  }
}

}  // namespace runner_small_widgets_test
