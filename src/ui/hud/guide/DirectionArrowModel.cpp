/*
 * Recomputes each frame where the goal lies relative to the player and tells the guide whether to
 * show the arrow window. Compute publishes the direction for subscribers, while its return value
 * controls the window.
 */
#include "ui/hud/guide/DirectionArrowModel.h"

#include "character/status/StatusSetup2.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/map/MapRouteGraph.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/guide/RouteExitModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "rx/ObservableSources.h"

#include <optional>

namespace orvane {

DirectionArrowModel::DirectionArrowModel() {
    // The callback holds a bare pointer to this model, so the subscription must end before the
    // model does; the destructor disposes it.
    Subscriptions.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

void DirectionArrowModel::Tick() {
    const engine::Ref<ObjectiveGuide> guide = ObjectiveGuide::OfHud();
    if (!guide) return;
    guide->SetArrowWindowShown(Compute(*guide));
}

float DirectionArrowModel::PlayerX() {
    if (CharacterStatusRegistry::HasInstance())
        if (const engine::Ref<engine::GameObject> body = CharacterStatusRegistry::Instance()->ActiveBody)
            return body->transform()->position().x;
    if (const auto setup = GlobalGameState::StatusSetup()) return setup->transform()->position().x;
    return 0.0f;
}

bool DirectionArrowModel::Compute(const ObjectiveGuide& guide) {
    if (!guide.CanShow || guide.IsObjectiveWindowShown() || guide.IsExitWindowShown() ||
        GlobalGameState::IsGameplaySuspended())
        return false;
    // The first goal found wins: the route graph's target, then the goal character, then the
    // area's pending event object. A graph without a target falls through to the next source.
    std::optional<float> goalX;
    if (MapRouteGraph* graph = RouteExitModel::CurrentGraph(); graph && graph->GuideTarget.Value())
        goalX = graph->GuideTarget.Value()->transform()->position().x;
    else if (guide.TargetModel && guide.TargetModel->GoalCharacter.Value())
        goalX = guide.TargetModel->GoalCharacter.Value()->transform()->position().x;
    else if (const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea())
        if (const engine::Ref<engine::GameObject> point = area->FindPendingEventObject())
            goalX = point->transform()->position().x;
    // Without a goal the last direction stays published and only the window is hidden.
    if (!goalX) return false;
    // Equal positions count as right: with the player at 5, a goal at 5 gives 1 and a goal at 3
    // gives -1.
    Direction.SetValue(*goalX >= PlayerX() ? 1 : -1);
    return true;
}

}  // namespace orvane
