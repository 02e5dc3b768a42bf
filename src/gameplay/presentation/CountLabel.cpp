/*
 * Puts the label in the global listener slot on start and follows the battle's Busy flag until it
 * is destroyed. The number comes from SetCount or, when there is a record source, from Refresh.
 */
#include "gameplay/presentation/CountLabel.h"

#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

void CountLabel::Refresh() {
    if (!Source) return;
    int32_t count = 0;
    if (!Source->TryGetRecordCount(count)) return;
    Label->set_text(std::string(Prefix) + std::to_string(count));
}

void CountLabel::Register() { GlobalGameState::SetListenerToggle(engine::Ref<CountLabel>(this)); }

void CountLabel::WatchBattle() {
    // The old subscription goes first, so a repeated call doesn't listen twice, and without a
    // battle none is left.
    busySubscription_.Dispose();
    const auto battle = GlobalGameState::BattleHub();
    if (!battle) return;
    // Shared: the observer may be copied between the current value and the changes.
    auto first = std::make_shared<bool>(true);
    busySubscription_ = battle->GetBusyProperty().Subscribe([this, first](const bool& busy) {
        if (*first) {
            *first = false;
            return;
        }
        OnBusyChanged(busy);
    });
    busySubscription_.AddTo(this);
}

void CountLabel::OnBusyChanged(bool busy) {
    if (!busy && LabelObject) LabelObject->SetActive(false);
}

void CountLabel::SetCount(std::int32_t n) {
    if (LabelObject) LabelObject->SetActive(true);
    const std::string text = std::to_string(n);
    if (Label) Label->set_text(text);
    // The texts are compared, so n = 0 gives "0" and stops the marker, while 3 runs it.
    if (Marker) Marker->set_enabled(text != QuietText);
}

void CountLabel::Unregister() {
    busySubscription_.Dispose();
    // The slot is emptied only while it holds this label; a label registered later keeps its
    // place.
    if (GlobalGameState::ListenerToggle().get() == this) GlobalGameState::SetListenerToggle({});
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CountLabel, CountLabel)
