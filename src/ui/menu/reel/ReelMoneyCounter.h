#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Image.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orvane {

// The reel minigame's two money rows: the wallet balance and the minigame's running net total, in
// digit images whose glyph is a shader value of each image's own material copy. Both rows count to
// their new values together when the stake is taken and when the payout is made.
class ReelMoneyCounter : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t MaxBalance = 999999;
    static constexpr std::int32_t MaxTotal = 99999999;
    static constexpr std::int32_t MinusMarker = -1;
    // The digit shown by a digit material.
    static constexpr const char* DigitProperty = "_Digit";
    static constexpr const char* CountSoundName = "ReelMoneyCount";
    // Where the minus sign sits from the empty slot left of the first digit.
    static constexpr float MinusOffsetX = 6.0f;
    static constexpr float MinusOffsetY = 5.0f;

    // Left to right.
    std::vector<engine::Ref<ui::Image>> balanceSlots;
    std::vector<engine::Ref<ui::Image>> totalSlots;
    engine::Ref<engine::Material> balanceMaterial;
    engine::Ref<engine::Material> totalMaterial;
    std::int32_t shownBalance = 0;
    std::int32_t shownTotal = 0;
    // One copy of the row's material per digit image, made when the image is first laid out.
    std::map<const ui::Image*, engine::Ref<engine::Material>> materialCopies;
    // Shared by both rows.
    engine::Ref<engine::Component> minusSign;
    bool busy = false;

    // The shown values from the wallet and the minigame record, laid out.
    void Refresh();
    void Redraw();
    // Counts both rows by the amount over the seconds (the balance within 0..999,999, the total
    // within -99,999,999..99,999,999); busy until they end.
    void AddAnimated(std::int32_t amount, float seconds);
    // Counts a row from its shown value to the target, one step per frame, ending exactly there.
    task::Task<void> CountTo(std::int32_t target, bool firstRow, float seconds);
    void CountToClamped(std::int32_t target, bool firstRow, float seconds);
    // The decimal digits, most significant first ([0] for 0), the minus marker first when negative.
    static std::vector<std::int32_t> ToDigits(std::int32_t value);
    // Right-aligns the digits in the slots; the empty slots on the left are off, the minus sign
    // (for a negative value) beside the last empty one.
    void LayoutDigits(const std::vector<engine::Ref<ui::Image>>& slots, std::vector<std::int32_t> digits,
                      const engine::Ref<engine::Material>& baseMaterial);
    void ReleaseMaterials();
    bool IsBusy() const { return busy; }

    static void DescribeFields(engine::Fields<ReelMoneyCounter>& f) {
        using C = ReelMoneyCounter;
        f("balanceSlots", &C::balanceSlots)("totalSlots", &C::totalSlots)("balanceMaterial", &C::balanceMaterial)(
            "totalMaterial", &C::totalMaterial)("minusSign", &C::minusSign);
    }

protected:
    void Start() override { Refresh(); }
    void OnDestroy() override { ReleaseMaterials(); }

private:
    void LayoutRow(bool firstRow);
    std::int32_t& Shown(bool firstRow) { return firstRow ? shownBalance : shownTotal; }
};

}  // namespace orvane
