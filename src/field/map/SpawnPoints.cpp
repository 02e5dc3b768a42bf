/*
 * Answers lookups over an area's points by list index, map id or position. Nearly all of them go
 * through ReadOnlyPoints, directly or by way of GetAt, so missing areas and bad indices are
 * handled in those two places. List entries can themselves be empty, which is why each loop tests
 * the point before reading it. GetMapSceneName is the one call that also changes shared game
 * state.
 */
#include "field/map/SpawnPoints.h"

#include "gameplay/IMapLookup.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

#include <limits>
#include <optional>

namespace orvane {

namespace {

// ReadOnlyPoints returns a reference, so the empty answer needs a list that outlives the call; the
// static provides it.
const std::vector<engine::Ref<SpawnPoint>>& NoPoints() {
    static const std::vector<engine::Ref<SpawnPoint>> none;
    return none;
}

// Drops the height, so that distances are measured on the ground plane.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

SpawnPoints::SpawnPoints() : area_(GlobalGameState::AreaBounds()) {
    if (!area_) throw engine::NullReferenceException("SpawnPoints: no area bounds are registered.");
}

SpawnPoints::SpawnPoints(engine::Ref<AreaBounds> area) : area_(std::move(area)) {
    if (!area_) throw engine::NullReferenceException("SpawnPoints: no area bounds.");
}

// The reference points into the area's own list. Use it at once rather than storing it, because it
// does not keep the area alive.
const std::vector<engine::Ref<SpawnPoint>>& SpawnPoints::ReadOnlyPoints() const {
    return area_ ? area_->Points : NoPoints();
}

int32_t SpawnPoints::Count() const { return static_cast<int32_t>(ReadOnlyPoints().size()); }

// An empty result can mean a bad index or an empty entry at a valid one; callers treat both as no
// point.
engine::Ref<SpawnPoint> SpawnPoints::GetAt(int32_t index) const {
    const auto& points = ReadOnlyPoints();
    if (index < 0 || index >= static_cast<int32_t>(points.size())) return {};
    return points[static_cast<size_t>(index)];
}

std::string SpawnPoints::GetMapSceneName(int32_t index) const {
    const auto point = GetAt(index);
    if (!point) return {};
    const int32_t id = point->Id;
    const bool second = GameState::DayPhase == 0;
    const auto tables = GlobalGameState::BattleTables();
    // Thrown before the current map id is set, so a failure here leaves that id as it was.
    if (!tables) throw engine::NullReferenceException("SpawnPoints: no battle tables are registered.");
    const std::optional<std::string> name = tables->MapLookup->SceneName(id, second);
    // The id is set even if the lookup gave no name, so an empty return does not mean that the
    // current map is unchanged. An index without a point returns earlier and sets nothing.
    GlobalGameState::SetCurrentMapId(id);
    return name.value_or(std::string());
}

// Exits and arrival points are both searched and the first match in list order wins, so an exit
// and an arrival point sharing a map id are not told apart.
int32_t SpawnPoints::IndexOfPointId(int32_t id) const {
    const auto& points = ReadOnlyPoints();
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i] && points[i]->Id == id) return static_cast<int32_t>(i);
    return -1;
}

int32_t SpawnPoints::GetKind(int32_t index) const {
    const auto point = GetAt(index);
    return point ? point->Kind : SpawnPoint::ArrivalKind;
}

engine::Ref<engine::GameObject> SpawnPoints::GetObject(int32_t index) const {
    const auto point = GetAt(index);
    return point ? point->gameObject() : engine::Ref<engine::GameObject>();
}

// Arrival points and empty entries are left out, so a position's place in the result is not its
// list index.
std::vector<engine::Vector3> SpawnPoints::GetExitPositions() const {
    std::vector<engine::Vector3> positions;
    for (const auto& point : ReadOnlyPoints())
        if (point && point->Kind != SpawnPoint::ArrivalKind) positions.push_back(point->transform()->position());
    return positions;
}

