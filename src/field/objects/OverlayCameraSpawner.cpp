/*
 * Builds the overlay camera from its prefab and inserts it into the main camera's stack. It relies
 * on the prefab registry, the scene object directory and the HUD root being in place before the
 * call.
 */
#include "field/objects/OverlayCameraSpawner.h"

#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/CameraViewportFit.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "render/UniversalAdditionalCameraData.h"

#include <algorithm>

namespace orvane {

engine::Ref<engine::Camera> OverlayCameraSpawner::Spawn() {
    engine::Camera* main = engine::Camera::main();
    if (!main) throw engine::NullReferenceException();
    const engine::Ref<engine::GameObject> object = engine::Object::Instantiate(
        GlobalGameState::Prefabs()->Get(PrefabRegistry::OverlayCameraName), main->transformPtr());
    engine::Ref<engine::Camera> camera = object->GetComponent<engine::Camera>();
    GlobalGameState::SceneObjects()->Registry->RegisterObject(camera, PrefabRegistry::OverlayCameraName);

    auto& stack = render::GetUniversalAdditionalCameraData(main)->cameraStack();
    const engine::Ref<engine::Camera> hudCamera = IHudRoot::Current()->GetUiCamera();
    // Stacked cameras draw in list order, later ones on top, so the HUD camera is taken out here
    // and appended again last. A stack of [X, HUD] ends as [X, new, HUD]; one without the HUD
    // camera gains both.
    std::erase_if(stack, [&](const engine::Ref<engine::Camera>& entry) { return entry == hudCamera; });
    stack.push_back(camera);
    CameraViewportFit::AttachTo(camera);
    stack.push_back(hudCamera);
    return camera;
}

}  // namespace orvane
