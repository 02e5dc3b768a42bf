#pragma once

#include "foundation/core/TextUtil.h"
#include "presentation/AssetKeys.h"

#include <string>
#include <string_view>

namespace orvane {

// Addresses of the game's data assets in the asset catalog: a fixed prefix joined with a name.
class AssetAddress {
public:
    static constexpr std::string_view DataAssetAPrefix = "Battle/PhaseRow/";
    static constexpr std::string_view DataAssetBPrefix = "Battle/PhaseTable/";
    static constexpr std::string_view SoundEventPrefix = "Sound/";

    // The address of a battle phase row asset.
    static std::string DataAssetA(std::string_view name) { return std::string(DataAssetAPrefix).append(name); }
    // The address of a battle phase table asset.
    static std::string DataAssetB(std::string_view name) { return std::string(DataAssetBPrefix).append(name); }
    // The address of a sound event loaded by name (the name holds its kind's text, a separator and the sound name).
    static std::string SoundEvent(std::string_view name) { return std::string(SoundEventPrefix).append(name); }
    // A sound-group key: both parts lower-cased and joined by AssetKeys::Join (empty when the first
    // part is blank or the no-key text). Lower-cased, the key is also the group's label in the catalog.
    static std::string Combine(std::string_view first, std::string_view second) {
        return AssetKeys::Join(TextUtil::ToLowerInvariant(first), TextUtil::ToLowerInvariant(second));
    }
};

}  // namespace orvane
