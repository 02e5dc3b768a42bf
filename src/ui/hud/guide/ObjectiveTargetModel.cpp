/*
 * Decides frame by frame what the objective marker points at and whether its window shows. The
 * constructor's subscription drives Tick, which takes a goal from the current area and publishes
 * it through GoalCharacter or GoalObject for subscribers such as the marker binder. Visibility
 * goes straight to the guide instead.
 */
#include "ui/hud/guide/ObjectiveTargetModel.h"

#include "boot/scenes/SceneDirector.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/rendering/Camera.h"
#include "rx/ObservableSources.h"

#include <string>

namespace orvane {

ObjectiveTargetModel::ObjectiveTargetModel(engine::Ref<ObjectiveGuide> guide) : Guide(std::move(guide)) {
    // The callback captures a raw this, so the subscription has to end before the object does;
    // Dispose, which the destructor calls, ends it.
    Subscriptions.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

bool ObjectiveTargetModel::IsInViewport(const engine::Vector3& p) {
    return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

void ObjectiveTargetModel::Tick() {
    if (!Guide) return;
    // While the director is busy, the goal and the window keep their last state.
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return;
    if (Guide->CanShow) {
        const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
        if (!area) return;
        if (GameState::StageValue == SpecialStageValue && GlobalGameState::CurrentMapId() == SpecialMapId) {
            Guide->SetObjectiveWindowShown(true);
            GoalObject.SetValue(engine::GameObject::Find(SpecialGoalName));
            return;
        }
        // -1 lies below the smallest id TrySetTarget accepts, so an id left unset is refused. The
        // result lookup is tried only when the character lookup gives no usable id.
        std::int64_t id = -1;
        if (area->FindCharacterIdForPendingScript(id) && TrySetTarget(id)) return;
        if (area->FindResultIdForPendingScript(id) && TrySetTarget(id)) return;
    }
    // Reached when the guide may not show or neither lookup gave a usable id.
    GoalCharacter.SetValue({});
    Guide->SetObjectiveWindowShown(false);
}

bool ObjectiveTargetModel::TrySetTarget(std::int64_t id) {
    if (!Guide || id < 1) return false;
    engine::Ref<CharacterBase> character;
    if (const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
        directory && directory->Registry)
        character = directory->Registry->TryGetCharacter(std::to_string(id));
    GoalCharacter.SetValue(character);
    bool visible = false;
    const engine::Camera* camera = engine::Camera::main();
    if (character && !character->CompareTag(HiddenTag) && camera && !GameState::GuideSuppressed)
        visible = IsInViewport(camera->WorldToViewportPoint(character->transform()->position()));
    // A character that is off screen stays the goal and only the window hides, so it can show
    // again as soon as the character is back in view.
    Guide->SetObjectiveWindowShown(visible);
    return true;
}

void ObjectiveTargetModel::Dispose() {
    GoalObject.Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
