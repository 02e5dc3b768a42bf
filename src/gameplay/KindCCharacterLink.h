#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "gameplay/CharacterParams.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The parts of a kind-C character that its kind class and its action states reach, on the
// character's object.
class KindCCharacterLink : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterAnimation> Animation;
    engine::Ref<CharacterParams> Parameters;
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
        f("Animation", &KindCCharacterLink::Animation)("Parameters", &KindCCharacterLink::Parameters)(
            "Status", &KindCCharacterLink::Status)("HitLog", &KindCCharacterLink::HitLog)(
            "Motor", &KindCCharacterLink::Motor)("StaminaRegen", &KindCCharacterLink::StaminaRegen)(
            "FixedFacingPart", &KindCCharacterLink::FixedFacingPart)("FlashPrefab", &KindCCharacterLink::FlashPrefab)(
            "FlashPoint", &KindCCharacterLink::FlashPoint)("Auxiliary", &KindCCharacterLink::Auxiliary);
    }
};

}  // namespace orvane