std::vector<engine::Vector3> SpawnPoints::GetArrivalPositions() const {
    std::vector<engine::Vector3> positions;
    for (const auto& point : ReadOnlyPoints())
        if (point && point->Kind == SpawnPoint::ArrivalKind) positions.push_back(point->transform()->position());
    return positions;
}

engine::Vector3 SpawnPoints::GetPosition(int32_t index) const {
    const auto point = GetAt(index);
    return point ? point->transform()->position() : engine::Vector3();
}

// The kind is not tested, so an arrival point can serve as the default too.
engine::Vector2 SpawnPoints::GetDefaultWalkTarget() const {
    for (const auto& point : ReadOnlyPoints())
        if (point && point->IsDefault) return point->GateOrder;
    engine::Debug::Log(NoDefaultPointLog);
    return {};
}

bool SpawnPoints::TryGetWalkTarget(int32_t index, engine::Vector2& target) const {
    const auto point = GetAt(index);
    if (point && point->Kind != SpawnPoint::ArrivalKind) {
        engine::Debug::LogFormat(WalkTargetLog, point->GateOrder.ToString(), index);
        target = point->GateOrder;
        return true;
    }
    engine::Debug::LogFormat(NoWalkTargetLog, index);
    // The target is overwritten on failure as well, so a caller's earlier value does not survive
    // the call.
    target = {};
    return false;
}

engine::Vector2 SpawnPoints::GetWalkTargetOrZero(int32_t index) const {
    engine::Vector2 target;
    return TryGetWalkTarget(index, target) ? target : engine::Vector2();
}

// Differs from TryGetWalkTarget in its key, a map id instead of a list index, and in accepting
// arrival points only.
bool SpawnPoints::TryGetArrivalWalkTarget(int32_t mapId, engine::Vector2& target) const {
    const auto& points = ReadOnlyPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        if (!point || point->Id != mapId || point->Kind != SpawnPoint::ArrivalKind) continue;
        engine::Debug::LogFormat(ArrivalTargetLog, point->GateOrder.ToString(), i);
        target = point->GateOrder;
        return true;
    }
    engine::Debug::LogFormat(NoArrivalTargetLog, mapId);
    target = {};
    return false;
}

engine::Vector2 SpawnPoints::GetArrivalWalkTargetOrZero(int32_t mapId) const {
    engine::Vector2 target;
    return TryGetArrivalWalkTarget(mapId, target) ? target : engine::Vector2();
}

std::vector<engine::Vector3> SpawnPoints::GetArrivalWalkTargets(int32_t mapId) const {
    std::vector<engine::Vector3> targets;
    for (const auto& point : ReadOnlyPoints())
        if (point && point->Kind == SpawnPoint::ArrivalKind && point->Id == mapId)
            targets.emplace_back(point->GateOrder.x, 0.0f, point->GateOrder.y);
    return targets;
}

// Returns an index into the full list, usable with GetAt. With exits 5 and 3 away and a
// maxDistance of 4, the first is passed over and the second returned; with a maxDistance of 3 the
// result is -1. Whether a point's area is enabled plays no part.
int32_t SpawnPoints::FindNearest(const engine::Vector3& position, float maxDistance) const {
    const engine::Vector3 from = Flat(position);
    int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    const auto& points = ReadOnlyPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        if (!point || point->Kind == SpawnPoint::ArrivalKind) continue;
        // Both ends are flattened, so from the origin a point at (3, 10, 4) is 5 away.
        const float d = engine::Vector3::Distance(from, Flat(point->transform()->position()));
        if (maxDistance > 0.0f && d >= maxDistance) continue;
        if (d < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = d;
        }
    }
    return best;
}

int32_t SpawnPoints::GetPointId(int32_t index) const {
    const auto point = GetAt(index);
    return point ? point->Id : -1;
}

engine::Ref<engine::GameObject> SpawnPoints::GetConfirmTarget() const {
    return area_ ? area_->ConfirmTarget : engine::Ref<engine::GameObject>();
}

// The flag is the point's active state; no point and a point without an area both read as false.
bool SpawnPoints::GetFlag(int32_t index) const {
    const auto point = GetAt(index);
    return point && point->IsActive();
}

}  // namespace orvane
