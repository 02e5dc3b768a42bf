/*
 * Plays a round's result as a timed sequence and can clear it again. ShowResultAsync waits for the
 * amount to be drawn digit by digit, then shows the banner, frame and sound together, and after a
 * delay the prompt. The owner's flag is set last, so code polling it sees the finished screen.
 * Since the panel can be destroyed during a wait, the coroutines check their own reference after
 * resuming and stop without touching members. HideAll clears what a sequence switched on.
 */
#include "ui/menu/reel/ReelResultPanel.h"

#include "flow/minigame/LocalizedAssetCache.h"
#include "flow/minigame/ReelSounds.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/menu/reel/ReelGamePanel.h"

#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"
#include "task/Waits.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orvane {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Picks both the frame and the sound; a kind not listed here counts as a loss.
bool IsWinKind(std::int32_t kind) {
    return kind == static_cast<std::int32_t>(YakuKind::Top) || kind == static_cast<std::int32_t>(YakuKind::Upper) ||
           kind == static_cast<std::int32_t>(YakuKind::Middle) || kind == static_cast<std::int32_t>(YakuKind::Pair);
}

}  // namespace

task::Task<void> ReelResultPanel::ShowResultAsync(YakuData row, std::int32_t amount, engine::Ref<ReelGamePanel> owner) {
    const engine::Ref<ReelResultPanel> self(this);
    co_await ShowAmountAsync(amount);
    if (!self) co_return;
    // Without a row the kind is -1, which has no banner: frame and sound are skipped too, but the
    // prompt and the ready flag still follow.
    const std::int32_t kind = row ? static_cast<std::int32_t>(row->Kind()) : -1;
    if (const engine::Ref<engine::GameObject> banner = BannerOf(kind)) {
        banner->SetActive(true);
        const bool win = IsWinKind(kind);
        SetActive(win ? winFrame : lossFrame, true);
        // This kind's banner also shows a point face, looked up by the row's third face number.
        if (kind == static_cast<std::int32_t>(YakuKind::Pair) && pointImage) {
            const engine::Ref<engine::Object> face =
                LocalizedAssetCache::GetAsset(PointFaceTable, std::to_string(row->Face3()));
            pointImage->set_sprite(face.As<engine::Sprite>());
        }
        ReelSounds::PlayNamed(win ? WinSoundName : LossSoundName);
    }
    co_await task::Delay(PromptDelayMilliseconds);
    if (!self) co_return;
    SetActive(prompt, true);
    if (owner) owner->Ready = true;
}

task::Task<void> ReelResultPanel::ShowAmountAsync(std::int32_t amount) {
    const engine::Ref<ReelResultPanel> self(this);
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(CaptionTable);
    // Slots beyond the new number's length aren't touched below, so digits of a longer earlier
    // amount would otherwise stay visible.
    HideDigits();
    // An amount of 0 isn't a gain: it shows a single 0 with the loss sprites and caption.
    const bool gain = amount > 0;
    // Negated in 64 bits and capped, because the lowest 32-bit value has no positive counterpart:
    // -2147483648 is shown as 2147483647.
    std::vector<std::int32_t> digits =
        ToDigits(gain ? amount : static_cast<std::int32_t>(std::min<std::int64_t>(-std::int64_t{amount}, INT32_MAX)));
    if (caption && table)
        if (const auto* entry = table->GetEntry(gain ? GainCaptionKey : LossCaptionKey))
            caption->set_text(entry->GetLocalizedString());
    // Slot 0 holds the units, so 1200 becomes 0, 0, 2, 1 and its leading 1 lands in slot 3, on the
    // fourth frame. Digits beyond the last slot are left out.
    std::reverse(digits.begin(), digits.end());
    const std::vector<engine::Ref<engine::Sprite>>& sprites = gain ? gainSprites : lossSprites;
    for (size_t i = 0; i < digits.size() && i < digitSlots.size(); ++i) {
        if (const engine::Ref<ui::Image>& slot = digitSlots[i]) {
            const auto digit = static_cast<size_t>(digits[i]);
            if (digit < sprites.size()) slot->set_sprite(sprites[digit]);
            slot->set_enabled(true);
        }
        co_await task::NextFrame();
        if (!self) co_return;
    }
}

std::vector<std::int32_t> ReelResultPanel::ToDigits(std::int32_t value) {
    std::int64_t rest = std::llabs(std::int64_t{value});
    std::vector<std::int32_t> digits;
    // The body runs at least once, so 0 yields one digit rather than an empty list.
    do {
        digits.push_back(static_cast<std::int32_t>(rest % 10));
        rest /= 10;
    } while (rest > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void ReelResultPanel::HideDigits() {
    for (const auto& slot : digitSlots)
        if (slot) slot->set_enabled(false);
}

void ReelResultPanel::HideAll() {
    for (const auto& banner : {bannerKind0, bannerKind2, bannerKind1, bannerKind4, bannerKind3, bannerKind5, bannerKind6})
        SetActive(banner, false);
    SetActive(prompt, false);
    SetActive(winFrame, false);
    SetActive(lossFrame, false);
    HideDigits();
}

engine::Ref<engine::GameObject> ReelResultPanel::BannerOf(std::int32_t kind) const {
    // Chosen by number, not by position, as the banner fields aren't declared in the order of
    // their kinds.
    switch (kind) {
        case 0: return bannerKind0;
        case 1: return bannerKind1;
        case 2: return bannerKind2;
        case 3: return bannerKind3;
        case 4: return bannerKind4;
        case 5: return bannerKind5;
        case 6: return bannerKind6;
        default: return {};
    }
}

void ReelResultPanel::DescribeFields(engine::Fields<ReelResultPanel>& f) {
    using P = ReelResultPanel;
    f("bannerKind0", &P::bannerKind0)("bannerKind2", &P::bannerKind2)("bannerKind1", &P::bannerKind1)(
        "bannerKind4", &P::bannerKind4)("bannerKind3", &P::bannerKind3)("bannerKind5", &P::bannerKind5)(
        "bannerKind6", &P::bannerKind6)("pointImage", &P::pointImage)("digitSlots", &P::digitSlots)(
        "gainSprites", &P::gainSprites)("lossSprites", &P::lossSprites)("caption", &P::caption)("prompt", &P::prompt)(
        "winFrame", &P::winFrame)("lossFrame", &P::lossFrame);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelResultPanel, ReelResultPanel)
