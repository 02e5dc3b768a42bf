#pragma once

#include "field/map/SpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The list of a field scene's spawn points; registers itself in the hub when it wakes (the previous
// scene's is replaced, nothing unregisters).
class AreaBounds : public engine::MonoBehaviour {
public:
    static constexpr const char* NoMapRowLog = "AreaBounds: no map {0}; no arrival point";
    static constexpr const char* NoGateLog = "AreaBounds: the map change found no arrival point";
    static constexpr const char* NotAnArrivalLog = "AreaBounds: not an arrival point";

    std::vector<engine::Ref<SpawnPoint>> Points;
    // Where the scene's confirmed exits (kind 1) take the player; none in a scene whose confirmed
    // exits are not open. The location marker names kind-1 points only while it is set.
    engine::Ref<engine::GameObject> ConfirmTarget;

    // The arrival point for a player coming from the map: among the arrival points of that map (its
    // MapData row's id), the first in list order; with GlobalGameState::ArrivalCheck set, the one with
    // the smallest GateOrder x (false) or the largest (true), ties keeping the earlier. Null, with a
    // warning, when the map has no row; null when no point matches (a warning while a map change runs).
    engine::Ref<SpawnPoint> FindGate(int32_t mapId) const;
    // An arrival point whose world x is at most 0. A missing point or another kind: warning, false.
    static bool IsOnNegativeSide(const engine::Ref<SpawnPoint>& point);

    static void DescribeFields(engine::Fields<AreaBounds>& f) { f("Points", &AreaBounds::Points)("ConfirmTarget", &AreaBounds::ConfirmTarget); }

protected:
    void Awake() override;
};

}  // namespace orvane
