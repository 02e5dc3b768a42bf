/*
 * Two paths share one point list, oldest first. Update measures the emitter's velocity, adds a
 * point when one is due, pins the newest to the object and ages them all, while FixedUpdate moves
 * them when simulate is set. For each camera, the handlers registered in OnEnable split the list
 * into sections at frozen points and append strips or tube rings to shared arrays, which are
 * uploaded as one mesh. Points are stored in trail space, so the viewpoint is converted into it
 * and the mesh is drawn with the inverse matrix. OnDisable drops the mesh and handlers but keeps
 * the points.
 */
#include "rendering/trail/MeshTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "render/RenderPipelineManager.h"

namespace orvane {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kMinLifetime = 0.00001f;
constexpr float kMinLength = 0.00001f;
constexpr float kRadToDeg = 57.29578f;

Vector3 Xyz(const Vector4& v) { return Vector3(v.x, v.y, v.z); }

bool CameraRendersLayer(const engine::Camera& camera, int layer) {
    // The range test comes before the shift because a mask has bits only for layers 0 to 31, and
    // shifting an int by a negative count or by 32 is undefined.
    return layer >= 0 && layer < 32 && (camera.cullingMask() & (1 << layer)) != 0;
}

// Blends each field with the same spline between p1 and p2, p0 and p3 shaping the curve. Life
// comes in ready-made because the caller has already computed it to decide whether the sample is
// kept.
TrailPoint Sample(const TrailPoint& p0, const TrailPoint& p1, const TrailPoint& p2, const TrailPoint& p3, float t,
                  float life) {
    auto cr = [t](float a, float b, float c, float d) { return TrailPoint::CatmullRom(a, b, c, d, t); };
    auto vec = [&cr](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        return Vector3(cr(a.x, b.x, c.x, d.x), cr(a.y, b.y, c.y, d.y), cr(a.z, b.z, c.z, d.z));
    };
    const Color color(cr(p0.color.r, p1.color.r, p2.color.r, p3.color.r),
                      cr(p0.color.g, p1.color.g, p2.color.g, p3.color.g),
                      cr(p0.color.b, p1.color.b, p2.color.b, p3.color.b),
                      cr(p0.color.a, p1.color.a, p2.color.a, p3.color.a));
    return TrailPoint(vec(p0.position, p1.position, p2.position, p3.position),
                      vec(p0.velocity, p1.velocity, p2.velocity, p3.velocity),
                      vec(p0.right, p1.right, p2.right, p3.right), vec(p0.forward, p1.forward, p2.forward, p3.forward),
                      color, cr(p0.size, p1.size, p2.size, p3.size),
                      cr(p0.distance, p1.distance, p2.distance, p3.distance), life);
}

}  // namespace

// Applies the floor again on each read, since code can set lifetime without OnValidate running.
// BuildSection divides by this value, so it must stay above zero.
float MeshTrail::Lifetime() const { return std::max(lifetime, kMinLifetime); }

