/*
 * Works out from the master data and the game's flags which state each chart unit has and which
 * route of locations leads to the current one. UpdateAsync rebuilds states and route, possibly
 * over several frames, and sets IsReady at the end; RefreshUnitStates and RefreshCurrentLocation
 * update them in place. The condition tables come from Initialize, so it must run before the
 * checks can find rows. Raised images are registered with their parents so that they can be put
 * back.
 */
#include "ui/info/chart/ChartModel.h"

#include <algorithm>
#include <memory>

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ChartUnitData.h"

#include "engine/core/Debug.h"
#include "task/Waits.h"
#include "ui/Image.h"

namespace orvane {

namespace {

// A copy of the table, so UpdateAsync can go on walking it across its frame waits; empty without
// master data or the table.
template <class Row>
std::vector<Row> AllRows() {
    if (!MasterDataHost::HasInstance()) return {};
    const auto rows = MasterDataHost::Instance()->GetAll<Row>();
    return rows ? *rows : std::vector<Row>();
}

bool IsRaised(std::string_view key) { return GameState::Flags.GetTotal(key) > 0; }
// Used for reached locations, which ask for a count to exist; openings and glows ask for a total
// above 0.
bool Exists(std::string_view key) { return GameState::Flags.HasCount(key); }

// Images and parents are matched by index. Both lists end up empty, so a second call does nothing.
void PutBack(std::vector<engine::Ref<ui::Image>>& visuals, std::vector<engine::Ref<engine::Transform>>& parents) {
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        const engine::Ref<ui::Image>& visual = visuals[i];
        if (!visual) continue;
        visual->set_enabled(false);
        if (i < parents.size() && parents[i]) visual->transformPtr()->SetParent(parents[i], false);
    }
    visuals.clear();
    parents.clear();
}

}  // namespace

void ChartModel::Initialize() {
    // The rows are appended, so loading twice would double them.
    if (IsInitialized) return;
    IsInitialized = true;
    for (const ChartOpeningFlags& row : AllRows<ChartOpeningFlags>()) {
        std::vector<Clause>& clauses = OpeningConditions[row->Key()];
        // A chained row starts a new clause and the others join the last one: A, B, C (chained), D
        // becomes (A or B) and (C or D). The table's row order therefore matters.
        if (clauses.empty() || row->Chain()) clauses.emplace_back();
        clauses.back().push_back(row);
    }
    for (const auto& row : AllRows<ChartCurrentLocationFlags>()) LocationFlags.push_back(row);
    for (const auto& row : AllRows<ChartGlowingFlags>()) GlowFlags.push_back(row);
    for (const auto& row : AllRows<ChartConnectionData>()) Connections.push_back(row);
}

bool ChartModel::IsOpen(std::int32_t key) const {
    const auto found = OpeningConditions.find(key);
    if (found == OpeningConditions.end() || found->second.empty()) return false;
    const std::vector<Clause>& clauses = found->second;
    // A lone row with a negative flag means open without any condition; a key with no rows stays
    // closed.
    if (clauses.size() == 1 && clauses.front().size() == 1 && clauses.front().front()->Flag() < 0) return true;
    for (const Clause& clause : clauses) {
        const bool holds = std::any_of(clause.begin(), clause.end(), [](const ChartOpeningFlags& row) {
            return IsRaised(ChartFlagKey(row->Flag()));
        });
        if (!holds) return false;
    }
    return true;
}

bool ChartModel::CheckGlow(std::int32_t groupId, bool requireAll) const {
    return ChartGlowingFlags::Holds(GlowFlags, groupId, requireAll, IsRaised);
}

bool ChartModel::IsLocationReached(std::int32_t locationId) const {
    return ChartCurrentLocationFlags::IsReachable(LocationFlags, locationId, Exists);
}

