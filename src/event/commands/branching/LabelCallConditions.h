/*
 * Defines the test modes of the conditional label commands and, through ScriptEnum
 * specialisations, the names that go with their values. A command that reads one of these enums
 * with NextEnum or EnumAt needs the matching specialisation declared before that use, which is why
 * it includes this header.
 */
#pragma once

#include "foundation/scripting/IEventValueService.h"
#include "event/ScriptEnum.h"
#include "masterdata/tables/MapEntityKind.h"

#include <array>
#include <cstdint>

namespace orvane {

// How a conditional label call compares a held item count; any other code never matches.
enum class ItemCountComparison : std::int32_t { Equal = 0, AtLeast = 1, AtMost = 2 };

// What IfPlayerBody asks about the player's body.
enum class PlayerBodyTest : std::int32_t { BodyValue = 0, BodyId = 1, BodyKind = 2 };

// What IfIdState asks of the game state's id collection; any other mode never matches.
enum class IdTestMode : std::int32_t { NotRegistered = 0, Registered = 1, Held = 2, HeldAnywhere = 3 };

template <>
struct ScriptEnum<IEventValueService::CountComparison> {
    static constexpr std::array<ScriptEnumMember<IEventValueService::CountComparison>, 3> Members{{
        {"Equal", IEventValueService::Equal},
        {"AtLeast", IEventValueService::AtLeast},
        {"AtMost", IEventValueService::AtMost},
    }};
};

// IfItemCount casts the value to its number before calling CompareHeld, so AtLeast arrives there
// as 1; renumbering the enum would change the comparison asked for.
template <>
struct ScriptEnum<ItemCountComparison> {
    static constexpr std::array<ScriptEnumMember<ItemCountComparison>, 3> Members{{
        {"Equal", ItemCountComparison::Equal},
        {"AtLeast", ItemCountComparison::AtLeast},
        {"AtMost", ItemCountComparison::AtMost},
    }};
};

template <>
struct ScriptEnum<PlayerBodyTest> {
    // The array size is written by hand: a new test needs both a row and a higher count, since an
    // extra row alone does not compile.
    static constexpr std::array<ScriptEnumMember<PlayerBodyTest>, 3> Members{{
        {"BodyValue", PlayerBodyTest::BodyValue},
        {"BodyId", PlayerBodyTest::BodyId},
        {"BodyKind", PlayerBodyTest::BodyKind},
    }};
};

template <>
struct ScriptEnum<IdTestMode> {
    static constexpr std::array<ScriptEnumMember<IdTestMode>, 4> Members{{
        {"NotRegistered", IdTestMode::NotRegistered},
        {"Registered", IdTestMode::Registered},
        {"Held", IdTestMode::Held},
        {"HeldAnywhere", IdTestMode::HeldAnywhere},
    }};
};

// IfPlayerBody uses these names for its BodyKind test and passes the kind on as a number.
template <>
struct ScriptEnum<MapEntityKind> {
    static constexpr std::array<ScriptEnumMember<MapEntityKind>, 4> Members{{
        {"Character", MapEntityKind::Character},
        {"Enemy", MapEntityKind::Enemy},
        {"Companion", MapEntityKind::Companion},
        {"Boss", MapEntityKind::Boss},
    }};
};

}  // namespace orvane
