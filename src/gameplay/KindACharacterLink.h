#pragma once

#include "character/animation/CharacterAnimation.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/ActorView.h"
#include "gameplay/stats/CharacterParams.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class CharacterComponentBundle;
class IRangeFlags;
class RootMotionBridge;

// The actor view of a kind-A character: the parts its kind class reaches, on the character's
// object; its block is the character's CharacterParams (CharacterParams::FromComponentA).
class KindACharacterLink : public ActorView {
public:
    engine::Ref<CharacterAnimation> Animation;
    // The holder of the gate status: the character component whose stamina gates the costs.
    engine::Ref<CharacterComponent> GateHolder;
    engine::Ref<HitTargetLog> HitLog;
    // The holder of the mover: the character's component bundle, whose motor is its RootMotionBridge.
    std::shared_ptr<CharacterComponentBundle> MoverHolder;
    // The body's capsule, the transforms effects and sounds of the defence states play at, and the
    // stamina regeneration the costs stop.
    engine::Ref<engine::CapsuleCollider> BodyCollider;
    engine::Ref<engine::Transform> BodyRoot;
    engine::Ref<engine::Transform> EffectAnchor;
    engine::Ref<StateFlagTimer> StaminaRegen;
    // The flash the control switch shows, and the point it rises from.
    engine::Ref<engine::GameObject> SwitchFlashPrefab;
    engine::Ref<engine::Transform> SwitchFlashPoint;

    // The gate status (its depleted flag blocks); a null access without the holder or its stamina.
    IRangeFlags& GateStatus() const;
    // The mover; a null access without the holder or when its motor is no RootMotionBridge.
    RootMotionBridge& Mover() const;

    static void DescribeFields(engine::Fields<KindACharacterLink>& f) {
        f.Base<ActorView>()("Animation", &KindACharacterLink::Animation)(
            "GateHolder", &KindACharacterLink::GateHolder)("HitLog", &KindACharacterLink::HitLog);
        f("BodyCollider", &KindACharacterLink::BodyCollider)("BodyRoot", &KindACharacterLink::BodyRoot)(
            "EffectAnchor", &KindACharacterLink::EffectAnchor)("StaminaRegen", &KindACharacterLink::StaminaRegen);
        f("SwitchFlashPrefab", &KindACharacterLink::SwitchFlashPrefab)("SwitchFlashPoint",
                                                                       &KindACharacterLink::SwitchFlashPoint);
    }
};

}  // namespace orvane
