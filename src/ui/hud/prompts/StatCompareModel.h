#pragma once

#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

class CharacterBase;
class HudPromptHub;
class PlayerController;

// Decides every frame whether the compare window shows, and computes how four stats of the aimed-at
// body would change against the body the player drives now, with their total.
class StatCompareModel {
public:
    // Subscribes Tick to every frame.
    explicit StatCompareModel(HudPromptHub& hub);
    ~StatCompareModel() { subscriptions_.Dispose(); }
    StatCompareModel(const StatCompareModel&) = delete;
    StatCompareModel& operator=(const StatCompareModel&) = delete;

    engine::Ref<PlayerController> Player;
    rx::ReactiveProperty<engine::Ref<CharacterBase>> Target;
    rx::ReactiveProperty<int32_t> Stat1;
    rx::ReactiveProperty<int32_t> Stat2;
    rx::ReactiveProperty<int32_t> Stat3;
    rx::ReactiveProperty<int32_t> Stat4;
    rx::ReactiveProperty<int32_t> Total;
    // The controlled character the last computation saw.
    engine::Ref<CharacterBase> Controlled;

    void Tick();
    // The four differences and the total for the target; skipped (values kept) when the target is
    // not a body with scale rates or the player has no partner with stats.
    void Recompute(const CharacterBase& target);
    bool IsDisposed() const { return subscriptions_.IsDisposed(); }
    void Dispose() { subscriptions_.Dispose(); }

private:
    engine::Ref<HudPromptHub> hub_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace orvane
