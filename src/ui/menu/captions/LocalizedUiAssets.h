#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <string_view>

namespace orvane {

// Five localized images of the character pages. Each lives in an asset table of its own name, under
// that same name as key.
class LocalizedUiAssets {
public:
    static constexpr std::string_view NameA = "UiImageA";
    static constexpr std::string_view NameB = "UiImageB";
    static constexpr std::string_view NameC = "UiImageC";
    static constexpr std::string_view NameD = "UiImageD";
    static constexpr std::string_view NameE = "UiImageE";

    // The image, or none when it is missing, does not load or was destroyed.
    static engine::Ref<engine::Sprite> AssetA();
    static engine::Ref<engine::Sprite> AssetB();
    static engine::Ref<engine::Sprite> AssetC();
    static engine::Ref<engine::Sprite> AssetD();
    static engine::Ref<engine::Sprite> AssetE();

    // The image of the asset table of the name, under the name as key.
    static engine::Ref<engine::Sprite> Load(std::string_view name);
};

}  // namespace orvane
