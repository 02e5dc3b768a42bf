#pragma once

#include "foundation/hits/CharacterExtraData.h"
#include "presentation/animation/AnimStateInfoExt.h"
#include "gameplay/GameLayers.h"
#include "character/modules/GroundLockModule.h"
#include "character/player/PlayerController.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/LinkGauge.h"
#include "motor/RigidMoverBody.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "character/utilities/CharacterUtil.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The combat and control-switch states that kinds B and C share are templates over the kind's state
// base (KindBStateOf<Id>, KindCStateOf<Id>). A kind base gives: Kind() (the owner), Send(event),
// Play(index) (default transition), Stop(), IsAnimation/IsFinished(info, index), CurrentAnimation(),
// Exhausted(), HealthDepleted(), FacingPositiveX(), StartRegeneration(), Regen() (the stamina
// regeneration or null), Mover() (the motor's rigid-body mover), Resolve(attack) (the kind's common
// hit resolution) and EffectPosition() (where the character's hit effects appear).
//
// CombatStateOf adds the reads of the last hit, the body layer, the partner's gauge, slot sounds and
// the scene's player controller.
template <class KindBase>
class CombatStateOf : public KindBase {
protected:
    using Base = KindBase;
    using Base::Kind;

    // The character that hit this one last; none before the first hit or once it is gone.
    engine::Ref<CharacterBase> HitSource() const {
        const CharacterExtraData* hit = Kind().ExtraData().get();
        return hit ? hit->LastAttacker : engine::Ref<CharacterBase>();
    }
    // Yaw 270 while the character stands further along +x than x, else 90.
    engine::Quaternion FacingToward(float x) const {
        return engine::Quaternion::Euler(0.0f, Kind().transform()->position().x > x ? 270.0f : 90.0f, 0.0f);
    }
    bool IsPlayerSide() const { return Kind().CompareTag(CharacterBase::kPlayerSideTag); }

    // The layer of the object that carries the character's ground effects (its body).
    int32_t BodyLayer() const { return Kind().GroundEffects().gameObject()->layer(); }
    void SetBodyLayer(int32_t layer) const { Kind().GroundEffects().gameObject()->set_layer(layer); }
    // The layer the finishing blow and the stagger put the body on.
    static int32_t FixedLayer() { return GameLayers::SpecialMove(); }

    // Adds the amount to the partner's link gauge (nothing without a partner or a gauge).
    void AddToPartnerGauge(int32_t amount) const { LinkGauge::AddToPartner(Kind(), amount); }
    // The owner's weapon row; an empty row reads 0 for every field.
    int32_t WeaponField38() const {
        const WeaponData& row = Kind().Params().WeaponRow;
        return row ? row->ActionGainA() : 0;
    }
    int32_t WeaponField39() const {
        const WeaponData& row = Kind().Params().WeaponRow;
        return row ? row->ActionGainB() : 0;
    }

    // Plays the sound of the asset slot at the character (nothing without the manager or a sound).
    template <class Getter>
    void PlaySlotSound(Getter slot) const {
        if (!AssetManager::HasInstance()) return;
        if (const AssetManager::SoundRef sound = (AssetManager::Instance().get()->*slot)())
            sound->Play(Kind().transformPtr());
    }

    // The player controller the scene's named-object registry holds under its name; none without one.
    static engine::Ref<PlayerController> FindPlayerController() {
        const auto directory = GlobalGameState::SceneObjects();
        if (!directory || !directory->Registry) return {};
        return directory->Registry->TryGetObject(PlayerController::ObjectName).template As<PlayerController>();
    }

    // Sends the event with retransition allowed for the call.
    void SendAgain(int32_t event) {
        auto& machine = this->Machine();
        machine.SetAllowRetransition(true);
        this->Send(event);
        machine.SetAllowRetransition(false);
    }

    // The re-entry guard: a state entered again while its own animation is still current skips the
    // finished info of the earlier play until the animation has started over. False while it skips.
    static bool PastLateEntry(bool& lateEntry, const engine::AnimatorStateInfo& info) {
        if (!lateEntry) return true;
        if (info.normalizedTime() < 1.0f) lateEntry = false;
        return false;
    }
    // Ground snapping back on and the held direction back into the motor.
    void ResumeHeldInput(const engine::Vector2& input) const {
        this->Mover().EnableGroundSnapping();
        Kind().Motor().SetMoveInput(engine::Vector3(input.x, 0.0f, input.y));
    }
    // Command 22 is dropped while the timed effects hold the single key -1.
    bool DropsCommand22(int32_t command) const {
        if (command != 22) return false;
        const engine::Ref<TimedEffectRegistry>& effects = Kind().Status().TimedEffects;
        return effects && effects->HasSingleKeyMinusOne();
    }

    static float FrameTime() { return engine::Time::deltaTime(); }
    static float YawOf(const engine::Quaternion& rotation) { return rotation.eulerAngles().y; }
    // The mirrored continuation of a reversed animation: offset (1 - t) x length.
    static float MirroredOffset(const engine::AnimatorStateInfo& info, bool clampToOne) {
        float t = info.normalizedTime();
        if (clampToOne && t > 1.0f) t = 1.0f;
        return (1.0f - t) * info.length();
    }
    // Index b while facing +x, else a.
    int Side(int a, int b) const { return this->FacingPositiveX() ? b : a; }
    // Index b while the rigid body faces +x, else a.
    int BodySide(int a, int b) const {
        return CharacterUtil::IsFacingPositiveX(YawOf(Kind().GetCachedComponent()->rotation())) ? b : a;
    }
    // The info shows index a or b.
    static bool IsEither(const engine::AnimatorStateInfo& info, int a, int b) {
        return Base::IsAnimation(info, a) || Base::IsAnimation(info, b);
    }
};

// A combat state held in place while grounded (its one module).
template <class KindBase>
class GroundLockedStateOf : public CombatStateOf<KindBase> {
protected:
    using typename KindBase::Modules;

    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&this->Kind().Motor())));
    }
};

}  // namespace orvane
