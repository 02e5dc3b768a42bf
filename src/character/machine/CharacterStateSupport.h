#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/IHitTarget.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

class ActorView;
class CharacterBase;
class StatusSetup;

// The shared operations of the action-state base that do not depend on the owner's kind.
class CharacterStateSupport {
public:
    // cos(pi/4) as a float.
    static constexpr float FrontThreshold = 0.70710677f;
    // The character kinds some states treat alike (the get-up outline of kinds 9 to 21).
    static constexpr std::array<int32_t, 13> SharedKindTable{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    static constexpr bool IsSharedKind(int32_t kind) {
        for (const int32_t shared : SharedKindTable)
            if (shared == kind) return true;
        return false;
    }

    // The parameter component of the character (its bundle's component); a null access without it.
    static StatusSetup& Parameters(const CharacterBase& owner);
    // The actor view on the character's object (its sound player and highlight); a null access
    // without one.
    static ActorView& View(const CharacterBase& owner);

    // s = -(d.x * f.x + d.z * f.z) of the horizontal direction d from the owner to the point and the
    // owner's forward f; the point counts as in front unless s is above the threshold (within 45
    // degrees of straight behind for the default threshold). The same position counts as in front.
    static float BehindScore(const CharacterBase& owner, const engine::Vector3& point);
    static bool IsPointFromFront(const CharacterBase& owner, const engine::Vector3& point, float threshold);
    // The attacker's position; a destroyed attacker counts as in front (no direction).
    static bool IsHitFromFront(const CharacterBase& owner, const AttackSpec& hit);
    // False for a missing hit object or when its game object is gone.
    static bool IsHitObjectFromFront(const CharacterBase& owner, IHitTarget* hitObject, float threshold);

    // Turns the owner toward the target's flattened direction (a look rotation, the body not put to
    // sleep); nothing when the two stand on the same vertical line. The turn is done at once: the
    // callers do not wait for it.
    static void TurnTowardAsync(CharacterBase& owner, const CharacterBase& target);

    // Starts the owner's directional effect (after 200 ms of game time) turned towards the source.
    static void PlayDirectionalEffect(CharacterBase& owner, const engine::Component& source);

    // Character sounds by the BodyData row of the body id (its sound set is the name suffix); false
    // or nothing when the row is missing or nothing plays. The volume percent below 0 keeps a
    // sound's own volume, a ratio of 1 adds none.
    static bool PlayCharacterSound(CharacterBase& owner, int64_t bodyId, std::string_view part1, std::string_view part2,
                                   int32_t volumePercent, float ratio);
    static bool PlayCharacterSoundKey(CharacterBase& owner, int64_t bodyId, std::string_view key,
                                      int32_t volumePercent, float ratio);
    // From a random start, each key once in turn until one plays.
    static void PlayRandomCharacterSound(CharacterBase& owner, int64_t bodyId, std::span<const std::string> keys);
    // The value cue {volume percent, ratio, kind}: the kind's voice key, or a random key of its set.
    static void PlaySoundCue(CharacterBase& owner, const EventRecordD& cue);
    // The sound cue: the named sound (category 0 counts as 2) or, without a name, the hit sound of
    // its category for the owner's asset variant kind, at the owner's position plus the cue's offset
    // with the cue's volume and ratio. A missing sound is a warning that names the caller.
    static void PlayCueSound(const CharacterBase& owner, const EventRecordC& cue, std::string_view caller);

    // The killing-blow bookkeeping of a hit on the owner: false (nothing happens) unless the owner's
    // life is depleted. Then a player-side attacker's switch value falls by the owner's impact
    // (less the wear and the item bonuses), sendReaction is given 73 (front) or 75 (back), and a live
    // attacker's reward range gets its reward amount.
    static bool ApplyDamage(CharacterBase& owner, const AttackSpec& hit, const std::function<void(int32_t)>& sendReaction);
};

}  // namespace orvane
