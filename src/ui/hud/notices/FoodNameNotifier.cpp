/*
 * Turns each dish event into a label notice, delayed until no popup is active. Start subscribes to
 * the combination events, and each dish gets its own per-frame check, which plays a sound, starts
 * the label's routine and then ends itself.
 */
#include "ui/hud/notices/FoodNameNotifier.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/notices/FoodNameLabel.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"
#include "sound/SoundEvent.h"

#include <memory>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodNameNotifier, FoodNameNotifier)

namespace orvane {

namespace {

bool PopupsOnScreen() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->manager && !hud->manager->activePopups.empty();
}

}  // namespace

void FoodNameNotifier::DescribeFields(engine::Fields<FoodNameNotifier>& f) { f("label", &FoodNameNotifier::label); }

void FoodNameNotifier::Start() {
    const engine::Ref<FoodNameNotifier> self(this);
    GameState::CombinationEvents
        .Subscribe([self](const Combination& dish) {
            if (self) self->OnFoodApplied(dish);
        })
        .AddTo(this);
}

void FoodNameNotifier::OnFoodApplied(const Combination& dish) {
    if (!dish.HasBuffer()) return;
    const engine::Ref<FoodNameNotifier> self(this);
    // The handle is shared with the callback because the subscription it must end is assigned
    // after the callback has been created.
    auto own = std::make_shared<rx::Disposable>();
    *own = rx::UpdateAsObservable(this).Subscribe([self, dish, own](const rx::Unit&) {
        if (PopupsOnScreen()) return;
        if (AssetManager::HasInstance())
            if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot18()) sound->Play2D();
        if (self) FoodNameLabel::ShowAsync(self->label, dish).Forget();
        // Ending the check here makes the notice fire once; otherwise it would start again every
        // frame.
        own->Dispose();
    });
    // Ties a check that is still waiting to this component's lifetime.
    own->AddTo(this);
    waitSubscription = *own;
}

}  // namespace orvane
