#pragma once

#include "presentation/popups/FloatingPopup.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"

#include <cstdint>
#include <string>

namespace orvane {

// A floating popup of an item or food effect: an icon, a frame and a count, or a keyed text, with
// the food's picture unless a dish is being applied.
class EffectPopup : public FloatingPopup {
public:
    // The key of the text material the character markers' localized assets give the keyed text.
    static constexpr const char* KeyedMaterialKey = "EffectPopupText";

    engine::Ref<engine::Material> materialA;
    engine::Ref<engine::Material> materialB;
    engine::Ref<ui::Image> frameImage;
    engine::Ref<ui::Image> badgeImage;
    engine::Ref<ui::Image> foodIcon;
    engine::Ref<engine::GameObject> countGroup;
    engine::Ref<engine::GameObject> keyedGroup;

    void ShowCount(const std::string& text);
    void ApplyMaterialA();
    void ApplyMaterialB();
    void SetupIcons(const engine::Ref<engine::Sprite>& first, const engine::Ref<engine::Sprite>& second, std::int32_t id);
    // Loads the food's picture into the food icon; the load is released with the popup.
    void LoadFoodIcon(std::int32_t id);
    void ApplyLocalizedMaterial();
    void ShowKeyed(std::int32_t id);

    static void DescribeFields(engine::Fields<EffectPopup>& f);

protected:
    void OnDestroy() override;

private:
    // Hidden while a dish is applied, else shown with the food's picture; true when shown.
    bool SetupFoodIcon(std::int32_t id);
    void ReleaseFoodIcon();

    addressables::AsyncOperationHandle<engine::Sprite> foodIconHandle_;
};

}  // namespace orvane
