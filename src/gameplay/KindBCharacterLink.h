#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/animation/GroundSurfaceEffects.h"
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

#include <memory>

namespace orvane {

class IRangeFlags;

// The actor view of a kind-B character: the parts its kind class and its states reach, on the
// character's object; its block is the character's CharacterParams (CharacterParams::FromComponentB).
class KindBCharacterLink : public ActorView {
public:
    engine::Ref<CharacterAnimation> Animation;
    // The character's status component: health, stamina, attack value, body gauge, timed effects.
    engine::Ref<StatusSetup> Status;
    // The movement driver; its turn-blocked flag is AllowRotation.
    engine::Ref<RootMotionBridge> Motor;
    // The stamina regeneration; none on a character that does not regenerate.
    engine::Ref<StateFlagTimer> StaminaRegen;
    // Footsteps and landing sounds (the model's animation-event hub).
    engine::Ref<GroundSurfaceEffects> GroundEffects;
    // The part that keeps a fixed yaw while the body turns round.
    engine::Ref<engine::Transform> FixedFacingPart;
    // Where effects attached to the character are placed.
    engine::Ref<engine::Transform> EffectAnchor;
    // The flash shown at FlashPoint by the control switch.
    engine::Ref<engine::GameObject> FlashPrefab;
    engine::Ref<engine::Transform> FlashPoint;
    // The auxiliary object the framework's accessor hands out.
    engine::Ref<engine::Object> Auxiliary;

    // Flag query 4 of the stamina (true = exhausted), of the health (true = depleted); a null access
    // without the status or when the value has no flags.
    IRangeFlags& StaminaGate() const;
    IRangeFlags& Health() const;

    // The flags of a value, looked up once per value object (held, so that its address is not
    // taken by another object meanwhile).
    struct FlagsCache {
        std::shared_ptr<const void> value;
        IRangeFlags* flags = nullptr;
    };

    static void DescribeFields(engine::Fields<KindBCharacterLink>& f) {
        f.Base<ActorView>()("Animation", &KindBCharacterLink::Animation)(
            "Status", &KindBCharacterLink::Status)("Motor", &KindBCharacterLink::Motor)(
            "StaminaRegen", &KindBCharacterLink::StaminaRegen)(
            "GroundEffects", &KindBCharacterLink::GroundEffects)("FixedFacingPart", &KindBCharacterLink::FixedFacingPart)(
            "EffectAnchor", &KindBCharacterLink::EffectAnchor)("FlashPrefab", &KindBCharacterLink::FlashPrefab)(
            "FlashPoint", &KindBCharacterLink::FlashPoint);
    }

private:
    mutable FlagsCache staminaFlags_;
    mutable FlagsCache healthFlags_;
};

}  // namespace orvane
