#pragma once

#include "foundation/state/GameState.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "states/shared/CombatStateOf.h"

#include "engine/core/Exceptions.h"
#include "character/utilities/CharacterUtil.h"

#include <memory>

namespace orvane {

// The stagger (id 67) of an attacker whose blow was parried, kinds B and C. Keeps the animation it
// had, moves the body to the fixed layer, announces a parry by the player side on the game state's
// character notices, and returns to the idle after 1 s of timer time. Its timer is released when
// the state is left, so a stagger cut short (by a hit) sends nothing later.
template <class KindBase>
class StaggerStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr float DefaultDuration = 1.0f;

    float Duration = DefaultDuration;
    const std::shared_ptr<GameTimer>& Timer() const { return timer_; }

protected:
    void OnEnter() override {
        layerMoved_ = false;
        const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
        if (!timers) throw engine::NullReferenceException("There is no timer manager for the stagger.");
        timer_ = timers->CreateTimer();
        const engine::Ref<CharacterBase> source = this->HitSource();
        const CharacterExtraData* record = this->Kind().ExtraData().get();
        if (source && !(record && record->ParryNoticeOff) && source->CompareTag(CharacterBase::kPlayerSideTag))
            GameState::CharacterNotices.OnNext(source);
        if (!timer_) return;
        timer_->Start(Duration);
        timer_->Completed += [this](GameTimer&, const std::any&) { this->Send(0); };
        savedLayer_ = this->BodyLayer();
        this->SetBodyLayer(this->FixedLayer());
        layerMoved_ = true;
    }
    void OnExit() override {
        if (layerMoved_) this->SetBodyLayer(savedLayer_);
        layerMoved_ = false;
        // Released here, its completion cannot reach whatever state follows.
        if (timer_) {
            if (const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->ReleaseTimer(*timer_);
            timer_.reset();
        }
    }

private:
    std::shared_ptr<GameTimer> timer_;
    int32_t savedLayer_ = 0;
    bool layerMoved_ = false;
};

}  // namespace orvane
