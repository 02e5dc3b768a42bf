#pragma once

#include "foundation/character/CharacterBase.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "task/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// The hit feedback routines of characters with a state machine: the model shake and the hit stop.
class FsmCharacterRoutines {
public:
    using EffectList = std::vector<engine::Ref<PooledEffect>>;
    // A character's effect lists held by running hit stops.
    using HeldEffectLists = std::vector<std::shared_ptr<EffectList>>;

    // Shakes both characters' model transforms for frames x 1/60 s, decaying with the elapsed time,
    // then puts them back at local position zero.
    static engine::Coroutine ModelShake(int32_t frames, engine::Ref<CharacterBase> first,
                                        engine::Ref<CharacterBase> second, float amplitude, float minimumAmplitude);

    // After one 16 ms wait, freezes up to two characters and pauses the effects for frames x 1/60 s
    // (whole milliseconds), then releases them. Ends when `self` is destroyed; whatever it froze
    // or paused is released then too.
    static task::Task<void> HitStop(engine::Ref<CharacterBase> self, std::shared_ptr<HeldEffectLists> held,
                                    EffectList effects, engine::Ref<CharacterBase> first,
                                    engine::Ref<CharacterBase> second, int32_t frames);

    // The delayed damage step of a state: the attack's amount, rounded (halves to even), comes off
    // the owner's status value; then applyDamage runs with the machine's switch set around the call.
    static void DelayedDamage(CharacterBase& owner, const std::shared_ptr<AttackSpec>& attack, bool& machineSwitch,
                              const std::function<void(const std::shared_ptr<AttackSpec>&)>& applyDamage);

    // The turn effect: after 200 ms of game time, spawns the effect of the owner's weapon kind on the
    // owner, turned by -angle degrees about the vertical. Ends quietly when the owner is gone by then.
    static task::Task<void> DelayedDirectionEffect(engine::Ref<CharacterBase> owner, float angle);

    // The end of the timed status effect a hit inflicts: hides its effect and removes the single
    // effect (0, 8) from the hit character's registry.
    static void CompleteTimedEffect(const engine::Ref<PooledEffect>& effect, const engine::Ref<CharacterBase>& hit);

    // The special-skill play record, called with the character's state updates: on entering one of
    // the special-skill states (22 to 25, 29) as a player-side character it counts one use of the
    // weapon's special skill, once until state 9 comes. Returns the current state id.
    static std::function<int32_t()> SpecialSkillRecord(engine::Ref<CharacterBase> character);

    // The freeze time of a hit stop in whole milliseconds (16 for one frame, 50 for three).
    static int32_t HitStopMilliseconds(int32_t frames);

    // Fills the parts of the character's component bundle that are not set (a new bundle when it has
    // none) from the character's own components: the parameter component given, the motor on its
    // object, the model's animator in its children, its own transform as the reference transform and
    // the parameter block on its object. Parts set beforehand are kept; the overhead anchor is left
    // as it is (a character may have none).
    static void FillComponentBundle(CharacterBase& character, const engine::Ref<CharacterComponent>& component);

    // The value with its magnitude limited to [minimum, maximum], keeping its sign; 0 gives -minimum.
    static float ClampMagnitude(float value, float minimum, float maximum);
    // The shake of two transforms: each step draws two points of the unit circle, scales them by the
    // amplitude over the elapsed time, limits each component with ClampMagnitude and writes them
    // into the transforms' local x and y while they exist. After `frames` x 1/60 s (the step that
    // reaches it included) both are put back at local zero.
    static engine::Coroutine TransformShake(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b,
                                            float amplitude, float minimum, int32_t frames);
    // Where the fall recovery puts a character that fell below y = -10 from the position: the ground
    // under (x, 0, z) (also while a script plays), else the ground at the depth of the scene's start
    // marker (or of the area's spawn point with the smallest z), else (x, 0, z) at that depth; with
    // neither marker nor spawn points, (x, 0, z).
    static engine::Vector3 FallRecoveryTarget(const engine::Vector3& position);
};

}  // namespace orvane
