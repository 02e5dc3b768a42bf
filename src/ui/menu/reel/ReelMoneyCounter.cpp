/*
 * Draws two money rows from stored shown values and animates those values towards new targets.
 * Callers change a shown value, then LayoutRow splits it into digits and LayoutDigits puts them
 * into the row's images. Refresh loads the values, and AddAnimated starts one count per row, each
 * advancing by frame time. The minus sign is a single object used by both rows, so the order in
 * which they are laid out matters.
 */
#include "ui/menu/reel/ReelMoneyCounter.h"

#include "flow/minigame/ReelGameController.h"
#include "flow/minigame/ReelSounds.h"
#include "foundation/state/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane {

void ReelMoneyCounter::Refresh() {
    shownBalance = ReelGameController::Balance();
    shownTotal = GameState::RevExp.Total;
    Redraw();
}

void ReelMoneyCounter::Redraw() {
    // The balance goes first: with an empty slot and no negative value it switches the shared
    // minus sign off, so the total must be laid out afterwards to show its own.
    LayoutRow(true);
    LayoutRow(false);
}

void ReelMoneyCounter::AddAnimated(std::int32_t amount, float seconds) {
    busy = true;
    ReelSounds::PlayNamed(CountSoundName);
    // Added in 64 bits so the sum can't overflow before the clamp. With 200 shown and an amount of
    // -500, the balance stops at 0 while the total still falls by 500.
    const auto balance = std::clamp<std::int64_t>(std::int64_t{amount} + shownBalance, 0, MaxBalance);
    CountTo(static_cast<std::int32_t>(balance), true, seconds).Forget();
    const auto total = std::clamp<std::int64_t>(std::int64_t{amount} + shownTotal, -MaxTotal, MaxTotal);
    CountTo(static_cast<std::int32_t>(total), false, seconds).Forget();
}

task::Task<void> ReelMoneyCounter::CountTo(std::int32_t target, bool firstRow, float seconds) {
    const engine::Ref<ReelMoneyCounter> self(this);
    const std::int32_t start = Shown(firstRow);
    float elapsed = 0.0f;
    // With seconds of 0 or less the loop is skipped, which also avoids the division, and the
    // target is shown at once.
    while (elapsed < seconds) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Interpolates from the fixed start, so rounding doesn't build up: 1000 to 700 at t = 0.5
        // gives 850.
        Shown(firstRow) = static_cast<std::int32_t>(
            std::floor(static_cast<double>(start) + static_cast<double>(target - start) * static_cast<double>(t)));
        LayoutRow(firstRow);
        co_await task::NextFrame();
        if (!self) co_return;
    }
    Shown(firstRow) = target;
    LayoutRow(firstRow);
    busy = false;
}

void ReelMoneyCounter::CountToClamped(std::int32_t target, bool firstRow, float seconds) {
    const std::int32_t low = firstRow ? 0 : -MaxTotal;
    const std::int32_t high = firstRow ? MaxBalance : MaxTotal;
    CountTo(std::clamp(target, low, high), firstRow, seconds).Forget();
}

std::vector<std::int32_t> ReelMoneyCounter::ToDigits(std::int32_t value) {
    // Widened first, since the magnitude of the lowest 32-bit value doesn't fit in 32 bits. For
    // -120 the loop collects 0, 2, 1; the marker is appended and the reversal gives -1, 1, 2, 0.
    std::int64_t magnitude = std::llabs(std::int64_t{value});
    std::vector<std::int32_t> digits;
    do {
        digits.push_back(static_cast<std::int32_t>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) digits.push_back(MinusMarker);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void ReelMoneyCounter::LayoutDigits(const std::vector<engine::Ref<ui::Image>>& slots, std::vector<std::int32_t> digits,
                                    const engine::Ref<engine::Material>& baseMaterial) {
    const bool negative = !digits.empty() && digits.front() == MinusMarker;
    if (negative) digits.erase(digits.begin());
    // Empty slots on the left: 3 digits in 6 slots leave 3, so slot 3 takes the first digit. If
    // the digits outnumber the slots this is negative, and the leading digits are dropped.
    const auto free = static_cast<std::int64_t>(slots.size()) - static_cast<std::int64_t>(digits.size());
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(slots.size()); ++i) {
        const engine::Ref<ui::Image>& slot = slots[static_cast<size_t>(i)];
        if (!slot) continue;
        if (i < free) {
            slot->set_enabled(false);
            if (!minusSign) continue;
            const bool showMinus = negative && i == free - 1;
            minusSign->gameObject()->SetActive(showMinus);
            if (showMinus)
                minusSign->transform()->set_localPosition(slot->transform()->localPosition() +
                                                          engine::Vector3(MinusOffsetX, MinusOffsetY, 0.0f));
            continue;
        }
        slot->set_enabled(true);
        engine::Ref<engine::Material>& copy = materialCopies[slot.get()];
        // Each image needs its own copy because the digit is a material value; a shared material
        // would show the same digit in every slot.
        if (!copy && baseMaterial) copy = engine::Object::New<engine::Material>(*baseMaterial);
        if (!copy) continue;
        copy->SetFloat(DigitProperty, static_cast<float>(std::abs(digits[static_cast<size_t>(i - free)])));
        slot->set_material(copy);
    }
}

void ReelMoneyCounter::ReleaseMaterials() {
    for (auto& [image, copy] : materialCopies)
        if (copy) engine::Object::Destroy(copy);
    // The entries must go with the destroyed copies, so that a later layout makes new ones.
    materialCopies.clear();
}

void ReelMoneyCounter::LayoutRow(bool firstRow) {
    LayoutDigits(firstRow ? balanceSlots : totalSlots, ToDigits(Shown(firstRow)),
                 firstRow ? balanceMaterial : totalMaterial);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelMoneyCounter, ReelMoneyCounter)
