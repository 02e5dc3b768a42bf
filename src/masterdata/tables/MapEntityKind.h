#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The kind of a spawnable character (body rows, field 2); its member name is the prefab key.
enum class MapEntityKind : int32_t { Character = 0, Enemy = 1, Companion = 2, Boss = 3 };

inline constexpr std::array<std::string_view, 4> MapEntityKindNames{"Character", "Enemy", "Companion", "Boss"};

// The member name of the kind; the decimal text for a value without a member.
inline std::string MapEntityKindText(int32_t kind) {
    if (kind >= 0 && static_cast<std::size_t>(kind) < MapEntityKindNames.size())
        return std::string(MapEntityKindNames[static_cast<std::size_t>(kind)]);
    return std::to_string(kind);
}

}  // namespace orvane
