// The see-through silhouette: occluder components (drawn into the stencil, or cast against), the
// layer-mask occlusion test and collection, and the see-through draws.
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightOccluder.h"
#include "rendering/highlight/HighlightShaders.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <span>

namespace orvane {

namespace {

// These sizes cap how many hits one query can report; further hits are dropped without notice.
constexpr size_t kRaycastHits = 64;
// One slot is enough, since the overlap test only asks whether there is a hit at all.
constexpr size_t kOverlapHits = 1;
constexpr size_t kSeeThroughHits = 50;

// Returns null for an index past the end. A negative index turns into a huge size_t and so gives
// null as well.
engine::Material* At(const ModelMaterials::MaterialArray& arr, int32_t s) {
    return static_cast<size_t>(s) < arr.size() ? arr[static_cast<size_t>(s)].get() : nullptr;
}

bool Usable(const engine::Ref<HighlightOccluder>& o) { return o && o->isActiveAndEnabled(); }

// Drops the entries of destroyed cameras, so that the map holds only cameras that still exist.
template <class Map>
void DropDestroyedCameras(Map& map) {
    std::erase_if(map, [](const auto& entry) { return !entry.second.camera; });
}

}  // namespace

// Returns false only when a raycast occluder hides the object from this camera. Otherwise it
// returns true, after drawing the stencil occluders into the command buffer if that has not been
// done for the camera in this frame.
bool HighlightEffect::RenderOccluders(engine::Camera* camera) {
    if (occluders.empty() || modelMaterialCount == 0) return true;
    for (const auto& o : occluders) {
        if (!Usable(o) || o->mode != OccluderMode::Raycast) continue;
        // One cast is checked against the whole occluder list, so the loop stops after the first
        // usable raycast occluder instead of repeating the same cast.
        if (IsHiddenByRaycastOccluder(camera)) return false;
        break;
    }

    const int32_t frame = engine::Time::frameCount();
    const int32_t key = camera->GetInstanceID();
    auto it = occluderFrames.find(key);
    // The stencil occluders are drawn at most once per camera and frame; a later call in the same
    // frame ends here, after the raycast test has been repeated.
    if ((it != occluderFrames.end() ? it->second.frame : 0) == frame) return true;
    if (it == occluderFrames.end()) {
        // Pruning happens only when a new camera turns up, so frames with known cameras do not pay
        // for a walk through the map.
        DropDestroyedCameras(occluderFrames);
        it = occluderFrames.emplace(key, OccluderFrame{engine::Ref<engine::Camera>(camera), 0}).first;
    }
    it->second.frame = frame;

    if (!occluderMaterial) InitMaterial(occluderMaterial, HighlightShaders::Occluder);
    if (!occluderMaterial) return true;
    if (!occluderMaterialAlt) InitMaterial(occluderMaterialAlt, HighlightShaders::OccluderAlt);
    if (!occluderMaterialAlt) return true;

    for (const auto& o : occluders) {
        if (!Usable(o) || o->mode != OccluderMode::Stencil || o->meshData.empty()) continue;
        // A non-zero maskStyle picks the alternative material; both were created above, so neither
        // pointer is null here.
        engine::Material* m = o->maskStyle != 0 ? occluderMaterialAlt.get() : occluderMaterial.get();
        for (const HighlightOccluder::MeshData& d : o->meshData) {
            engine::Renderer* r = d.renderer.get();
            if (!r || !r->isVisible()) continue;
            for (int32_t k = 0; k < d.subMeshCount; ++k) commandBuffer->DrawRenderer(r, m, k, -1);
        }
    }
    return true;
}

// Casts a box from the camera to the centre of the model's joined bounds and looks for an
// occluder's transform among the hits. The cast ends at the centre, so what the box does not touch
// by then is not found.
bool HighlightEffect::IsHiddenByRaycastOccluder(engine::Camera* camera) {
    engine::Bounds bounds;
    bool any = false;
    const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
    for (int32_t i = 0; i < count; ++i) {
        const engine::Renderer* r = modelMaterials[static_cast<size_t>(i)].renderer.get();
        if (!r) continue;
        if (!any || bounds.size().x == 0.0f) bounds = r->bounds();
        else bounds.Encapsulate(r->bounds());
        any = true;
    }
    const engine::Vector3 p = camera->transform()->position();
    const engine::Vector3 toCentre = bounds.center() - p;
    if (raycastHits.size() < kRaycastHits) raycastHits.resize(kRaycastHits);
    // The box is a little smaller than the model: half extents of 1 become 0.9, so a collider that
    // only grazes the outer tenth does not count as hiding it.
    const int hits = engine::Physics::BoxCastNonAlloc(p, bounds.extents() * 0.9f, engine::Vector3::Normalize(toCentre),
                                                      std::span<engine::RaycastHit>(raycastHits),
                                                      engine::Quaternion::identity(), toCentre.magnitude(),
                                                      engine::Physics::DefaultRaycastLayers);
    for (int i = 0; i < hits; ++i) {
        const engine::Transform* t = raycastHits[static_cast<size_t>(i)].transform();
        if (!t) continue;
        for (const auto& o : occluders)
            if (o && o->transformPtr() == t) return true;
    }
    return false;
}

// Finds or creates the camera's record and tells through checkAgain whether its result is too old
// to reuse. It does not stamp the record: a caller that repeats the check must set lastCheckTime
// and lastCheckFrame itself.
CameraOcclusionRecord& HighlightEffect::OcclusionRecordFor(engine::Camera* camera, bool& checkAgain) {
    const int32_t key = camera->GetInstanceID();
    auto it = cameraOcclusionRecords.find(key);
    if (it == cameraOcclusionRecords.end()) {
        DropDestroyedCameras(cameraOcclusionRecords);
        CameraOcclusionRecord record;
        record.camera = engine::Ref<engine::Camera>(camera);
        it = cameraOcclusionRecords.emplace(key, std::move(record)).first;
    }
    CameraOcclusionRecord& record = it->second;
    const float now = engine::Time::time();
    const int32_t frame = engine::Time::frameCount();
    // With an interval of 1 and a last check at time 10, a call at 10.4 in a later frame reuses
    // the result, while one at 11 checks again. Outside play mode nothing is reused.
    // IsSeeThroughOccluded and CollectSeeThroughOccluders share these stamps, so the frame test
    // lets the second of them still do its own work when both run in one frame.
    checkAgain = !(seeThroughCheckInterval > now - record.lastCheckTime && engine::Application::isPlaying() &&
                   frame != record.lastCheckFrame);
    return record;
}

// Tells whether anything in seeThroughOccluderMask lies between the bounds and the camera, by
// casting a box from the object towards the camera. seeThroughCheckSize scales the box: half
// extents of 1 with a size of 0.4 give 0.4, so lower values ignore colliders near the edge of the
// object.
bool HighlightEffect::BoxCastTowards(const engine::Bounds& b, const engine::Vector3& cameraPosition,
                                     bool overlapFirst) const {
    const engine::Vector3 half = b.extents() * seeThroughCheckSize;
    const int32_t mask = seeThroughOccluderMask.value;
    // Colliders already touching the box where it starts count as occluding, and then the cast is
    // skipped.
    if (overlapFirst) {
        if (overlapHits.size() < kOverlapHits) overlapHits.resize(kOverlapHits);
        if (engine::Physics::OverlapBoxNonAlloc(b.center(), half, std::span<engine::Ref<engine::Collider>>(overlapHits),
                                                engine::Quaternion::identity(), mask) > 0)
            return true;
    }
    const engine::Vector3 toCamera = cameraPosition - b.center();
    return engine::Physics::BoxCast(b.center(), half, engine::Vector3::Normalize(toCamera), engine::Quaternion::identity(),
                                    engine::Vector3::Distance(b.center(), cameraPosition), mask);
}

// Answers from the camera's record while it is fresh; otherwise casts towards the camera and
// stores the new result for the calls that follow.
bool HighlightEffect::IsSeeThroughOccluded(engine::Camera* camera) {
    bool checkAgain = false;
    CameraOcclusionRecord& record = OcclusionRecordFor(camera, checkAgain);
    if (!checkAgain) return record.occluded;
    record.lastCheckTime = engine::Time::time();
    record.lastCheckFrame = engine::Time::frameCount();
    const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
    // The first renderer supplies the starting bounds for the joined box below, so it has to
    // exist.
    if (count == 0 || !modelMaterials[0].renderer) return false;
    const engine::Vector3 p = camera->transform()->position();
    // Each renderer gets its own box here, and one blocked renderer is enough to call the whole
    // object occluded, so the search stops there.
    if (seeThroughCheckPerRenderer) {
        record.occluded = false;
        for (int32_t i = 0; i < count; ++i) {
            const engine::Renderer* r = modelMaterials[static_cast<size_t>(i)].renderer.get();
            if (r && BoxCastTowards(r->bounds(), p, true)) {
                record.occluded = true;
                break;
            }
        }
        return record.occluded;
    }
    // A single box covers the whole model. For two parts with half width 1 at x = -5 and x = 5,
    // the joined half width is 6 and a check size of 0.4 makes it 2.4, so the box spans the gap
    // between the parts and reaches neither. Checking per renderer places a box on each part
    // instead.
    engine::Bounds bounds = modelMaterials[0].renderer->bounds();
    for (int32_t i = 1; i < count; ++i)
        if (const engine::Renderer* r = modelMaterials[static_cast<size_t>(i)].renderer.get()) bounds.Encapsulate(r->bounds());
    record.occluded = BoxCastTowards(bounds, p, true);
    return record.occluded;
}

// Draws the renderers found between the object and the camera with the occluder mask material. The
// search runs only when the record is stale, but the draws are issued on each call that gets past
// the checks, because the command buffer needs them every time.
void HighlightEffect::CollectSeeThroughOccluders(engine::Camera* camera) {
    bool checkAgain = false;
    CameraOcclusionRecord& record = OcclusionRecordFor(camera, checkAgain);
    if (checkAgain) {
        const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
        // Leaving before the stamps are set means that a model without renderers does not use up
        // the check interval.
        if (count == 0 || !modelMaterials[0].renderer) return;
        record.lastCheckTime = engine::Time::time();
        record.lastCheckFrame = engine::Time::frameCount();
        record.renderers.clear();
        if (seeThroughHits.size() < kSeeThroughHits) seeThroughHits.resize(kSeeThroughHits);
        const engine::Vector3 p = camera->transform()->position();
        // Gathers the results of all casts before they go into the record, so a renderer reached
        // through several hits can be held to one entry.
        std::vector<engine::Renderer*> found;
        const auto cast = [&](const engine::Bounds& b) {
            const engine::Vector3 toCamera = p - b.center();
            const int hits = engine::Physics::BoxCastNonAlloc(
                b.center(), b.extents() * seeThroughCheckSize, engine::Vector3::Normalize(toCamera),
                std::span<engine::RaycastHit>(seeThroughHits), engine::Quaternion::identity(), toCamera.magnitude(),
                seeThroughOccluderMask.value);
            for (int i = 0; i < hits; ++i) {
                const engine::Collider* c = seeThroughHits[static_cast<size_t>(i)].collider();
                if (!c) continue;
                // A hit brings in the renderers of its whole hierarchy, not just the one beside
                // the collider. Occluders placed under a common root are therefore collected
                // together, even if the cast touched only one of them.
                const engine::Ref<engine::Transform> root = c->transformPtr()->root();
                if (!root) continue;
                tempRenderers.clear();
                for (const auto& r : root->GetComponentsInChildren<engine::Renderer>()) tempRenderers.push_back(r.get());
                AddUniqueValidRenderers(found, tempRenderers);
            }
        };
        if (seeThroughCheckPerRenderer) {
            for (int32_t i = 0; i < count; ++i)
                if (const engine::Renderer* r = modelMaterials[static_cast<size_t>(i)].renderer.get()) cast(r->bounds());
        } else {
            engine::Bounds bounds = modelMaterials[0].renderer->bounds();
            for (int32_t i = 1; i < count; ++i)
                if (const engine::Renderer* r = modelMaterials[static_cast<size_t>(i)].renderer.get())
                    bounds.Encapsulate(r->bounds());
            cast(bounds);
        }
        // The record outlives this call, so it holds references rather than raw pointers; a
        // renderer destroyed before the next check tests null below and is skipped.
        for (engine::Renderer* r : found) record.renderers.emplace_back(r);
    }
    for (const auto& r : record.renderers)
        if (engine::Renderer* renderer = r.get()) commandBuffer->DrawRenderer(renderer, occluderMaskMaterial.get(), 0, -1);
}

// Issues the see-through draws in fixed phases: optional stencil preparation, then the silhouette
// and border of each selected sub-mesh, then an optional stencil clear.
void HighlightEffect::DrawSeeThrough(bool alwaysVisibleMask, bool border) {
    const int32_t count = std::min(modelMaterialCount, static_cast<int32_t>(modelMaterials.size()));
    // Yields null for entries that are not rendered or have no mesh, so that all loops below skip
    // the same ones.
    const auto drawn = [&](int32_t i) -> const ModelMaterials* {
        const ModelMaterials& e = modelMaterials[static_cast<size_t>(i)];
        return e.render && e.mesh ? &e : nullptr;
    };
    // The clears for all entries come before the first mask draw. In a single loop, clearing a
    // later entry could wipe the mask of an earlier one where they overlap on screen.
    if (alwaysVisibleMask) {
        for (int32_t i = 0; i < count; ++i)
            if (const ModelMaterials* e = drawn(i)) DrawStencilClear(i, e->mesh.get());
        for (int32_t i = 0; i < count; ++i)
            if (const ModelMaterials* e = drawn(i)) DrawMaskAgain(i, e->mesh.get());
    }
    for (int32_t i = 0; i < count; ++i) {
        const ModelMaterials* e = drawn(i);
        if (!e) continue;
        const int32_t subMeshes = e->mesh->subMeshCount();
        for (int32_t s = 0; s < subMeshes; ++s) {
            if (!SubMeshSelected(s)) continue;
            // The border follows the silhouette of the same sub-mesh, so sub-meshes are finished
            // one after another.
            if (engine::Material* m = At(e->seeThroughMaterials, s)) DrawEntry(*e, m, s, -1);
            // A border material missing for the sub-mesh draws no border there.
            if (border && static_cast<size_t>(s) < e->seeThroughBorderMaterials.size())
                DrawEntry(*e, e->seeThroughBorderMaterials[static_cast<size_t>(s)].get(), s, -1);
        }
    }
    // Comes last, so that the stencil stays intact until every silhouette and border has been
    // drawn.
    if (seeThroughClearStencil)
        for (int32_t i = 0; i < count; ++i)
            if (const ModelMaterials* e = drawn(i)) DrawStencilClear(i, e->mesh.get());
}

}  // namespace orvane
