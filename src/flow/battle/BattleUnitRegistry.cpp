/*
 * Keeps the lists of a battle's units and targets in step as characters are downed. A unit enters
 * through AddUnit, is armed by ActivateUnits and leaves through RemoveUnit, which also counts it
 * and publishes it as ActiveUnit. Targets are kept apart: TrackTargets builds the component list
 * that PruneDefeatedTargets then checks.
 */
#include "flow/battle/BattleUnitRegistry.h"

#include "character/ai/AiNavigationController.h"
#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

namespace {
constexpr std::int32_t DownedState = 77;

// Removes every equal entry and does nothing for a unit that is not listed.
void Erase(BattleUnitRegistry::UnitList& list, const BattleUnitRegistry::Unit& unit) {
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}
}  // namespace

bool BattleUnitRegistry::AddUnit(const Unit& unit) {
    if (!unit || std::find(Units.begin(), Units.end(), unit) != Units.end()) return false;
    Units.push_back(unit);
    return true;
}

void BattleUnitRegistry::RemoveUnit(const Unit& unit) {
    ++RemovedCount;
    Erase(Units, unit);
    // Set last, so observers of ActiveUnit find the count raised and the unit gone from Units.
    ActiveUnit.SetValue(unit);
}

void BattleUnitRegistry::RemoveAndHide(const Unit& unit) {
    RemoveUnit(unit);
    unit->gameObject()->SetActive(false);
}

void BattleUnitRegistry::CollectDownedUnits() {
    // The index moves on only past a unit that stays. With A, B, C and B downed, removing B at
    // index 1 moves C there, and C is checked next.
    for (std::size_t i = 0; i < Units.size();) {
        // A copy, because RemoveUnit erases the list element while the unit is still in use.
        const Unit unit = Units[i];
        if (unit.Checked().CurrentStateId() != DownedState) {
            ++i;
            continue;
        }
        AiNavigationController& navigation = BattleUnits::Navigation(unit);
        navigation.SetControlFlags(false);
        navigation.SwitchToObstacle();
        Downed.push_back(unit);
        RemoveUnit(unit);
    }
}

void BattleUnitRegistry::ActivateUnits() {
    RemovedCount = 0;
    // Works on a copy, so a change to Units during arming cannot invalidate the loop.
    const UnitList units = Units;
    for (const auto& unit : units) BattleUnits::Arm(unit);
}

void BattleUnitRegistry::Clear() {
    Units.clear();
    Targets.clear();
    TargetComponents.clear();
    Downed.clear();
    RemovedCount = 0;
    SecondUnit = {};
}

void BattleUnitRegistry::RemoveTarget(const Unit& unit) {
    Erase(Targets, unit);
    Erase(TargetComponents, unit);
}

void BattleUnitRegistry::TrackTargets() {
    TargetComponents.clear();
    // An empty target still gets an empty entry, which keeps the indices of both lists equal.
    for (const auto& target : Targets)
        TargetComponents.push_back(target ? target->GetComponent<CharacterBase>() : Unit());
}

void BattleUnitRegistry::PruneDefeatedTargets() {
    for (std::size_t i = 0; i < TargetComponents.size();) {
        if (TargetComponents[i].Checked().CurrentStateId() == DownedState) {
            TargetComponents.erase(TargetComponents.begin() + static_cast<std::ptrdiff_t>(i));
            // Erases the same index in Targets to keep the lists parallel; the bound covers a
            // shorter Targets list.
            if (i < Targets.size()) Targets.erase(Targets.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleUnitRegistry, BattleUnitRegistry)
