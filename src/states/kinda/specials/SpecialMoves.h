#pragma once

#include "foundation/hits/AttackSpec.h"
#include "character/modules/IStateModule.h"
#include "states/kinda/KindACharacter.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterAnimation;
class CharacterParams;
class CharacterVisuals;
class HitDefinition;
class PooledEffect;
class RigidMoverBody;
class RootMotionBridge;

// What the special moves (states 26 to 28) and the specials (state 29) of the kind-A characters
// share: the owner's parts they reach, the body layer switch, the dash and the leaps, the turn toward
// the player unit, the end test, the trail effects and the attack records of the boxes and shots they
// build themselves. A missing part is a null access.
class SpecialMoves {
public:
    using Modules = std::vector<std::unique_ptr<IStateModule>>;

    // Animation entries: the state-26 move, the state-27 moves and kind 11's follow-up, kind 13's shots.
    static constexpr int MoveEntry = 159;
    static constexpr int SecondEntry = 160;
    static constexpr int ShotEntry = 61;
    // The specials: the common entry and the launch of kind 19 (its chase plays ShotEntry).
    static constexpr int SpecialEntry = 64;
    static constexpr int LaunchEntry = 161;

    static const std::string& EntryName(int entry);

    static CharacterParams& Params(const KindACharacter& owner);
    static RootMotionBridge& Mover(const KindACharacter& owner);
    static engine::Ref<MoverCore> MoverRef(const KindACharacter& owner);
    static RigidMoverBody& Body(const KindACharacter& owner);
    static CharacterAnimation& Animation(const KindACharacter& owner);
    static CharacterVisuals& Visuals(const KindACharacter& owner);
    // The object of the owner's body component (CharacterBody), on the owner or a child.
    static engine::GameObject& BodyObject(const KindACharacter& owner);

    // Puts the body object on GameLayers::SpecialMoveLayer (looked up by name each time); the layer
    // it had before.
    static int32_t SwitchBodyLayer(const KindACharacter& owner);
    static void RestoreBodyLayer(const KindACharacter& owner, int32_t savedLayer);

    // Cross-fade to the entry with the wrapper's default transition.
    static void CrossFade(const KindACharacter& owner, int entry);
    // The end test: finished (normalized time >= 1) under the entry's name.
    static bool FinishedAs(const engine::AnimatorStateInfo& info, int entry);

    // No desired velocity; the body's vertical speed replaced by (DashSpeed x forward.x, 0, 0).
    static void Dash(const KindACharacter& owner);
    // The body's vertical speed replaced by velocity, then ground snapping off for seconds.
    static void Leap(const KindACharacter& owner, const engine::Vector3& velocity, float ungroundSeconds);

    // The battle's player unit's transform and position; a null access without battle or unit.
    static engine::Transform& PlayerUnitTransform();
    static engine::Vector3 PlayerUnitPosition();
    // Yaw 90 toward a greater x, 270 toward a smaller one, unchanged when level (through the rigid
    // body, with sleep).
    static void FaceTowards(const KindACharacter& owner, const engine::Vector3& target);

    // Source 0 of the effect's parent constraint becomes (parent, weight 1); a null access when the
    // effect has no constraint.
    static void Follow(PooledEffect& effect, const engine::Ref<engine::Transform>& parent);
    // The owner's first attach transform (CharacterVisuals::GetAttachTransforms).
    static engine::Ref<engine::Transform> FirstAttachTransform(const KindACharacter& owner);
    // Spawns the pooled effect at the origin, turned 90 degrees about y, and makes it follow the
    // ancestor levelsUp above the owner's first attach transform. Nothing when the pool has no free
    // or known effect of the name; a null access when a spawned effect has no constraint.
    static engine::Ref<PooledEffect> SpawnTrail(const KindACharacter& owner, const std::string& name, int levelsUp);

    // The attack record of a definition the move builds itself: the owner's attack kind and power,
    // its level, no effect list.
    static std::shared_ptr<AttackSpec> MakeAttack(const KindACharacter& owner, std::shared_ptr<HitDefinition> definition);

    // Module sets of the moves, in array order.
    // A: root motion, the attack module of the entry, the pressing gravity.
    static void AddSetA(KindACharacter& owner, int entry, Modules& modules);
    // B: root motion, the attack module of the entry with its effect cues left to the state.
    static void AddSetB(KindACharacter& owner, int entry, Modules& modules);
    // C: root motion, the attack module of the entry.
    static void AddSetC(KindACharacter& owner, int entry, Modules& modules);
    // D: root motion, the attack module of the entry, move input, the pressing gravity.
    static void AddSetD(KindACharacter& owner, int entry, Modules& modules);
    // The specials: command forwarding to the state's machine (none without one), the special gauge
    // cost of the player-tagged character, root motion, the attack module of the entry, move input, the
    // pressing gravity.
    static void AddSpecialSet(KindACharacter& owner, int entry, CharacterState<KindACharacter>::MachineType* forwardTo,
                              Modules& modules);
};

}  // namespace orvane
