/*
 * Looks through the cameras' renderers for their features, keeps them by name and sets the active
 * flag of the one called FeatureName. Start collects and then, in one scene, switches the feature
 * off. A call to SetFeatureActive that comes earlier does the collecting itself, and Start then
 * builds the map again from nothing.
 */
#include "field/stage/RendererFeatureToggle.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalAdditionalCameraData.h"

#include <algorithm>
#include <vector>

ENGINE_REGISTER_TYPE_NAMED(orvane::RendererFeatureToggle, RendererFeatureToggle)

namespace orvane {

void RendererFeatureToggle::Start() {
    CollectFeatures();
    if (engine::SceneManager::GetActiveScene().name() == SwitchedOffSceneName) SetFeatureActive(false);
}

void RendererFeatureToggle::CollectFeatures() {
    Features.clear();
    std::vector<render::ScriptableRenderer*> renderers;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // A camera without the pipeline's data has no renderer of its own here.
        const auto data = camera ? camera->GetComponent<render::UniversalAdditionalCameraData>()
                                 : engine::Ref<render::UniversalAdditionalCameraData>();
        render::ScriptableRenderer* renderer = data ? data->scriptableRenderer() : nullptr;
        // Cameras may share a renderer; each pointer is kept once, so its features are not gone
        // through twice.
        if (renderer && std::find(renderers.begin(), renderers.end(), renderer) == renderers.end())
            renderers.push_back(renderer);
    }
    for (render::ScriptableRenderer* renderer : renderers)
        for (render::ScriptableRendererFeature* feature : renderer->rendererFeatures())
            Features[feature->name()] = engine::Ref<render::ScriptableRendererFeature>(feature);
}

void RendererFeatureToggle::SetFeatureActive(bool active) {
    if (active && engine::Application::platform() == engine::RuntimePlatform::Switch) return;
    // The field scene's entry may switch the feature before this toggle has started.
    if (Features.empty()) CollectFeatures();
    // The names are unique keys, so at most one entry matches; when none does, the call changes
    // nothing.
    for (auto& [name, feature] : Features)
        if (name == FeatureName && feature) feature->SetActive(active);
}

}  // namespace orvane
