#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace orvane {

// The game values that scripts name (their names are the member names). A value bound in the
// context's Bindings is read and written through its accessors.
enum class ScriptValueKey : std::int32_t {
    None = 0,
    Money = 1,
    DayNumber = 2,
    PhaseCount = 3,
    ProgressStage = 4,
    MilestoneLevel = 5,
    PlayTime = 6,
};

template <>
struct ScriptEnum<ScriptValueKey> {
    static constexpr std::array<ScriptEnumMember<ScriptValueKey>, 7> Members{{
        {"None", ScriptValueKey::None},
        {"Money", ScriptValueKey::Money},
        {"DayNumber", ScriptValueKey::DayNumber},
        {"PhaseCount", ScriptValueKey::PhaseCount},
        {"ProgressStage", ScriptValueKey::ProgressStage},
        {"MilestoneLevel", ScriptValueKey::MilestoneLevel},
        {"PlayTime", ScriptValueKey::PlayTime},
    }};
};

// The read-only marker of a key: such a value is bound with a getter only.
template <ScriptValueKey Key>
struct ReadOnlyValueAttribute : std::false_type {};
template <>
struct ReadOnlyValueAttribute<ScriptValueKey::MilestoneLevel> : std::true_type {};
template <>
struct ReadOnlyValueAttribute<ScriptValueKey::PlayTime> : std::true_type {};

}  // namespace orvane
