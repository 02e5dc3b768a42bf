#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The kind of a weapon (WeaponData field 2, KindWeapon field 1). Stored values outside these are kept.
enum class WeaponKind : int32_t { None = 0, Sword = 1, Spear = 2, Axe = 3 };

// The enumerator's name; the decimal value for a value without one.
inline std::string EnumNameWeaponKind(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::None: return "None";
        case WeaponKind::Sword: return "Sword";
        case WeaponKind::Spear: return "Spear";
        case WeaponKind::Axe: return "Axe";
    }
    return std::to_string(static_cast<int32_t>(kind));
}

}  // namespace orvane
