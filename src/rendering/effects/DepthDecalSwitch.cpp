/*
 * Start does all the switching: it notes and replaces the main camera's depth request, then sets
 * keyword and depth test on the shared material, and without depth also flattens the object.
 * OnDisable looks the main camera up again and writes the noted request back. A missing camera or
 * material skips just its own part of the work.
 */
#include "rendering/effects/DepthDecalSwitch.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "render/UniversalAdditionalCameraData.h"

namespace orvane {

namespace {
// Null when there is no main camera or it lacks the pipeline's component; both callers then leave
// the request alone.
render::UniversalAdditionalCameraData* MainCameraData() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<render::UniversalAdditionalCameraData>().get() : nullptr;
}
}  // namespace

void DepthDecalSwitch::Start() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (auto* data = MainCameraData()) {
        // Has to be read before the next line replaces it, because OnDisable restores this value.
        savedDepthRequest = data->requiresDepthTexture();
        data->set_requiresDepthTexture(useDepthTexture);
    }
    auto renderer = GetComponent<engine::Renderer>();
    // The material is shared, so the keyword and depth test change for every renderer that uses
    // it.
    engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    if (useDepthTexture) {
        material->DisableKeyword(DepthDecalKeyword);
        material->SetInt(DepthDecalTestProperty, 5);
        return;
    }
    material->EnableKeyword(DepthDecalKeyword);
    material->SetInt(DepthDecalTestProperty, 4);
    if (engine::Application::isPlaying()) {
        auto t = transform();
        engine::Vector3 position = t->localPosition();
        // The offset is added while the y scale is replaced: z 2 becomes 2.1, and a y scale of 3
        // becomes 0.001.
        position.z += 0.1f;
        t->set_localPosition(position);
        engine::Vector3 scale = t->localScale();
        scale.y = 0.001f;
        t->set_localScale(scale);
    }
}

void DepthDecalSwitch::OnDisable() {
    if (auto* data = MainCameraData()) data->set_requiresDepthTexture(savedDepthRequest);
}

void DepthDecalSwitch::OnDrawGizmos() {
    auto t = transform();
    // With the object's matrix set, the unit cube below shows its position, rotation and scale.
    engine::Gizmos::set_matrix(engine::Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()));
    engine::Gizmos::set_color(engine::Color::white());
    engine::Gizmos::DrawWireCube(engine::Vector3::zero(), engine::Vector3::one());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DepthDecalSwitch, DepthDecalSwitch)
