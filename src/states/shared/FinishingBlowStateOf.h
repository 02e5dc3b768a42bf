#pragma once

#include "foundation/hits/AttackSpec.h"
#include "character/modules/GroundFlagModule.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/time/WorldPauseController.h"
#include "states/shared/CombatStateOf.h"

#include "engine/core/Exceptions.h"
#include "character/utilities/CharacterUtil.h"

#include <any>
#include <memory>

namespace orvane {

// The finishing blow (id 68, animation 157) of kinds B and C. Faces the character that hit it last,
// runs at normal world speed on the fixed layer with a heavy gravity, and on its strike signal
// lunges at that character, turns toward it and hands it the blow (the hit definition the animation handed over);
// the partner's gauge gains the weapon's field 39. Without a character to strike (none hit it, or
// it is gone) the facing stays and the strike does nothing. A kind adds to the entry in BeforeBlow.
template <class KindBase>
class FinishingBlowStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr int BlowAnimation = 157;

    const std::shared_ptr<HitDefinition>& Definition() const { return definition_; }

protected:
    using typename KindBase::Modules;

    // What the kind does first on entry; nothing by default.
    virtual void BeforeBlow() {}

    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundFlagModule>(engine::Ref<MoverCore>(&this->Kind().Motor())));
    }
    void OnEnter() override {
        BeforeBlow();
        FaceAttacker();
        this->Play(BlowAnimation);
        savedLayer_ = this->BodyLayer();
        this->SetBodyLayer(this->FixedLayer());
        if (const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause()) pause->ResetSpeed();
    }
    void OnRelayEvent1(const std::any& payload) override {
        if (const auto* definition = std::any_cast<std::shared_ptr<HitDefinition>>(&payload)) definition_ = *definition;
    }
    void OnRelayTick1() override { Strike(); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, BlowAnimation)) this->Send(0);
    }
    void OnExit() override {
        this->SetBodyLayer(savedLayer_);
        if (target_) target_->Clear(this->Kind().gameObject());
        target_ = {};
    }

private:
    void FaceAttacker() const {
        const engine::Ref<CharacterBase> source = this->HitSource();
        if (!source) return;
        TransformUtil::SetRotation(this->Kind().transform(), this->FacingToward(source->transform()->position().x), true);
    }
    void Strike() {
        auto& owner = this->Kind();
        const engine::Ref<CharacterBase> source = this->HitSource();
        if (!source) return;
        FaceAttacker();
        this->Stop();
        const engine::Vector3 toward = (source->transform()->position() - owner.transform()->position()).normalized();
        this->Mover().SetVerticalVelocity(toward * owner.Params().FinisherLungeSpeed);
        target_ = source->HitLog();
        if (target_) this->TurnTowardAsync(*source);
        // Without the hit definition of its animation the blow has nothing to hit with. The power is
        // the stored attack value, without bonuses.
        if (target_ && definition_) {
            const std::shared_ptr<IIntRange>& strength = owner.Status().Strength;
            if (!strength) throw engine::NullReferenceException("The striking character has no attack value.");
            auto attack = std::make_shared<AttackSpec>(definition_, owner.Status().Calculator->WeaponKindValue(),
                                                       strength->CurrentValue(), static_cast<float>(owner.Params().Level),
                                                       engine::Ref<CharacterBase>(&owner), nullptr);
            target_->RecordHit(attack, owner.gameObject());
        }
        this->AddToPartnerGauge(this->WeaponField39());
    }

    std::shared_ptr<HitDefinition> definition_;
    engine::Ref<HitTargetLog> target_;
    int32_t savedLayer_ = 0;
};

}  // namespace orvane
