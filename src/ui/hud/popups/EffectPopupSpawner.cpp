/*
 * Listens for item-effect events and builds one popup for each event that finds a main camera, a
 * player body, a queue and a prefab. Spawn places the new popup at the body's projected position,
 * fills it by kind, deactivates it and appends it to the HUD queue, which later activates it.
 * Kinds 1 to 7 show a count with icons, and kinds 8 to 14 show a localized text with a percentage.
 */
#include "ui/hud/popups/EffectPopupSpawner.h"

#include "foundation/state/GameState.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/popups/EffectPopup.h"
#include "ui/hud/popups/EffectPopupQueue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "localization/StringTable.h"
#include "ui/tmp/TMP_Text.h"

#include <fmt/format.h>

#include <tuple>

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPopupSpawner, EffectPopupSpawner)

namespace orvane {

void EffectPopupSpawner::DescribeFields(engine::Fields<EffectPopupSpawner>& f) {
    using S = EffectPopupSpawner;
    f("canvasArea", &S::canvasArea)("popupPrefab", &S::popupPrefab)("iconA", &S::iconA)("iconB", &S::iconB)(
        "iconC", &S::iconC)("iconD", &S::iconD)("iconE", &S::iconE)("frameA", &S::frameA)("frameB", &S::frameB);
}

void EffectPopupSpawner::Start() {
    const engine::Ref<EffectPopupSpawner> self(this);
    GameState::ItemEffectEvents
        .Subscribe([self](const std::tuple<ItemEffectKind, std::int32_t, std::int32_t>& event) {
            if (self) self->Spawn(static_cast<std::int32_t>(std::get<0>(event)), std::get<1>(event), std::get<2>(event));
        })
        .AddTo(this);
    textTable = StringTableCache::GetTable(TextTableName);
}

std::string EffectPopupSpawner::ValueText(std::int32_t value) {
    // A float holds 24 significant bits, so larger values may round: 16777217 is shown as
    // 16777216. The 64-bit cast is needed because the largest int32 rounds up to 2147483648, which
    // no longer fits in 32 bits.
    const float number = static_cast<float>(value);
    // Every int32 is whole as a float; it shows as the float's whole number.
    return fmt::format("{}", static_cast<std::int64_t>(number));
}

// With the entry "Speed" and the value 15 this gives "Speed +15%".
std::string EffectPopupSpawner::KeyedText(const std::string& entry, std::int32_t value) {
    return entry + KeyedSeparator + ValueText(value) + KeyedClosing;
}

void EffectPopupSpawner::Spawn(std::int32_t kind, std::int32_t value, std::int32_t id) {
    const engine::Ref<engine::Transform> body = EffectPopupQueue::GetPlayerBodyTransform();
    const engine::Ref<EffectPopupQueue> queue = EffectPopupQueue::OfHud();
    // Without a queue the popup would wait, hidden, for ever.
    if (!engine::Camera::main() || !body || !queue || !popupPrefab) return;
    // Made beside the spawner, under the same parent, not as its child.
    currentPopup = engine::Object::Instantiate(popupPrefab, transform()->parent().get());
    PlaceAt(body->position());
    Fill(*currentPopup, kind, value, id);
    // Hidden only after it is placed and filled; the queue's ShowNext turns it on when its turn
    // comes.
    currentPopup->gameObject()->SetActive(false);
    queue->queue.push_back(currentPopup);
}

void EffectPopupSpawner::PlaceAt(const engine::Vector3& world) {
    if (!currentPopup) return;
    // If the position has no point in the area, the popup keeps the position it was created with.
    if (const auto at = HudProjection::ToLocalPoint(world, canvasArea.get()))
        currentPopup->transform()->set_localPosition(engine::Vector3(at->x, at->y, 0.0f));
    currentPopup->canvasArea = canvasArea;
}

// A kind outside 1 to 14 changes nothing in the popup, which Spawn still queues.
void EffectPopupSpawner::Fill(EffectPopup& popup, std::int32_t kind, std::int32_t value, std::int32_t id) {
    struct Count {
        bool materialA;
        engine::Ref<engine::Sprite> first, second;
    };
    auto count = [&](const Count& c) {
        popup.ShowCount(ValueText(value));
        if (c.materialA) popup.ApplyMaterialA();
        else popup.ApplyMaterialB();
        popup.SetupIcons(c.first, c.second, id);
    };
    switch (kind) {
        case 1:
        case 2: count({true, iconA, frameA}); return;
        case 3: count({true, iconC, frameA}); return;
        case 4: count({false, iconA, frameB}); return;
        case 5: count({false, iconB, frameB}); return;
        case 6: count({false, iconD, frameB}); return;
        case 7: count({false, iconE, frameB}); return;
        default: break;
    }
    if (kind < 8 || kind > 14) return;
    // For kind 8 a value of 130 is shown as 30, while 80 stays 80. The other keyed kinds show
    // their value as it is.
    const std::int32_t shown = kind == 8 && value > RateBase ? value - RateBase : value;
    popup.ShowKeyed(id);
    if (textTable) {
        // The range check above keeps the index within the seven keys: kind 8 gives 0 and kind 14
        // gives 6.
        if (const localization::StringTableEntry* entry = textTable->GetEntry(std::string(KeyedKinds[kind - 8]));
            entry && popup.detailText)
            popup.detailText->set_text(KeyedText(entry->Value(), shown));
    }
    // This sets the label's material; ShowKeyed has already dealt with the detail text's own.
    popup.ApplyMaterialB();
}

}  // namespace orvane
