#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Addresses of the game's data assets in the asset catalog: a fixed prefix joined with a name.
class AssetAddress {
public:
    static constexpr std::string_view DataAssetAPrefix = "Battle/PhaseRow/";
    static constexpr std::string_view DataAssetBPrefix = "Battle/PhaseTable/";

    // The address of a battle phase row asset.
    static std::string DataAssetA(std::string_view name) { return std::string(DataAssetAPrefix).append(name); }
    // The address of a battle phase table asset.
    static std::string DataAssetB(std::string_view name) { return std::string(DataAssetBPrefix).append(name); }
};

}  // namespace orvane
