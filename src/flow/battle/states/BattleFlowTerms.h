#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

class BattleFlowController;
class CharacterBase;
class IFlowContext;

// What the battle flow's states do to the player and the units.
class BattleFlowTerms {
public:
    static constexpr std::int32_t PostureCommand = 9;
    static constexpr std::int32_t PostureStateA = 9;
    static constexpr std::int32_t PostureStateB = 10;
    static constexpr std::int32_t DownedState = 77;
    // The unit count of an entry that never shows the count window.
    static constexpr std::int32_t NoCountWindowUnits = 1221000;

    // Posture state 9 or 10.
    static bool IsIdle(const CharacterBase& character);
    // The zero move input.
    static void StopUnit(CharacterBase& character);
    // The AI of a computer-driven unit gives up control; others are left alone.
    static void StopAi(const engine::Ref<CharacterBase>& unit);
    // Locomotion cleared, hold set, AI stopped.
    static void HoldUnit(const engine::Ref<CharacterBase>& unit);
    // The status gate of the unit's HP (false without one).
    static bool IsGated(const engine::Ref<CharacterBase>& unit);
    // The unit's HP is at its minimum (false without one).
    static bool IsAtMinimum(const engine::Ref<CharacterBase>& unit);
    // The unit's current HP (0 without one).
    static std::int32_t Hp(const engine::Ref<CharacterBase>& unit);
    // A second unit that is alive, the no-intro flag clear and no quest running.
    static bool IsBossCase(IFlowContext& context);
    // Every registered unit and party member stopped (StopAi) or held (HoldUnit).
    static void StopAllAi(IFlowContext& context);
    static void HoldAll(IFlowContext& context);
    // The player's controller picks its nearest target again.
    static void ReselectTarget(IFlowContext& context);
    // Enables every collider of the current area's zones.
    static void EnableAreaBarriers();
};

}  // namespace orvane
