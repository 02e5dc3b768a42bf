#pragma once

#include "character/animation/CharacterAnimation.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "gameplay/ActorView.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The actor view of a kind-C character: the parts its kind class and its action states reach, on
// the character's object; its block is the character's CharacterParams (CharacterParams::FromComponentB).
class KindCCharacterLink : public ActorView {
public:
    engine::Ref<CharacterAnimation> Animation;
    // The status component: stamina, health, attack value, down gauge and timed effects.
    engine::Ref<StatusSetup> Status;
    engine::Ref<HitTargetLog> HitLog;
    engine::Ref<RootMotionBridge> Motor;
    engine::Ref<StateFlagTimer> StaminaRegen;
    // The part whose world rotation stays put when the body turns round.
    engine::Ref<engine::Transform> FixedFacingPart;
    // The flash the switch-in spawns, and where.
    engine::Ref<engine::GameObject> FlashPrefab;
    engine::Ref<engine::Transform> FlashPoint;
    // The auxiliary slot; no kind-C state reads it.
    engine::Ref<engine::Object> Auxiliary;

    static void DescribeFields(engine::Fields<KindCCharacterLink>& f) {
        f.Base<ActorView>()("Animation", &KindCCharacterLink::Animation)(
            "Status", &KindCCharacterLink::Status)("HitLog", &KindCCharacterLink::HitLog)(
            "Motor", &KindCCharacterLink::Motor)("StaminaRegen", &KindCCharacterLink::StaminaRegen)(
            "FixedFacingPart", &KindCCharacterLink::FixedFacingPart)("FlashPrefab", &KindCCharacterLink::FlashPrefab)(
            "FlashPoint", &KindCCharacterLink::FlashPoint)("Auxiliary", &KindCCharacterLink::Auxiliary);
    }
};

}  // namespace orvane
