#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <vector>

namespace orvane {

class CharacterBase;

// The units fighting the player, the targets named by condition requests, the downed units and the
// battle's second unit.
class BattleUnitRegistry : public engine::MonoBehaviour {
public:
    using Unit = engine::Ref<CharacterBase>;
    using UnitList = std::vector<Unit>;

    UnitList Targets;
    UnitList Units;
    // Parallel to Targets once TrackTargets has run.
    UnitList TargetComponents;
    UnitList Downed;
    // Units removed since the last ActivateUnits.
    std::int32_t RemovedCount = 0;
    // Body keys of units placed from the scene instead of spawned.
    std::vector<std::int64_t> SpawnedKeys;
    // The last removed unit.
    rx::ReactiveProperty<Unit> ActiveUnit{Unit()};
    Unit SecondUnit;

    // Appends the unit; false (nothing changes) for a null unit or one listed already.
    bool AddUnit(const Unit& unit);
    std::int32_t GetUnitCount() const { return static_cast<std::int32_t>(Units.size()); }
    // Counts the removal and makes the unit the active one, listed or not.
    void RemoveUnit(const Unit& unit);
    void RemoveAndHide(const Unit& unit);
    // Every unit in the downed state (77) leaves the fight: AI stopped, made an obstacle, listed as
    // downed and removed.
    void CollectDownedUnits();
    // Resets the removal count and arms every unit for the fight.
    void ActivateUnits();
    void Clear();

    void AddTarget(const Unit& unit) { Targets.push_back(unit); }
    void RemoveTarget(const Unit& unit);
    void TrackTargets();
    // Drops the targets whose character is downed (77).
    void PruneDefeatedTargets();
};

}  // namespace orvane
