#pragma once

#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "ui/info/chart/ChartUnitState.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "task/Task.h"

namespace ui {
class Image;
}

namespace orvane {

// The world chart of the run: a state per chart unit and the route of reached locations, from the
// chart tables and the game state's flags. Also keeps the chart visuals a selected node raised, so
// they can be put back.
class ChartModel {
public:
    // Where every route starts.
    static constexpr std::int32_t StartLocation = 1;
    // A full update waits a frame after this many unit rows.
    static constexpr std::int32_t RowsPerFrame = 25;

    // A clause holds when one of its rows' flags is raised.
    using Clause = std::vector<ChartOpeningFlags>;

    // Per opening key, the clauses that must all hold.
    tsl::ordered_map<std::int32_t, std::vector<Clause>> OpeningConditions;
    std::vector<ChartCurrentLocationFlags> LocationFlags;
    std::vector<ChartGlowingFlags> GlowFlags;
    std::vector<ChartConnectionData> Connections;
    // Unit id to state, in table order.
    tsl::ordered_map<std::int32_t, ChartUnitState> UnitStates;
    // The start location, then each location reached in turn; the last is the current one.
    std::vector<std::int32_t> Route;
    // False while an update runs; true once one has completed.
    bool IsReady = false;
    // The condition tables have been read.
    bool IsInitialized = false;
    std::vector<engine::Ref<ui::Image>> RaisedLines;
    std::vector<engine::Ref<ui::Image>> RaisedIcons;
    // Where each raised line and icon goes back to, index-aligned.
    std::vector<engine::Ref<engine::Transform>> RaisedLineParents;
    std::vector<engine::Ref<engine::Transform>> RaisedIconParents;

    // Rebuilds every state and the route, a frame's pause after every RowsPerFrame unit rows.
    task::Task<void> UpdateAsync();
    // Re-evaluates the units that are not open (their opening keyed by the unit id).
    void RefreshUnitStates();
    // Restarts the route at the first stage, extends it, and drops a last entry that needs another
    // stage.
    void RefreshCurrentLocation();

    bool IsOpen(std::int32_t key) const;
    bool CheckGlow(std::int32_t groupId, bool requireAll) const;
    bool IsLocationReached(std::int32_t locationId) const;
    // Follows the first reached connection from each location; stops at one already on the route.
    void ExtendRoute(std::int32_t fromId);

    void RegisterRaisedLine(engine::Ref<ui::Image> line, engine::Ref<engine::Transform> parent);
    void RegisterRaisedIcon(engine::Ref<ui::Image> icon, engine::Ref<engine::Transform> parent);
    // Disables every raised visual and puts it back under its parent, local values kept.
    void RestoreRaisedVisuals();

private:
    void Initialize();
};

}  // namespace orvane
