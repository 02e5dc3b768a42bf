/*
 * Serves master-data rows to other systems: the list lookups filter a table through RowsWhere,
 * while GetBodyData fetches one row by key. They are static and need the master data host, not a
 * live component; Awake publishes the component for those who need its map lookup or effect
 * tables.
 */
#include "gameplay/BattleTableLookup.h"

#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

// Callers name Key explicitly so that their captureless lambda converts to the function pointer;
// deduction would not do that. A missing host and a missing table both give an empty vector.
template <class Row, class Key>
std::vector<Row> RowsWhere(Key id, Key (*field)(const Row&)) {
    if (!MasterDataHost::HasInstance()) return {};
    std::optional<std::vector<Row>> rows =
        MasterDataHost::Instance()->FindAll<Row>([id, field](const Row& row) { return field(row) == id; });
    return rows ? std::move(*rows) : std::vector<Row>{};
}

}  // namespace

void BattleTableLookup::Awake() {
    GlobalGameState::SetBattleTables(engine::Ref<BattleTableLookup>(this));
    MapLookup = GetComponent<IMapLookup>();
}

std::vector<EnemyGroup> BattleTableLookup::FindEnemyGroups(int32_t groupId) {
    return RowsWhere<EnemyGroup, int32_t>(groupId, [](const EnemyGroup& row) { return row->GroupId(); });
}

std::vector<WaveBattleInfo> BattleTableLookup::FindWaveBattleInfo(int32_t id) {
    return RowsWhere<WaveBattleInfo, int32_t>(id, [](const WaveBattleInfo& row) { return row->GroupId(); });
}

// The column is widened rather than the id narrowed, since a narrowed large id could match a
// different row.
std::vector<WeaponPassiveSkillTableData> BattleTableLookup::FindWeaponPassiveSkills(int64_t id) {
    return RowsWhere<WeaponPassiveSkillTableData, int64_t>(
        id, [](const WeaponPassiveSkillTableData& row) { return static_cast<int64_t>(row->TableId()); });
}

BodyData BattleTableLookup::GetBodyData(int64_t bodyId) {
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<BodyData>(bodyId) : BodyData();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleTableLookup, BattleTableLookup)
