/*
 * Shows a short battle message, plain or counting, for as long as its animations last. Awake
 * claims a place in the stack and fetches the string table, ShowAsync picks the text and
 * subscribes Tick, and Tick watches the animators to decide when the notice freezes or goes.
 * Increment may update the counter in between.
 */
#include "ui/hud/windows/BattleNotice.h"

#include "flow/battle/BattleOverrideFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "localization/LocalizationSettings.h"
#include "rx/ObservableTriggers.h"

#include <algorithm>

namespace orvane {

namespace {

// Normalized time 1.0 is one full pass of the state on layer 0, and 0.5 is half. A missing
// animator counts as not ended, so Tick goes on waiting.
bool Ended(const engine::Ref<engine::Animator>& animator) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f;
}

}  // namespace

void BattleNotice::Awake() {
    const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
    if (loader) loader->RegisterWindow(engine::Ref<BattleNotice>(this));
    if (rect && loader) {
        // Registration comes first, so the list already counts this notice: the first moves by 0,
        // the third by 3 * 150 - 150 = 300 units.
        const float down = static_cast<float>(loader->notices.size()) * StackStep - StackStep;
        const engine::Vector2 at = rect->anchoredPosition();
        rect->set_anchoredPosition(engine::Vector2(at.x, at.y - down));
    }
    if (!localizedTable.IsEmpty()) {
        try {
            table = localization::LocalizationSettings::StringDatabase().GetTable(localizedTable);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
}

std::string BattleNotice::Entry(const std::string& key) const {
    // A missing table or key yields empty text instead of an error.
    if (!table) return {};
    const localization::StringTableEntry* entry = table->GetEntry(key);
    return entry ? entry->Value() : std::string();
}

void BattleNotice::ShowCounter() {
    // With a count of 1 and a total of 2, the name is followed by " 1/2".
    if (noticeText)
        noticeText->set_text(counterName + CountSeparator + std::to_string(count) + TotalSeparator +
                             std::to_string(total));
}

task::Task<void> BattleNotice::ShowAsync(std::string kind, std::int32_t shownValue) {
    value = shownValue;
    if (kind == CounterKindA || kind == CounterKindB) {
        isCounter_ = true;
        counterName = Entry(kind);
        ShowCounter();
    } else {
        // Unknown kinds fall back to the default entry.
        const std::string text = kind == TextKindA || kind == TextKindB ? Entry(kind) : Entry(DefaultKey);
        if (noticeText) noticeText->set_text(text);
    }
    // Drops an earlier subscription, so a second call does not make Tick run twice per update.
    tickSubscription.Dispose();
    const engine::Ref<BattleNotice> self(this);
    tickSubscription = rx::UpdateAsObservable(this).Subscribe([self](const rx::Unit&) {
        if (self) self->Tick();
    });
    return task::CompletedTask();
}

void BattleNotice::Increment() {
    ++count;
    ShowCounter();
}

void BattleNotice::Tick() {
    const std::shared_ptr<BattleOverrideFlags> overrides = GlobalGameState::BattleOverrides();
    if (overrides && overrides->AnyEnabled()) {
        if (!Ended(animatorA)) return;
        animatorA->set_speed(0.0f);
        if (animatorB) animatorB->set_speed(0.0f);
        // Ticking ends here without removal, so the frozen notice keeps its place in the list.
        tickSubscription.Dispose();
        return;
    }
    if (!Ended(animatorB)) return;
    engine::Object::Destroy(gameObject());
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud()) {
        // Erases this notice alone; the others keep their positions, which are set only in Awake.
        const auto it = std::find(loader->notices.begin(), loader->notices.end(), engine::Ref<BattleNotice>(this));
        if (it != loader->notices.end()) loader->notices.erase(it);
    }
    tickSubscription.Dispose();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleNotice, BattleNotice)
