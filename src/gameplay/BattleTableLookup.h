#pragma once

#include "gameplay/IMapLookup.h"
#include "gameplay/IEffectTableLookup.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/EnemyGroup.h"
#include "masterdata/tables/WaveBattleInfo.h"
#include "masterdata/tables/WeaponPassiveSkillTableData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The master-data lookups battles, the field and the item code share, with the scene's map lookup
// and effect-table cache; registers itself in GlobalGameState::BattleTables when it wakes.
class BattleTableLookup : public engine::MonoBehaviour {
public:
    // The map lookup on the same object (its MapInfoHolder), taken on wake.
    engine::Ref<IMapLookup> MapLookup;
    // The scene's effect-table cache, set with the scene.
    engine::Ref<IEffectTableLookup> EffectTables;

    // The rows whose GroupId (field 1) is the id, in table order; none without the table.
    static std::vector<EnemyGroup> FindEnemyGroups(int32_t groupId);
    static std::vector<WaveBattleInfo> FindWaveBattleInfo(int32_t id);
    // The rows whose TableId (field 1) equals the id.
    static std::vector<WeaponPassiveSkillTableData> FindWeaponPassiveSkills(int64_t id);
    // The body's row; the empty row when missing.
    static BodyData GetBodyData(int64_t bodyId);

    static void DescribeFields(engine::Fields<BattleTableLookup>& f) {
        f("EffectTables", &BattleTableLookup::EffectTables);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
