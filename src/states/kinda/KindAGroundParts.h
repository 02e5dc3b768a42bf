#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindACharacter.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// What the kind-A ground, jump and short-action states read and do on their owner. A missing
// animation, parameter record, mover or stamina is a null access; a character without a stamina
// timer or without visuals skips what would use them.
struct KindAGroundParts {
    // Animation indices of the idle by facing (the ground table's and the per-kind table's).
    static constexpr int32_t IdleNegativeX = 0;
    static constexpr int32_t IdlePositiveX = 1;
    static constexpr int32_t MainIdleNegativeX = 24;
    static constexpr int32_t MainIdlePositiveX = 25;
    static constexpr int32_t RestPose = 22;

    static CharacterParams& Params(const KindACharacter& owner);
    static RootMotionBridge& Mover(const KindACharacter& owner);
    static CharacterAnimation& Animation(const KindACharacter& owner);
    static StatusSetup& Status(const KindACharacter& owner) { return owner.Parameters(); }

    // The stamina's exhausted flag (its depleted test).
    static bool Exhausted(const KindACharacter& owner);
    // The stamina timer on the character's object, or none.
    static engine::Ref<StateFlagTimer> Regen(const KindACharacter& owner);
    // The first regeneration rate of the settings for the active body's character, else the second
    // (1 without a settings asset).
    static float RegenRate(const KindACharacter& owner);
    static void StartRegeneration(const KindACharacter& owner);
    static void StopRegeneration(const KindACharacter& owner);
    static void TriggerRegeneration(const KindACharacter& owner);

    // Engine vector equality with zero.
    static bool IsZero(const engine::Vector2& v) { return v.sqrMagnitude() < 9.9999994e-11f; }
    static bool IsZero(const engine::Vector3& v) { return v.sqrMagnitude() < 9.9999994e-11f; }

    static float Yaw(const KindACharacter& owner);
    static bool FacingPositiveX(const KindACharacter& owner);
    static bool IsPlayerSide(const KindACharacter& owner);
    // Cross-fades to positive when the owner faces +x, else to negative.
    static void PlayIdleByFacing(const KindACharacter& owner, int32_t negative, int32_t positive, float transition);

    // The local x scale of the first child of the mover's model; 1 when the mover has no model,
    // the model no child, or the scale is 0 (a division by it would make the speed infinite).
    static float ModelScale(const KindACharacter& owner);
    // The speed modifier of the status registry.
    static float SpeedFactor();

    // The variant parts of the visuals, in order; nothing without visuals.
    static void SetVariantParts(const KindACharacter& owner, std::initializer_list<std::pair<int32_t, bool>> parts);

    // The animator's layer-0 state is the animation of the index.
    static bool CurrentIs(const KindACharacter& owner, int32_t index);
    static bool Is(const engine::AnimatorStateInfo& info, int32_t index);
    // Finished (normalized time 1 or more) and the animation of the index.
    static bool Finished(const engine::AnimatorStateInfo& info, int32_t index);

    // True when c is 17 or 20 while the animation of the index is the layer-0 state and has finished
    // (the command that would restart a finished attack is dropped).
    static bool DropsAfterFinished(const KindACharacter& owner, int32_t command, int32_t index);
    // Input (x, y) times the factors along world x and z, divided by the model scale and times the
    // speed factor, in that order.
    static engine::Vector3 ScaledVelocity(const KindACharacter& owner, const engine::Vector2& input, float factorX,
                                          float factorZ);

    // The footstep of the character's ground effects.
    static void Footstep(const KindACharacter& owner);
    // The motor's input: (x, 0, z) of the vector's x and y times the factor.
    static void SetPlanarInput(const KindACharacter& owner, const engine::Vector2& input, float factor);

    // Ends the motor's hold and stops its input, as the landings do.
    static void StopForLanding(const KindACharacter& owner);
    // The name of the animation of the index (the hit modules' state names).
    static std::vector<std::string> AnimationName(int32_t index);

    // The battle context's interaction lock (its battle-running flag); no battle context, no lock.
    static bool InteractionLock();
    // The owner's timed-effect registry holds the single entry of key -1; false without a registry.
    static bool HasSingleKeyMinusOne(const KindACharacter& owner);

    // The world's speed and running flag (speed 1 and running without a pause controller).
    static float WorldSpeed();
    static bool WorldRunning();

    // The mover's model velocity (zero without a model).
    static engine::Vector3 ModelVelocity(const KindACharacter& owner);
    // The rigid body's velocity; a null access without a rigid body.
    static engine::Vector3 BodyVelocity(KindACharacter& owner);
};

}  // namespace orvane
