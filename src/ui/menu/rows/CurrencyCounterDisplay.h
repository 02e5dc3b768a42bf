#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvane {

// The wallet balance in one sprite per digit, laid out right to left from the anchor: units first,
// 2 units apart, every digit at the anchor's local y. Six digits cover the wallet's maximum.
class CurrencyCounterDisplay : public engine::MonoBehaviour {
public:
    static constexpr int DigitSlots = 6;
    static constexpr float Spacing = 2.0f;

    engine::Ref<ui::RectTransform> Anchor;
    engine::Ref<engine::Transform> DigitParent;
    // Index = digit value.
    std::vector<engine::Ref<engine::Sprite>> DigitSprites;
    // Made when the component wakes; index 0 = units.
    std::array<engine::Ref<ui::Image>, DigitSlots> DigitImages;

    // Shows the item service's wallet balance; nothing changes without an item service.
    void Refresh();
    void HideAll();

    // The length of the value's decimal text, a minus sign included.
    static int32_t DigitCount(int32_t value);
    // The digit at the position (1 = units), computed in single precision.
    static int32_t DigitAt(int32_t value, int32_t position);

    static void DescribeFields(engine::Fields<CurrencyCounterDisplay>& f) {
        f("Anchor", &CurrencyCounterDisplay::Anchor)("DigitParent", &CurrencyCounterDisplay::DigitParent)(
            "DigitSprites", &CurrencyCounterDisplay::DigitSprites);
    }

protected:
    void Awake() override;
    void Start() override { Refresh(); }

private:
    // Lays the balance out on the digit images.
    void Show(int32_t value);
};

}  // namespace orvane
