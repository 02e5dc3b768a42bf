#pragma once

#include "ui/menu/shop/FoodInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// A single-food panel of the HUD, stacked below the combination panel; joins the HUD's food group when it wakes.
class FoodEntryPanelB : public FoodInfoPanel {
public:
    static constexpr float FirstY = -132.0f;
    static constexpr float SlotSpacing = 52.0f;

    // Shown while the buff panel hangs below this panel.
    engine::Ref<engine::GameObject> attachMark;

    static float SlotY(int32_t slot) { return FirstY - SlotSpacing * static_cast<float>(slot); }
    // The panel's show, then the slot's place.
    void Show(int32_t slot, std::string_view effectKey, const Entry& entry);

    static void DescribeFields(engine::Fields<FoodEntryPanelB>& f) { f.Base<FoodInfoPanel>()("attachMark", &FoodEntryPanelB::attachMark); }

protected:
    void Awake() override;
};

}  // namespace orvane
