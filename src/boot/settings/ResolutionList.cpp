/*
 * Picks a window size that the display can show. A preset index gives a size, the size is compared
 * with what the screen reports, and the searches walk the presets from the widest down until one
 * fits. The rows of the size table define the index that the settings save stores, so their order
 * must stay fixed; the search order is a separate list.
 */
#include "boot/settings/ResolutionList.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane {

namespace {

constexpr std::array<std::pair<int32_t, int32_t>, ResolutionList::PresetCount> Sizes{{
    {2560, 1440}, {1920, 1080}, {1280, 720}, {960, 540}, {640, 360}, {3840, 2160},
    {3520, 1980}, {3200, 1800}, {2880, 1620}, {2240, 1260}, {1600, 900}, {800, 450},
}};

// Both sides must fit: 2560 x 1080 does not cover 2560 x 1440.
bool Covers(const engine::Resolution& resolution, const std::pair<int32_t, int32_t>& size) {
    return resolution.width >= size.first && resolution.height >= size.second;
}

}  // namespace

std::pair<int32_t, int32_t> ResolutionList::GetPresetSize(int32_t index) {
    if (index < 0 || index >= PresetCount)
        throw std::out_of_range("ResolutionList: no resolution preset " + std::to_string(index));
    return Sizes[static_cast<std::size_t>(index)];
}

bool ResolutionList::IsPresetSupported(int32_t index) {
    const auto size = GetPresetSize(index);
    if (!engine::Screen::fullScreen()) return Covers(engine::Screen::currentResolution(), size);
    const auto& offered = engine::Screen::resolutions();
    return std::any_of(offered.begin(), offered.end(), [&](const engine::Resolution& r) { return Covers(r, size); });
}

const std::array<int32_t, ResolutionList::PresetCount>& ResolutionList::PresetOrder() {
    // By width, largest first.
    static const std::array<int32_t, PresetCount> order{5, 6, 7, 8, 0, 9, 1, 10, 2, 3, 11, 4};
    return order;
}

int32_t ResolutionList::FirstSupported() {
    for (int32_t preset : PresetOrder())
        if (IsPresetSupported(preset)) return preset;
    return LastResortPreset;
}

int32_t ResolutionList::ResolveIndex(int32_t index) {
    const auto& order = PresetOrder();
    const auto place = std::find(order.begin(), order.end(), index);
    if (place == order.end()) return FirstSupported();
    // For index 0 with a current resolution of 1920 x 1080 in a window, the walk starts at 0,
    // passes 9 (2240 wide) and returns 1.
    for (auto it = place; it != order.end(); ++it)
        if (IsPresetSupported(*it)) return *it;
    return LastResortPreset;
}

}  // namespace orvane
