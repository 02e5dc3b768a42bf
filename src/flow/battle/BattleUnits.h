#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class AiNavigationController;
class CharacterBase;
class IIntRange;
class StatusSetup;

// What the battle components do to one unit, through its character component.
class BattleUnits {
public:
    // The body tag text that marks a battle's second unit.
    static constexpr const char* SecondUnitTag = "boss";
    // The tag of companion objects.
    static constexpr const char* CompanionTag = "Companion";

    // The unit's character component as the battle-capable kind; null (engine::NullReferenceException)
    // for a unit without one.
    static StatusSetup& Extended(const engine::Ref<CharacterBase>& unit);
    static AiNavigationController& Navigation(const engine::Ref<CharacterBase>& unit);
    // The unit's bounded status value (its hit points); null when it has none.
    static std::shared_ptr<IIntRange> Status(const engine::Ref<CharacterBase>& unit);
    // Whether the status gate of the unit's status value is set (blocked).
    static bool IsGated(const engine::Ref<CharacterBase>& unit);
    // The name text of the unit's character data.
    static std::string CharacterName(const engine::Ref<CharacterBase>& unit);
    // Whether the unit's body tag name holds SecondUnitTag.
    static bool HasSecondUnitTag(const engine::Ref<CharacterBase>& unit);
    // The activation operation of the unit's character component. It has no behaviour of its own
    // yet: a hook for the activation of a placed unit.
    static void Activate(const engine::Ref<CharacterBase>& unit, std::int32_t value);
    // Behaviour reloaded, collider enabled, the named layer set.
    static void Arm(const engine::Ref<CharacterBase>& unit);
    static void EnableCollider(const engine::Ref<CharacterBase>& unit);
};

}  // namespace orvane
