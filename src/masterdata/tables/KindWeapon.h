#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/KindWeapon_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

using masterdata::AssetVariantKind;

// The display name and hit variant of a weapon kind within a weapon group (key: Id).
class KindWeapon final : public TableRow<masterdata::KindWeapon, masterdata::KindWeaponList, int32_t> {
public:
    static constexpr std::string_view TableName = "KindWeapon";
    using TableRow::TableRow;

    // The first row in table order with the kind and group; the empty row when none.
    static KindWeapon Of(const std::vector<KindWeapon>& rows, int32_t weaponKind, int32_t weaponGroup);
    // The hit variant of a weapon of the kind and group: the first row of the group with the kind.
    // No row of the group logs an error with the group number, none of it with the kind one with the
    // kind's name (EnumNameWeaponKind); both give 0.
    static AssetVariantKind HitVariantOf(const std::vector<KindWeapon>& rows, int32_t weaponKind,
                                         int32_t weaponGroup);
    // The text key of the kind's display name; empty when no row matches.
    static std::string_view NameKeyOf(const std::vector<KindWeapon>& rows, int32_t weaponKind, int32_t weaponGroup) {
        return Text(Of(rows, weaponKind, weaponGroup)->NameKey());
    }
};

using KindWeaponList = TableList<KindWeapon>;

}  // namespace orvane
