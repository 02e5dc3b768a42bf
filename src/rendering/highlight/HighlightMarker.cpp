// The target marker: a textured quad that shrinks in spinning around the object, on the ground
// under it or facing the camera, and fades out after its stay time.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

namespace orvane {

namespace {

// Seconds since local midnight, the spin clock outside play mode.
float SecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_sec holds whole seconds only, so the fraction is added back to keep the spin smooth:
    // 01:02:03.5 gives 3600 + 120 + 3 + 0.5 = 3723.5.
    const auto fraction = now - std::chrono::floor<std::chrono::seconds>(now);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
           std::chrono::duration<float>(fraction).count();
}

}  // namespace

void HighlightEffect::DrawMarker(const ModelMaterials& e, engine::Camera* camera, float entryFade) {
    const bool playing = engine::Application::isPlaying();
    const float now = engine::Time::time();
    float v = 1.0f;
    // Opacity ramps up over the first second and down over the second after markerStayTime. With a
    // stay time of 2: 0.5 s gives 0.5, 1.5 s is capped at 1, 2.25 s gives 0.75, and from 3 s on
    // nothing is drawn. A stay time of 0 never fades.
    if (markerStayTime > 0.0f && playing) {
        const float elapsed = now - markerStartTime;
        v = elapsed < markerStayTime ? elapsed : 1.0f - (elapsed - markerStayTime);
        v = std::min(v, 1.0f);
    }
    if (v <= 0.0f) return;
    // With a markerCenter the entries share one position, so one marker per call is enough.
    // Without it each entry may draw a marker at its own bounds.
    if (markerDrawnThisCall_ && markerCenter) return;

    float f = 0.0f, ease = 1.0f, clock = 0.0f;
    if (playing) {
        // UpdateMaterialProperties keeps markerTransitionTime above 0, so this division is
        // defined. The sine eases out: halfway through (f = 0.5) ease is already about 0.71.
        // Outside play mode ease stays 1, which shows the marker at its end scale.
        f = std::min((now - markerStartTime) / markerTransitionTime, 1.0f);
        ease = std::sin(f * std::numbers::pi_v<float> / 2.0f);
        clock = now;
    } else {
        clock = SecondsSinceMidnight();
    }

    engine::Bounds b;
    if (const engine::Renderer* r = e.renderer.get()) b = r->bounds();
    else if (e.transform) b.set_center(e.transform->position());
    // Half extents of 0.5 make base 1, so the start and end scales then act as plain sizes instead
    // of multiples of the object's smallest side.
    if (!markerScaleToBounds) b.set_extents(engine::Vector3(0.5f, 0.5f, 0.5f));
    const engine::Vector3 size = b.size();
    const float base = std::min({size.x, size.y, size.z});
    ease = std::clamp(ease, 0.0f, 1.0f);
    const float s = engine::Mathf::Lerp(markerStartScale * base, markerEndScale * base, ease);

    engine::Vector3 position = markerCenter ? markerCenter->position() : b.center();
    engine::Quaternion rotation;
    engine::Mesh* mesh = nullptr;
    int32_t pass = 0;
    if (markerOnGround) {
        engine::RaycastHit hit;
        // The ray starts half a unit above the position so that a centre lying on the ground still
        // finds it; markerGroundRayLength is counted from that raised start.
        if (!engine::Physics::Raycast(position + engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3::down(), hit,
                                      markerGroundRayLength, markerGroundLayers.value)) {
            // Nothing under it: no marker, and none tried again from the same centre in this call.
            markerDrawnThisCall_ = true;
            return;
        }
        // The small lift keeps the quad from z-fighting with the ground.
        position = hit.point() + engine::Vector3(0.0f, 0.01f, 0.0f);
        const engine::Vector3 n = hit.normal();
        if (markerMaterial)
            markerMaterial->SetVector(HighlightShaderIds::GroundNormalId(), engine::Vector4(n.x, n.y, n.z, markerGroundSlope));
        rotation = engine::Quaternion::Euler(0.0f, markerSpinSpeed * clock, 0.0f);
        mesh = markerMesh.get();
        pass = 0;
    } else {
        const engine::Vector3 from = e.transform ? e.transform->position() : position;
        // The spin is multiplied on the right, so it turns the quad about its own viewing axis
        // after it has been aimed at the camera.
        rotation = engine::Quaternion::LookRotation(camera->transform()->position() - from) *
                   engine::Quaternion::Euler(0.0f, 0.0f, markerSpinSpeed * clock);
        mesh = quadMesh.get();
        pass = 1;
    }

    engine::Vector3 scale(s, s, s);
    if (markerCustomizer.HasHandlers()) markerCustomizer.Invoke(position, rotation, scale, f);

    const engine::Matrix4x4 matrix = engine::Matrix4x4::TRS(position, rotation, scale);
    if (markerMaterial) {
        // The fade goes into a copy, which leaves markerColor as it was set.
        engine::Color c = markerColor;
        c.a *= v * entryFade;
        markerMaterial->set_color(c);
    }
    if (mesh) commandBuffer->DrawMesh(mesh, matrix, markerMaterial.get(), 0, pass);
    markerDrawnThisCall_ = true;
}

}  // namespace orvane
