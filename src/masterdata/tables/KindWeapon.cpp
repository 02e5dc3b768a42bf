/*
 * Finds the row of a weapon kind and group by linear scan, in two ways: Of stays silent on a miss,
 * while HitVariantOf logs which part of the pair was missing.
 */
#include "masterdata/tables/KindWeapon.h"

#include <string>

#include "engine/core/Debug.h"
#include "masterdata/tables/WeaponKind.h"

namespace orvane {

KindWeapon KindWeapon::Of(const std::vector<KindWeapon>& rows, int32_t weaponKind, int32_t weaponGroup) {
    for (const auto& row : rows)
        if (row->WeaponKind() == weaponKind && row->WeaponGroup() == weaponGroup) return row;
    return {};
}

AssetVariantKind KindWeapon::HitVariantOf(const std::vector<KindWeapon>& rows, int32_t weaponKind,
                                          int32_t weaponGroup) {
    // Remembers that the group occurred at all, so that after the loop an unknown group can be
    // told from a known group lacking this kind.
    bool groupFound = false;
    for (const auto& row : rows) {
        if (row->WeaponGroup() != weaponGroup) continue;
        groupFound = true;
        if (row->WeaponKind() == weaponKind) return row->HitVariant();
    }
    if (!groupFound)
        engine::Debug::LogError("KindWeapon: no row for weapon group " + std::to_string(weaponGroup));
    else
        engine::Debug::LogError("KindWeapon: no row for weapon kind " + EnumNameWeaponKind(static_cast<WeaponKind>(weaponKind)));
    return AssetVariantKind::None;
}

}  // namespace orvane
