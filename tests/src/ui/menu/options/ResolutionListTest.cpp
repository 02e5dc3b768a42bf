/*
 * Checks the list of twelve preset sizes and the choice of a preset that the display can show. The
 * tests put a made-up display into the static Screen state and then ask ResolutionList, so each
 * test that depends on the display has to set it first.
 */
#include "boot/settings/ResolutionList.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace orvane {
namespace {

using engine::FullScreenMode;
using engine::Screen;

// The native size also becomes the current resolution, which is what windowed mode is judged by.
void Display(engine::Resolution native, std::vector<engine::Resolution> offered, bool fullScreen) {
    Screen::SetDisplay(native, std::move(offered));
    Screen::SetResolution(native.width, native.height,
                          fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

TEST(ResolutionList, PresetSizesAndTheirOrder) {
    EXPECT_EQ(ResolutionList::GetPresetSize(0), std::make_pair(2560, 1440));
    EXPECT_EQ(ResolutionList::GetPresetSize(4), std::make_pair(640, 360));
    EXPECT_EQ(ResolutionList::GetPresetSize(5), std::make_pair(3840, 2160));
    EXPECT_EQ(ResolutionList::GetPresetSize(11), std::make_pair(800, 450));
    EXPECT_THROW(ResolutionList::GetPresetSize(12), std::out_of_range);
    EXPECT_THROW(ResolutionList::GetPresetSize(-1), std::out_of_range);
    EXPECT_THROW(ResolutionList::IsPresetSupported(12), std::out_of_range);
    // Every preset once, widest first.
    const auto& order = ResolutionList::PresetOrder();
    EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 12u);
    // Strictly falling widths also mean that no two presets share a width.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_GT(ResolutionList::GetPresetSize(order[i - 1]).first, ResolutionList::GetPresetSize(order[i]).first);
}

TEST(ResolutionList, WindowedTheCurrentResolutionDecidesInFullScreenTheOfferedOnes) {
    // Windowed at 1920x1080, preset 0 with 2560x1440 is too large although the display offers it.
    // Preset 5 with 3840x2160 therefore resolves past it to preset 1.
    Display({1920, 1080, {}}, {{1280, 720, {}}, {2560, 1440, {}}}, false);
    EXPECT_FALSE(ResolutionList::IsPresetSupported(0));
    EXPECT_TRUE(ResolutionList::IsPresetSupported(1));
    EXPECT_EQ(ResolutionList::ResolveIndex(1), 1);
    EXPECT_EQ(ResolutionList::ResolveIndex(5), 1);
    EXPECT_EQ(ResolutionList::FirstSupported(), 1);
    // Only the mode changes. The offered 2560x1440 now counts, so preset 5 resolves to preset 0.
    Screen::set_fullScreen(true);
    EXPECT_TRUE(ResolutionList::IsPresetSupported(0));
    EXPECT_EQ(ResolutionList::ResolveIndex(5), 0);
    // Not in the order: the first supported preset.
    EXPECT_EQ(ResolutionList::ResolveIndex(40), 0);
}

TEST(ResolutionList, ADisplayThatShowsNoPresetGivesPreset4) {
    // 320x200 is below even preset 4's 640x360, so 4 is returned without being supported. An index
    // of -2 gets it too, where GetPresetSize would throw.
    Display({320, 200, {}}, {{320, 200, {}}}, false);
    EXPECT_EQ(ResolutionList::FirstSupported(), 4);
    EXPECT_EQ(ResolutionList::ResolveIndex(5), 4);
    EXPECT_EQ(ResolutionList::ResolveIndex(11), 4);
    EXPECT_EQ(ResolutionList::ResolveIndex(-2), 4);
}

}  // namespace
}  // namespace orvane
