#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace orvane {

// The twelve 16:9 window sizes the game offers, by preset index, and which of them the display can
// show. Preset 4 (640 x 360) is the answer of every search that finds nothing.
class ResolutionList {
public:
    static constexpr int32_t PresetCount = 12;
    static constexpr int32_t LastResortPreset = 4;

    // (width, height) of a preset; std::out_of_range for an index outside 0..11.
    static std::pair<int32_t, int32_t> GetPresetSize(int32_t index);
    // Full screen: some resolution the display reports is at least as wide and as high as the preset;
    // windowed: the display's current resolution is. std::out_of_range as GetPresetSize.
    static bool IsPresetSupported(int32_t index);
    // The order in which presets are searched (and the options row steps): largest first.
    static const std::array<int32_t, PresetCount>& PresetOrder();
    // The first supported preset of the order; 4 when none is.
    static int32_t FirstSupported();
    // The first supported preset at the index's place in the order or after it; FirstSupported for an
    // index not in the order; 4 when none is supported.
    static int32_t ResolveIndex(int32_t index);
};

}  // namespace orvane
