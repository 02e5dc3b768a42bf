#pragma once

#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "motor/RootMotionBridge.h"
#include "presentation/assets/AssetKeys.h"
#include "states/kinda/KindADownParts.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

// A kind-A character getting up (state 51): animation Entry with the body held in place, the get-up
// voice unless the battle locks interactions, one footstep once grounded if it started in the air,
// then 0 when the stance is ready or 9 (ready it first) once Entry has finished. A
// computer-controlled character of a shared kind shows outline profile 3 while it gets up. Hits
// are not taken.
template <int32_t Entry>
class KindAGetUpState : public KindAStateOf<51> {
public:
    static constexpr std::string_view SoundPart1 = AssetKeys::Category1;
    static constexpr std::string_view SoundPart2 = "getup";

    bool Landed() const { return landed_; }

protected:
    void CreateModules(Modules& modules) override {
        KindADownParts::AddAnimationAndGroundLock(modules, this->Owner(), Entry);
    }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        if (KindADownParts::ShowsGetUpProfile(owner)) owner.SetHighlightProfile3();
        landed_ = KindAGroundParts::Mover(owner).IsGrounded();
        const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
        if (!battle || !battle->IsBusy())
            this->PlayCharacterSound(owner.SoundRowId, SoundPart1, SoundPart2, -1, 1.0f);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        KindACharacter& owner = this->Owner();
        if (!landed_ && KindAGroundParts::Mover(owner).IsGrounded()) {
            KindAGroundParts::Footstep(owner);
            landed_ = true;
        }
        if (KindAGroundParts::Finished(info, Entry)) this->Send(owner.StanceMode() ? 0 : 9);
    }

    void OnExit() override {
        KindACharacter& owner = this->Owner();
        if (KindADownParts::ShowsGetUpProfile(owner)) owner.SetHighlightProfile1();
    }

    // Getting up takes no hits.
    void OnHitReceived(const std::shared_ptr<AttackSpec>& /*attack*/) override {}

private:
    bool landed_ = false;
};

}  // namespace orvane
