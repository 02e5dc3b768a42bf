#pragma once

#include "field/map/AreaBounds.h"
#include "field/map/SpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A view of the current field scene's exit and arrival points: the list of the area bounds
// registered when the view was made, read at each call (changes to that list show through).
// Out-of-range indices get the no-point answers; they never fail.
class SpawnPoints {
public:
    static constexpr const char* NoDefaultPointLog = "SpawnPoints: no default point; walking to the origin";
    static constexpr const char* WalkTargetLog = "SpawnPoints: walk target {0} of point {1}";
    static constexpr const char* NoWalkTargetLog = "SpawnPoints: no walk target at point {0}";
    static constexpr const char* ArrivalTargetLog = "SpawnPoints: arrival walk target {0} of point {1}";
    static constexpr const char* NoArrivalTargetLog = "SpawnPoints: no arrival point from map {0}";

    // Takes the list of GlobalGameState::AreaBounds; a null access when none is registered.
    SpawnPoints();
    // The points of the area; a null access without one.
    explicit SpawnPoints(engine::Ref<AreaBounds> area);

    // The area's list; empty once the area is gone.
    const std::vector<engine::Ref<SpawnPoint>>& ReadOnlyPoints() const;

    engine::Ref<SpawnPoint> GetAt(int32_t index) const;
    // The scene the point's map has now (its second scene in phase 0), the empty text without a point.
    // Also makes the point's map GlobalGameState::CurrentMapId. Needs the battle tables' map lookup.
    std::string GetMapSceneName(int32_t index) const;
    int32_t IndexOfPointId(int32_t id) const;
    // 2 (arrival) without a point.
    int32_t GetKind(int32_t index) const;
    engine::Ref<engine::GameObject> GetObject(int32_t index) const;
    std::vector<engine::Vector3> GetExitPositions() const;
    std::vector<engine::Vector3> GetArrivalPositions() const;
    engine::Vector3 GetPosition(int32_t index) const;
    int32_t Count() const;
    // The walk target of the first default point; the origin, with a log, without one.
    engine::Vector2 GetDefaultWalkTarget() const;
    // The walk target of an exit point (arrival points have none here).
    bool TryGetWalkTarget(int32_t index, engine::Vector2& target) const;
    engine::Vector2 GetWalkTargetOrZero(int32_t index) const;
    // The walk target of the first arrival point from the map.
    bool TryGetArrivalWalkTarget(int32_t mapId, engine::Vector2& target) const;
    engine::Vector2 GetArrivalWalkTargetOrZero(int32_t mapId) const;
    // (x, 0, y) of the walk target of every arrival point from the map, in list order.
    std::vector<engine::Vector3> GetArrivalWalkTargets(int32_t mapId) const;
    // The nearest exit point on the ground plane, -1 when none; a point at maxDistance or farther is
    // passed over unless maxDistance <= 0. Ties keep the earlier point.
    int32_t FindNearest(const engine::Vector3& position, float maxDistance) const;
    int32_t GetPointId(int32_t index) const;
    bool GetFlag(int32_t index) const;
    // Where the area's confirmed exits (kind 1) lead; none when the area has no target or is gone.
    engine::Ref<engine::GameObject> GetConfirmTarget() const;

private:
    engine::Ref<AreaBounds> area_;
};

}  // namespace orvane