float MeshTrail::DeltaTime() const {
    return timeMode == TrailTimeMode::Unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

float MeshTrail::FixedDeltaTime() const {
    return timeMode == TrailTimeMode::Unscaled ? engine::Time::fixedUnscaledDeltaTime()
                                               : engine::Time::fixedDeltaTime();
}

// Custom without a customSpace falls through to identity and so behaves as World.
Matrix4x4 MeshTrail::GetSpaceMatrix() const {
    if (space == TrailSpace::Local) return transformPtr()->worldToLocalMatrix();
    if (space == TrailSpace::Custom && customSpace) return customSpace->worldToLocalMatrix();
    return Matrix4x4::identity();
}

float MeshTrail::ComputeLength(const PointList<TrailPoint>& list) {
    float length = 0.0f;
    for (int i = 1; i < list.Count(); ++i) length += Vector3::Distance(list[i - 1].position, list[i].position);
    return length;
}

// Lifecycle.

void MeshTrail::OnEnable() {
    // Starting from the current position keeps a move made while disabled from counting as speed
    // in the next Update.
    lastEmitterPosition_ = transformPtr()->position();
    emitterVelocity_ = Vector3::zero();
    if (!mesh_) {
        mesh_ = engine::Object::New<engine::Mesh>();
        mesh_->set_name(TrailMeshName);
        mesh_->MarkDynamic();
    }
    mesh_->Clear(false);
    // A second enable without a disable in between must not register the handlers twice. Both
    // events lead to the same rebuild, which clears the arrays first, so a repeated call never
    // appends to old geometry.
    if (registered_) return;
    pipelineCallback_ = render::RenderPipelineManager::beginCameraRendering().Add(
        [this](render::ScriptableRenderContext&, engine::Camera* camera) { OnCameraPreCull(camera); }, this);
    preCullHandler_ = engine::Camera::onPreCull().Add([this](engine::Camera* camera) { OnCameraPreCull(camera); }, this);
    registered_ = true;
}

// The handlers capture this, so they have to be removed here. The empty mesh reference also makes
// OnCameraPreCull return early.
void MeshTrail::OnDisable() {
    if (mesh_) engine::Object::DestroyImmediate(mesh_.get());
    mesh_ = {};
    render::RenderPipelineManager::beginCameraRendering().Remove(pipelineCallback_);
    engine::Camera::onPreCull().Remove(preCullHandler_);
    registered_ = false;
}

void MeshTrail::Start() { Prewarm(); }

void MeshTrail::OnValidate() {
    lifetime = std::max(lifetime, kMinLifetime);
    prewarmTime = std::max(0.0f, prewarmTime);
}

// The points.

void MeshTrail::Update() {
    const float dt = DeltaTime();
    const Vector3 position = transformPtr()->position();
    // A frame without elapsed time, as when scaled time is paused, keeps the old velocity instead
    // of dividing by zero.
    if (dt > 0.0f) {
        const Vector3 instant = (position - lastEmitterPosition_) / dt;
        // Smoothing is the share of the old velocity that is kept: with 0.75, an old speed of 0
        // and a measured speed of 4, the result is 4 + (0 - 4) * 0.75 = 1.
        emitterVelocity_ = instant + (emitterVelocity_ - instant) * engine::Mathf::Clamp01(velocitySmoothing);
    }
    lastEmitterPosition_ = position;
    // The order matters: a point added now is the one pinned to the object next, while the former
    // head stays where the previous frame left it. Ageing comes last, so listeners see the list
    // without the points that died this frame.
    EmitIfDue(dt);
    KeepHeadOnObject();
    AgePoints();
    PointsUpdated.Invoke();
}

void MeshTrail::FixedUpdate() {
    if (simulate) Simulate(FixedDeltaTime());
}

void MeshTrail::Prewarm() {
    if (!engine::Application::isPlaying() || !simulate) return;
    const float step = FixedDeltaTime();
    if (step <= 0.0f) return;  // the loop would never end
    float remaining = prewarmTime;
    // Runs whole steps only, while more than one step remains: 1.0 s with a step of 0.3 s gives
    // three passes, and the last 0.1 s is not simulated.
    while (step < remaining) {
        Simulate(step);
        EmitIfDue(step);
        KeepHeadOnObject();
        AgePoints();
        PointsUpdated.Invoke();
        remaining -= step;
    }
}

void MeshTrail::Simulate(float dt) {
    // Damping is the share of speed lost per second, whatever the step: 0.75 leaves 0.25 after one
    // second, and a step of 0.02 s keeps 0.25^0.02, about 0.973.
    const float keep = std::pow(1.0f - engine::Mathf::Clamp01(damping), dt);
    std::vector<TrailPoint>& items = points_.Items();
    for (int i = 0; i < points_.Count(); ++i) {
        TrailPoint& p = items[static_cast<size_t>(i)];
        // The velocity is updated first and the new value moves the point. The head moves too, but
        // KeepHeadOnObject puts it back on the object unless it is frozen.
        const Vector3 v = (p.velocity + acceleration * dt) * keep;
        p.position += v * dt;
        p.velocity = v;
    }
}

void MeshTrail::EmitIfDue(float dt) {
    // The time also adds up while emit is off, so a trail switched on again need not wait out the
    // interval.
    timeSinceLastPoint_ += dt;
    if (timeSinceLastPoint_ < minInterval || !emit) return;
    const Vector3 at = GetSpaceMatrix().MultiplyPoint3x4(transformPtr()->position());
    const int count = points_.Count();
    // The newest point follows the object, so its distance says little about the path; the spacing
    // is measured from the point before it. With fewer than two points only the interval counts.
    if (count > 1 && Vector3::Distance(at, points_[count - 2].position) < minDistance) return;
    AddPoint(at);
    timeSinceLastPoint_ = 0.0f;
}

void MeshTrail::AddPoint(const Vector3& at) {
    const int count = points_.Count();
    float distance = 0.0f;
    if (count > 0) {
        const TrailPoint& newest = points_[count - 1];
        // Distance is a running total along the path, carried on from the newest point, so
        // removing old points leaves the values of the others unchanged.
        distance = Vector3::Distance(at, newest.position) + newest.distance;
    }
    const engine::Transform* t = transformPtr();
    points_.Add(TrailPoint(at, initialVelocity + emitterVelocity_ * inheritVelocity, t->right(), t->forward(),
                           pointColor, pointSize, distance, Lifetime()));
}

void MeshTrail::KeepHeadOnObject() {
    const int count = points_.Count();
    if (count == 0) return;
    TrailPoint& head = points_[count - 1];
    // Clearing emit freezes the head for good. It stops following the object and marks the end of
    // its section, so points added later start a new strip.
    if (!emit) head.frozen = true;
    if (head.frozen) return;
    const engine::Transform* t = transformPtr();
    head.position = GetSpaceMatrix().MultiplyPoint3x4(t->position());
    head.forward = t->forward();
    head.right = t->right();
    if (count >= 2) {
        const TrailPoint& previous = points_[count - 2];
        // The head has moved, so its running total is recomputed from the point before it; the
        // next point added builds on this value.
        head.distance = Vector3::Distance(head.position, previous.position) + previous.distance;
    }
}

void MeshTrail::AgePoints() {
    const float dt = DeltaTime();
    // Going from newest to oldest means a removal shifts only indices already visited, and the
    // newer neighbours tested below have already been aged.
    for (int i = points_.Count() - 1; i >= 0; --i) {
        TrailPoint& p = points_[i];
        p.life -= dt;
        if (p.life > 0.0f) continue;
        if (subdivisions < 2) {
            points_.RemoveAt(i);
            continue;
        }
        // A dead point stays while one of its next two newer neighbours lives: the spline needs it.
        const int last = points_.Count() - 1;
        // Indices past the end clamp to the newest point. With points 0 to 4, a dead point 2 stays
        // while 3 or 4 lives, and a dead point 4 is compared with itself and goes at once.
        if (points_[std::min(i + 1, last)].life <= 0.0f && points_[std::min(i + 2, last)].life <= 0.0f)
            points_.RemoveAt(i);
    }
}

// The mesh, per camera.

void MeshTrail::OnCameraPreCull(engine::Camera* camera) {
    if (!camera || !CameraRendersLayer(*camera, gameObjectPtr()->layer())) return;
    if (!mesh_) return;  // disabled
    ClearMeshData();
    if (points_.Count() < 2) return;
    const Matrix4x4 space = GetSpaceMatrix();
    const Vector3 viewpoint = space.MultiplyPoint3x4(camera->transformPtr()->position());
    // A section ends at each frozen point and at the newest one: with six points and point 2
    // frozen, the sections are 0..2 and 3..5, and no triangles bridge the gap. A newest point that
    // is frozen is listed once.
    sectionEnds_.clear();
    const int count = points_.Count();
    for (int k = 0; k < count; ++k)
        if (points_[k].frozen || k == count - 1) sectionEnds_.push_back(k);
    int first = 0;
    for (int end : sectionEnds_) {
        BuildSection(first, end, viewpoint);
        first = end + 1;
    }
    // One upload covers all sections, whose indices run on through the same vertex array.
    UploadMesh();
    DrawMesh(camera);
}

void MeshTrail::ClearMeshData() {
    if (mesh_) mesh_->Clear(false);
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
}

void MeshTrail::UploadMesh() {
    if (!mesh_) return;
    mesh_->SetVertices(vertices_);
    mesh_->SetNormals(normals_);
    mesh_->SetTangents(tangents_);
    mesh_->SetColors(colors_);
    mesh_->SetUVs(0, uvs_);
    mesh_->SetTriangles(triangles_, 0, true);
}

void MeshTrail::DrawMesh(engine::Camera* camera) {
    if (!mesh_) return;
    // The points are already in trail space, so the inverse takes them back to the world; in World
    // space both matrices are identity.
    const Matrix4x4 matrix = GetSpaceMatrix().inverse();
    const int layer = gameObjectPtr()->layer();
    // An empty (or destroyed) material entry draws nothing.
    for (const engine::Ref<engine::Material>& material : materials)
        if (material)
            engine::Graphics::DrawMesh(mesh_.get(), matrix, material.get(), layer, camera, 0, nullptr, shadowCasting,
                                       receiveShadows, nullptr, useLightProbes);
}

// Returns a shared buffer that the next call overwrites. As it holds copies, BuildSection can
// reverse it without disturbing the recorded points.
PointList<TrailPoint>& MeshTrail::BuildSmoothedSection(int first, int last) {
    smoothedPoints_.Clear();
    if (subdivisions < 2) {
        for (int k = first; k <= last; ++k) smoothedPoints_.Add(points_[k]);
        return smoothedPoints_;
    }
    const int s = subdivisions;
    const float dt = 1.0f / static_cast<float>(s);
    for (int idx = first; idx < last; ++idx) {
        // At either end of the section the missing outer control point is replaced by the end
        // point itself, so the curve never reaches into a neighbouring section.
        const TrailPoint& p0 = points_[idx == first ? first : idx - 1];
        const TrailPoint& p1 = points_[idx];
        const TrailPoint& p2 = points_[idx + 1];
        const TrailPoint& p3 = points_[idx == last - 1 ? last : idx + 2];
        // t stops short of 1 because that position is the next segment's t = 0. Four live points
        // with 4 subdivisions give 3 * 4 samples plus the last point, 13 in all.
        for (int k = 0; k < s; ++k) {
            const float t = static_cast<float>(k) * dt;
            const float life = TrailPoint::CatmullRom(p0.life, p1.life, p2.life, p3.life, t);
            // Dead points can still serve as control points; dropping samples with no life left
            // lets the tail shrink along the curve instead of a whole segment at a time.
            if (life > 0.0f) smoothedPoints_.Add(Sample(p0, p1, p2, p3, t, life));
        }
    }
    if (points_[last].life > 0.0f) smoothedPoints_.Add(points_[last]);
    return smoothedPoints_;
}

TrailFrame MeshTrail::InitialFrame(const Vector3& headPosition, const Vector3& nextPosition) const {
    const engine::Transform* t = transformPtr();
    // Points from the walk's first point to its second. A dot product of 1 or -1 with the
    // emitter's forward means the two are parallel.
    Vector3 tangent = nextPosition - headPosition;
    const Vector3 direction = tangent.normalized();
    const Vector3 forward = t->forward();
    // Keeps the first normal off the tangent.
    if (engine::Mathf::Approximately(std::abs(Vector3::Dot(direction, forward)), 1.0f)) tangent += t->right() * 0.01f;
    return TrailFrame(headPosition, forward, t->up(), tangent);
}

// Walks the list from its last entry to its first, which is newest to oldest unless reverse is 1.
// The transport frame, u, the distance travelled and the edge indices all carry over from one
// point to the next, so the points must be handled in this order.
void MeshTrail::BuildSection(int first, int last, const Vector3& viewpoint) {
    PointList<TrailPoint>& list = BuildSmoothedSection(first, last);
    if (reverse == 1) list.Reverse();
    const int n = list.Count();
    if (n < 2) return;
    const std::vector<TrailPoint>& p = list.Items();

    float length = 0.0f;
    for (int k = 0; k + 1 < n; ++k) length += Vector3::Distance(p[k].position, p[k + 1].position);
    // Points lying on one spot would otherwise make the divisions by length below divide by zero.
    if (length <= kMinLength) length = kMinLength;

    // With Stretch and a scale of 1, u runs from 0 to 1 along the walk, or from 1 down to 0 with
    // reverse 1.
    float u = uvMode == TrailUvMode::Stretch ? 0.0f : -uvScaleAlong * length * uvOffset;
    if (reverse == 1) u = 1.0f - u;
    TrailFrame frame = InitialFrame(p[n - 1].position, p[n - 2].position);
    int edgeA = 1;
    int edgeB = 0;
    float travelled = 0.0f;
    sectionBase_ = static_cast<int>(vertices_.size());
    const float lifeSpan = Lifetime();

    for (int i = n - 1; i >= 0; --i) {
        const TrailPoint& point = p[static_cast<size_t>(i)];
        const int lo = std::max(i - 1, 0);
        const int hi = std::min(i + 1, n - 1);
        toLower_ = p[lo].position - point.position;
        fromUpper_ = point.position - p[hi].position;
        // The first list entry has no lower neighbour and takes the length of its upper segment;
        // the loop ends there, so the totals it feeds are not read again.
        const float segLength = lo != i ? toLower_.magnitude() : fromUpper_.magnitude();
        toLower_ = toLower_.normalized();
        fromUpper_ = fromUpper_.normalized();

        if (orientation == TrailOrientation::EmitterAxes) {
            const Vector3 r = point.right.normalized();
            stripTangent_ = Vector4(r.x, r.y, r.z, 0.0f);
        } else {
            const Vector3 along = (fromUpper_ + toLower_) * 0.5f;
            stripTangent_.x = along.x;
            stripTangent_.y = along.y;
            stripTangent_.z = along.z;
        }
        // The normal depends on the orientation: the recorded forward, the direction to the
        // camera, or the frame carried along the curve. Transport has to run before the side is
        // taken, because it advances the frame whose binormal is read below.
        const Vector3 tangent = Xyz(stripTangent_);
        if (orientation == TrailOrientation::EmitterAxes)
            stripNormal_ = point.forward;
        else if (orientation == TrailOrientation::FaceCamera)
            stripNormal_ = viewpoint - point.position;
        else
            stripNormal_ = frame.Transport(point.position, tangent);
        stripNormal_ = stripNormal_.normalized();
        stripSide_ = orientation == TrailOrientation::TransportFrame ? frame.binormal
                                                                     : Vector3::Cross(tangent, stripNormal_);
        stripSide_ = stripSide_.normalized();

        // Of a length of 10 with 4 travelled, d is 4, or 6 when reverse is non-zero. With reverse
        // 1 the list is flipped as well, so d again counts from the newest point.
        const float d = reverse != 0 ? length - travelled : travelled;
        // Age runs from 0 for a new point to 1 at death: 0.5 s left of 2 s gives 0.75. The clamp
        // covers lives above the current lifetime, for example after it was shortened.
        const float age = engine::Mathf::Clamp01(1.0f - point.life / lifeSpan);
        travelled += segLength;
        vertexColor_ = colorOverLength.Evaluate(d / length) * colorOverLife.Evaluate(age) * point.color;
        // This is a half width, since the strip edges lie at plus and minus w: width 0.1 with size
        // and curves at 1 gives a strip 0.2 across.
        const float w = widthOverLength.Evaluate(d / length) * point.size * width * widthOverLife.Evaluate(age);
        // Replaces the accumulated value at each point, tying the texture to the recorded path so
        // that it does not slide as old points die.
        if (uvMode == TrailUvMode::WorldDistance) u = point.distance * uvScaleAlong + uvOffset;

        if (shape)
            AddTubeRing(list, frame, i, n, w, u);
        else
            AddStripPair(list, i, n, w, u, edgeA, edgeB);

        float step = segLength;
        // A segment of 2 in a section of length 10 advances u by 0.2 with Stretch and by 2
        // otherwise, before scaling.
        if (uvMode == TrailUvMode::Stretch) step /= length;
        if (reverse == 1) step = -step;
        u += step * uvScaleAlong;
    }
}

// edgeA and edgeB carry the indices of the previous pair's second and first edge, and leave
// holding the edges the next pair connects to.
void MeshTrail::AddStripPair(const PointList<TrailPoint>& list, int i, int n, float w, float u, int& edgeA,
                             int& edgeB) {
    const Vector3 P = list[i].position;
    const Vector3 N = stripNormal_;
    const Vector3 B = stripSide_;
    const Vector3 T = Xyz(stripTangent_);
    const bool join = arcJoins && orientation != TrailOrientation::EmitterAxes;

    Vector3 e1, e2, step;
    engine::Quaternion turn = engine::Quaternion::identity();
    float sign = 1.0f;
    if (!join) {
        e1 = P + B * w;
        e2 = P - B * w;
    } else {
        // This vector lies along the strip normal, so crossing a segment direction with it gives
        // that segment's own side; B is the side of the averaged direction.
        const Vector3 bxt = Vector3::Cross(B, T);
        const Vector3 sideLower = i != 0 ? Vector3::Cross(toLower_, bxt).normalized() : B;
        Vector3 sideUpper;
        if (joinSegments > 0) {
            sideUpper = i == n - 1 ? -B : Vector3::Cross(fromUpper_, bxt).normalized();
            // The ends of a section get a half turn, which forms a round cap.
            float angle = engine::Mathf::PI;
            if (i != 0 && i != n - 1) {
                // The sign tells which side is outside the bend; the fan goes there. The clamp
                // keeps rounding from pushing the dot product past 1, where acos has no result.
                sign = Vector3::Dot(toLower_, -sideUpper) < 0.0f ? -1.0f : 1.0f;
                angle = std::acos(engine::Mathf::Clamp(Vector3::Dot(sideUpper, sideLower), -1.0f, 1.0f));
            }
            // A right-angled bend with 5 segments turns 18 degrees per step, an end cap 36.
            turn = engine::Quaternion::AngleAxis(angle * kRadToDeg / static_cast<float>(joinSegments), N * sign);
            step = sideUpper * w * sign;
        }
        // Mitre: the inner edge moves out by at most 1 / 0.15 of the width.
        float mitred = w;
        // B halves the bend, so the dot product is the cosine of half its angle: a right-angled
        // bend gives w / 0.707, about 1.41 w. A zero side, as from coinciding points, keeps the
        // plain width.
        if (sideLower.sqrMagnitude() > 0.1f) mitred = w / std::max(Vector3::Dot(B, sideLower), 0.15f);
        if (joinSegments < 1) {
            e1 = P + B * mitred;
            e2 = P - B * mitred;
        } else if (sign > 0.0f) {
            e1 = P + sideUpper * w;  // outer
            e2 = P - B * mitred;     // inner
        } else {
            e1 = P + B * mitred;     // inner
            e2 = P - sideUpper * w;  // outer
        }
    }

    // Walking the other way flips the side of a camera-facing strip; swapping the coordinates
    // keeps each edge on its own side of the texture.
    const float a1 = reverse == 1 ? uvScaleAcross : 0.0f;
    const float a2 = reverse == 1 ? 0.0f : uvScaleAcross;
    for (int e = 0; e < 2; ++e) {
        vertices_.push_back(e == 0 ? e1 : e2);
        normals_.push_back(N);
        tangents_.push_back(stripTangent_);
        colors_.push_back(vertexColor_);
        const float across = e == 0 ? a1 : a2;
        // The projective form multiplies both coordinates by w and stores w last, so a shader
        // dividing by it gets them back: u = 0.5 with w = 0.1 is stored as 0.05.
        uvs_.push_back(projectiveUv ? Vector4(w * u, w * across, 0.0f, w) : Vector4(u, across, 0.0f, 1.0f));
    }
    // The first point walked has no earlier pair to join. Without a fan, the second pair of the
    // first section makes c = 4 and the triangles 3, 1, 0 and 0, 2, 3.
    if (i < n - 1) {
        const int c = static_cast<int>(vertices_.size());
        triangles_.insert(triangles_.end(), {c - 1, edgeA, edgeB, edgeB, c - 2, c - 1});
    }
    edgeA = static_cast<int>(vertices_.size()) - 1;
    edgeB = static_cast<int>(vertices_.size()) - 2;

    if (!join || joinSegments <= 0) return;
    const float fanAcross = sign <= 0.0f ? 1.0f : 0.0f;
    // The inclusive bound gives joinSegments + 1 vertices; the first lies on the outer edge, so
    // its triangle has no area. The inner edge stays the pivot while the outer index moves on, and
    // the next pair starts from the last fan vertex.
    for (int k = 0; k <= joinSegments; ++k) {
        vertices_.push_back(P + step);
        normals_.push_back(N);
        tangents_.push_back(stripTangent_);
        colors_.push_back(vertexColor_);
        uvs_.push_back(Vector4(u, fanAcross, 0.0f, 1.0f));
        const int f = static_cast<int>(vertices_.size()) - 1;
        triangles_.insert(triangles_.end(), {f, edgeA, edgeB});
        if (sign > 0.0f)
            edgeB = f;
        else
            edgeA = f;
        step = turn * step;
    }
}

void MeshTrail::AddTubeRing(const PointList<TrailPoint>& list, const TrailFrame& frame, int i, int n, float w,
                            float u) {
    if (!shape || !shape->points) return;
    const std::vector<engine::Vector2>& profile = *shape->points;
    const int m = static_cast<int>(profile.size());
    const Vector3 P = list[i].position;
    const Vector3 B = stripSide_;
    const Vector3 T = Xyz(stripTangent_);
    const Vector3 F = frame.tangent;
    // A profile of one point has no second point to spread the coordinate to.
    const float around = m > 1 ? uvScaleAcross / static_cast<float>(m - 1) : 0.0f;
    // The coordinate is spread evenly over the profile: five points with a scale of 1 get 0, 0.25,
    // 0.5, 0.75 and 1. The last point is not joined to the first, so a closed tube needs a profile
    // that ends where it starts.
    for (int j = 0; j < m; ++j) {
        const engine::Vector2 s = profile[static_cast<size_t>(j)];
        const Vector3 offset = (B * s.x + T * s.y) * w;
        vertices_.push_back(P + offset);
        normals_.push_back(offset);
        const Vector3 t = Vector3::Cross(F, offset);
        tangents_.push_back(Vector4(t.x, t.y, t.z, 1.0f));
        // Here x runs around the tube and y along it, whereas strips have x along the trail.
        uvs_.push_back(Vector4(static_cast<float>(j) * around, u, 0.0f, 1.0f));
        colors_.push_back(vertexColor_);
        if (j < m - 1 && i < n - 1) {
            // Rings are appended from point n - 1 down, so block i need not belong to point i, and
            // its vertices may not exist yet. Over the whole walk, each pair of neighbouring
            // blocks is joined once: with m = 4 and n = 3, bases 4 and 8, then 0 and 4.
            const int a = sectionBase_ + m * i;
            const int b = sectionBase_ + m * (i + 1);
            triangles_.insert(triangles_.end(), {a + j, a + j + 1, b + j, a + j + 1, b + j + 1, b + j});
        }
    }
}

// Lists the public settings by name; the recorded points, the mesh and the PointsUpdated event
// stay out. A new setting needs its own entry here to be described.
void MeshTrail::DescribeFields(engine::Fields<MeshTrail>& f) {
    f("shape", &MeshTrail::shape)("space", &MeshTrail::space)("customSpace", &MeshTrail::customSpace)(
        "timeMode", &MeshTrail::timeMode)("orientation", &MeshTrail::orientation)("reverse", &MeshTrail::reverse)(
        "width", &MeshTrail::width)("subdivisions", &MeshTrail::subdivisions)("arcJoins", &MeshTrail::arcJoins)(
        "joinSegments", &MeshTrail::joinSegments)("widthOverLength", &MeshTrail::widthOverLength)(
        "colorOverLength", &MeshTrail::colorOverLength)("widthOverLife", &MeshTrail::widthOverLife)(
        "colorOverLife", &MeshTrail::colorOverLife)("emit", &MeshTrail::emit)("pointSize", &MeshTrail::pointSize)(
        "pointColor", &MeshTrail::pointColor)("initialVelocity", &MeshTrail::initialVelocity)(
        "minInterval", &MeshTrail::minInterval)("minDistance", &MeshTrail::minDistance)(
        "lifetime", &MeshTrail::lifetime)("simulate", &MeshTrail::simulate)("prewarmTime", &MeshTrail::prewarmTime)(
        "acceleration", &MeshTrail::acceleration)("inheritVelocity", &MeshTrail::inheritVelocity)(
        "velocitySmoothing", &MeshTrail::velocitySmoothing)("damping", &MeshTrail::damping)(
        "materials", &MeshTrail::materials)("shadowCasting", &MeshTrail::shadowCasting)(
        "receiveShadows", &MeshTrail::receiveShadows)("useLightProbes", &MeshTrail::useLightProbes)(
        "projectiveUv", &MeshTrail::projectiveUv)("uvMode", &MeshTrail::uvMode)(
        "uvScaleAlong", &MeshTrail::uvScaleAlong)("uvScaleAcross", &MeshTrail::uvScaleAcross)(
        "uvOffset", &MeshTrail::uvOffset);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshTrail, MeshTrail)
