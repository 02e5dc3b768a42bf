#pragma once

#include <cstdint>
#include <vector>

#include "rendering/trail/PointList.h"
#include "rendering/trail/TrailFrame.h"
#include "rendering/trail/TrailPoint.h"
#include "rendering/trail/TrailShape.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/serialization/Fields.h"

namespace engine {
class Camera;
}

namespace orvane {

// The space the points are stored in; any other value behaves as World.
enum class TrailSpace : int32_t { World = 0, Local = 1, Custom = 2 };
// Unscaled engine times, else scaled ones.
enum class TrailTimeMode : int32_t { Scaled = 0, Unscaled = 1 };
// How a strip turns around its centre line.
enum class TrailOrientation : int32_t { FaceCamera = 0, TransportFrame = 1, EmitterAxes = 2 };
// How the texture coordinate along the trail is assigned.
enum class TrailUvMode : int32_t { Stretch = 0, Tile = 1, WorldDistance = 2 };

// Leaves a trail behind its object: while it emits it records the object's path as points that
// age, die and may move like particles; before each camera that renders its layer draws, it
// rebuilds one dynamic mesh of strips (or tubes, with a shape) from them and draws it once per
// material. Game code enables it and sets emit to start a trail, clears emit to let it fade,
// calls Clear to drop the points at once and disables it.
class MeshTrail : public engine::MonoBehaviour {
public:
    static constexpr const char* TrailMeshName = "Trail Mesh";

    engine::Ref<TrailShape> shape;
    TrailSpace space = TrailSpace::World;
    engine::Ref<engine::Transform> customSpace;
    TrailTimeMode timeMode = TrailTimeMode::Scaled;
    TrailOrientation orientation = TrailOrientation::FaceCamera;
    // 1: sections built from the other end; any non-zero value measures length from the other end.
    int32_t reverse = 0;
    float width = 0.1f;
    int32_t subdivisions = 1;
    bool arcJoins = false;
    int32_t joinSegments = 5;
    engine::AnimationCurve widthOverLength{engine::Keyframe(0.0f, 1.0f)};
    engine::Gradient colorOverLength;
    engine::AnimationCurve widthOverLife{engine::Keyframe(0.0f, 1.0f)};
    engine::Gradient colorOverLife;
    bool emit = true;
    float pointSize = 1.0f;
    engine::Color pointColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector3 initialVelocity;
    float minInterval = 0.025f;
    float minDistance = 0.025f;
    float lifetime = 2.0f;
    bool simulate = false;
    float prewarmTime = 0.0f;
    engine::Vector3 acceleration;
    float inheritVelocity = 0.0f;
    float velocitySmoothing = 0.75f;
    float damping = 0.75f;
    std::vector<engine::Ref<engine::Material>> materials{engine::Ref<engine::Material>()};
    engine::ShadowCastingMode shadowCasting = engine::ShadowCastingMode::On;
    bool receiveShadows = true;
    bool useLightProbes = true;
    bool projectiveUv = false;
    TrailUvMode uvMode = TrailUvMode::Stretch;
    float uvScaleAlong = 1.0f;
    float uvScaleAcross = 1.0f;
    float uvOffset = 1.0f;

    // Raised after every point update, before any camera builds the mesh.
    engine::Event<> PointsUpdated;

    // Removes every point.
    void Clear() { points_.Clear(); }
    // Oldest first, newest last.
    PointList<TrailPoint>& Points() { return points_; }
    const PointList<TrailPoint>& Points() const { return points_; }
    engine::Ref<engine::Mesh> Mesh() const { return mesh_; }
    engine::Vector3 Velocity() const { return emitterVelocity_; }
    float DeltaTime() const;
    float FixedDeltaTime() const;
    // World to trail space.
    engine::Matrix4x4 GetSpaceMatrix() const;
    // Simulates prewarmTime seconds in fixed steps (only with simulate set).
    void Prewarm();
    // Sum of the distances between consecutive points.
    static float ComputeLength(const PointList<TrailPoint>& list);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnValidate() override;

    // Rebuilds the mesh for the camera and draws it, when the camera renders the trail's layer.
    void OnCameraPreCull(engine::Camera* camera);
    void ClearMeshData();
    void UploadMesh();
    void DrawMesh(engine::Camera* camera);
    // Appends the geometry of points first..last (inclusive); the viewpoint is in trail space.
    void BuildSection(int first, int last, const engine::Vector3& viewpoint);
    // The section's live points, spline-smoothed when subdivisions is 2 or more.
    PointList<TrailPoint>& BuildSmoothedSection(int first, int last);
    TrailFrame InitialFrame(const engine::Vector3& headPosition, const engine::Vector3& nextPosition) const;
    // Two edge vertices for point i (with arc joins, a fan too) and the triangles to the point
    // processed before it.
    void AddStripPair(const PointList<TrailPoint>& list, int i, int n, float w, float u, int& edgeA, int& edgeB);
    // One ring of profile vertices for point i and the triangles to the next ring.
    void AddTubeRing(const PointList<TrailPoint>& list, const TrailFrame& frame, int i, int n, float w, float u);

    static void DescribeFields(engine::Fields<MeshTrail>& f);

private:
    float Lifetime() const;
    void Simulate(float dt);
    void EmitIfDue(float dt);
    void AddPoint(const engine::Vector3& at);
    void KeepHeadOnObject();
    void AgePoints();

    PointList<TrailPoint> points_;
    PointList<TrailPoint> smoothedPoints_;
    std::vector<int> sectionEnds_;
    engine::Ref<engine::Mesh> mesh_;
    engine::Vector3 emitterVelocity_;
    engine::Vector3 lastEmitterPosition_;
    float timeSinceLastPoint_ = 0.0f;
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector4> tangents_;
    std::vector<engine::Vector4> uvs_;
    std::vector<engine::Color> colors_;
    std::vector<int32_t> triangles_;
    // Per-point working values of the mesh build.
    engine::Vector3 toLower_;
    engine::Vector3 fromUpper_;
    engine::Vector3 stripNormal_;
    engine::Vector3 stripSide_;
    engine::Vector4 stripTangent_{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color vertexColor_;
    int sectionBase_ = 0;  // vertex count when the section's first tube ring was appended
    // The camera handlers, kept so that exactly these are removed again.
    engine::Event<engine::Camera*>::HandlerId preCullHandler_ = 0;
    uint64_t pipelineCallback_ = 0;
    bool registered_ = false;
};

}  // namespace orvane