void ChartModel::ExtendRoute(std::int32_t fromId) {
    for (std::int32_t from = fromId;;) {
        // The first matching connection in table order wins, so the order decides between
        // branches.
        const auto next = std::find_if(Connections.begin(), Connections.end(), [&](const ChartConnectionData& row) {
            return row->FromLocation() == from && IsLocationReached(row->ToLocation());
        });
        if (next == Connections.end()) return;
        const std::int32_t to = (*next)->ToLocation();
        // Connections that lead back onto the route would go round for ever.
        if (std::find(Route.begin(), Route.end(), to) != Route.end()) {
            engine::Debug::LogWarningFormat("ChartModel: the connection {} -> {} leads back onto the route", from, to);
            return;
        }
        Route.push_back(to);
        from = to;
    }
}

void ChartModel::RefreshCurrentLocation() {
    // The route starts over in phase 1, and also when the step back at the end has emptied it.
    if (GameState::PhaseCount == 1 || Route.empty()) Route.assign({StartLocation});
    ExtendRoute(Route.back());
    const std::int32_t current = Route.back();
    const std::vector<ChartUnitData> units = AllRows<ChartUnitData>();
    const auto unit = std::find_if(units.begin(), units.end(),
                                   [current](const ChartUnitData& row) { return row->LocationId() == current; });
    // Steps back when the current location's unit belongs to another phase: with a route ending 4,
    // 6, a unit for 6 with phase 8 and a phase count of 7, the route ends at 4. A phase number of
    // 0 or less sets no limit.
    if (unit != units.end() && (*unit)->PhaseNumber() > 0 && (*unit)->PhaseNumber() != GameState::PhaseCount)
        Route.pop_back();
}

void ChartModel::RefreshUnitStates() {
    RestoreRaisedVisuals();
    if (!MasterDataHost::HasInstance()) return;
    const auto isOpen = [this](std::int32_t key) { return IsOpen(key); };
    const auto glows = [this](std::int32_t key, bool all) { return CheckGlow(key, all); };
    for (auto it = UnitStates.begin(); it != UnitStates.end(); ++it) {
        // An open unit stays open until UpdateAsync rebuilds the states.
        if (it->second == ChartUnitState::Open) continue;
        const auto unit = MasterDataHost::Instance()->Get<ChartUnitData>(it->first);
        if (!unit) continue;
        // The map's iterator gives second as read-only, so value() is needed to write.
        it.value() = static_cast<ChartUnitState>(
            unit.RefreshedState(static_cast<std::int32_t>(it->second), isOpen, glows));
    }
}

task::Task<void> ChartModel::UpdateAsync() {
    IsReady = false;
    Initialize();
    UnitStates.clear();
    Route.clear();
    const auto isOpen = [this](std::int32_t key) { return IsOpen(key); };
    const auto glows = [this](std::int32_t key, bool all) { return CheckGlow(key, all); };
    std::int32_t count = 0;
    for (const ChartUnitData& unit : AllRows<ChartUnitData>()) {
        UnitStates.insert_or_assign(unit->Id(), static_cast<ChartUnitState>(unit.State(isOpen, glows)));
        // Gives the frame back after a set number of rows; until IsReady is set, UnitStates may be
        // partly filled.
        if (++count % RowsPerFrame == 0) {
            task::Task<void> frame = task::NextFrame(task::PlayerLoopTiming::Update);
            co_await frame;
        }
    }
    Route.push_back(StartLocation);
    RefreshCurrentLocation();
    IsReady = true;
}

void ChartModel::RegisterRaisedLine(engine::Ref<ui::Image> line, engine::Ref<engine::Transform> parent) {
    // Line and parent go in together, since PutBack pairs them by index.
    RaisedLines.push_back(std::move(line));
    RaisedLineParents.push_back(std::move(parent));
}

void ChartModel::RegisterRaisedIcon(engine::Ref<ui::Image> icon, engine::Ref<engine::Transform> parent) {
    RaisedIcons.push_back(std::move(icon));
    RaisedIconParents.push_back(std::move(parent));
}

void ChartModel::RestoreRaisedVisuals() {
    PutBack(RaisedLines, RaisedLineParents);
    PutBack(RaisedIcons, RaisedIconParents);
}

}  // namespace orvane
