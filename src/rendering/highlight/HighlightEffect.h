#pragma once

#include "rendering/highlight/CameraOcclusionRecord.h"
#include "rendering/highlight/GlowPassData.h"
#include "rendering/highlight/HighlightEnums.h"
#include "rendering/highlight/HighlightEvent.h"
#include "rendering/highlight/HighlightProfile.h"
#include "rendering/highlight/ModelMaterials.h"

#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
template <class T>
class Fields;
class Camera;
class Collider;
class CommandBuffer;
class GameObject;
class Gradient;
class Material;
class MaterialPropertyBlock;
class Renderer;
class Texture;
class Texture2D;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace orvane {

class HighlightOccluder;

// Asked before highlighting starts (false cancels) and told when it ended.
using HighlightObjectHandler = HighlightEvent<bool, engine::GameObject*>;
// Asked for every collected renderer; false keeps the renderer out of the drawing.
using HighlightRendererHandler = HighlightEvent<bool, engine::Renderer*>;
// May move, turn and scale the target marker before it is drawn; the last value is the transition's progress.
using MarkerCustomizerHandler = HighlightEvent<void, engine::Vector3&, engine::Quaternion&, engine::Vector3&, float>;
// The render feature's full-screen blit: buffer, source, destination, material, shader pass.
using HighlightBlitHandler = std::function<void(engine::CommandBuffer&, const engine::RenderTargetIdentifier&,
                                                const engine::RenderTargetIdentifier&, engine::Material*, int32_t)>;

// Makes an object stand out: outline, glow, overlay, inner glow, see-through silhouette, target
// marker and hit flash. Its settings are public fields that take effect at the next material update
// or collection. This file holds the data; the members are implemented by concern:
// HighlightEffect.cpp (shared state, game-facing calls), HighlightCollection.cpp (renderers and
// material instances), HighlightMeshes.cpp (processed and combined meshes), HighlightMaterials.cpp
// (the material update), HighlightLifecycle.cpp (engine messages and the operations game code and the
// picking components call), HighlightCommandBuffer.cpp (the drawing per camera).
class HighlightEffect : public engine::MonoBehaviour {
public:
    // --- Settings ---------------------------------------------------------------------------------
    engine::Ref<HighlightProfile> profile;
    bool copyProfileOnEnable = false;
    engine::LayerMask cameraLayerMask = -1;
    TargetMode targetMode = TargetMode::TargetAndChildren;
    engine::LayerMask targetLayerMask = -1;
    std::string nameFilter;
    bool combineMeshes = false;
    float alphaCutOff = 0.0f;
    bool cullBackFaces = true;
    bool drawWhenInvisible = false;
    bool renderInReflections = false;
    bool gpuInstancing = true;
    bool bakeSkinnedMeshes = true;
    bool cameraDistanceFade = false;
    float cameraDistanceFadeNear = 0.0f;
    float cameraDistanceFadeFar = 1000.0f;
    NormalsMode normalsMode = NormalsMode::Smooth;
    bool ignore = false;
    bool highlighted = false;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    bool flipInXr = false;
    bool constantWidth = true;
    int32_t subMeshMask = -1;

    float overlay = 0.0f;
    OverlayMode overlayMode = OverlayMode::WhenHighlighted;
    engine::Color overlayColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    float overlayAnimationSpeed = 1.0f;
    float overlayMinIntensity = 0.5f;
    float overlayBlending = 1.0f;
    engine::Ref<engine::Texture> overlayTexture;
    TextureUvSpace overlayTextureUvSpace = TextureUvSpace::Mode0;
    float overlayTextureScale = 1.0f;
    Visibility overlayVisibility = Visibility::Normal;

    float outline = 1.0f;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    ColorStyle outlineColorStyle = ColorStyle::SingleColor;
    std::shared_ptr<engine::Gradient> outlineGradient;
    bool outlineGradientInLocalSpace = false;
    float outlineWidth = 0.45f;
    int32_t outlineBlurPasses = 2;
    HighlightQuality outlineQuality = HighlightQuality::FourOffsets;
    OutlineEdgeMode outlineEdgeMode = OutlineEdgeMode::Exterior;
    float outlineEdgeThreshold = 0.995f;
    int32_t outlineDownsampling = 1;
    Visibility outlineVisibility = Visibility::Normal;
    GlowBlendMode glowBlendMode = GlowBlendMode::Additive;
    bool outlineCompositeTinted = false;
    bool outlineDepthPrepass = false;
    int32_t blurredVisibility = 0;

    float glow = 0.0f;
    float glowWidth = 0.4f;
    HighlightQuality glowQuality = HighlightQuality::FourOffsets;
    bool glowFastBlur = false;
    int32_t glowDownsampling = 2;
    engine::Color glowBlurredColor{0.64f, 1.0f, 0.0f, 1.0f};
    bool glowVectorFlag = true;
    float glowParamZ = 0.75f;
    float glowParamW = 0.5f;
    float glowVectorY = 1.0f;
    Visibility glowVisibility = Visibility::Normal;
    bool glowCompositeTinted = false;
    bool glowBlendPasses = true;
    std::vector<GlowPassData> glowPasses = DefaultGlowPasses();
    bool glowOverObject = false;

    float innerGlow = 0.0f;
    float innerGlowWidth = 1.0f;
    engine::Color innerGlowColor{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t innerGlowBlendMode = 0;
    Visibility innerGlowVisibility = Visibility::Normal;

    bool marker = false;
    engine::Ref<engine::Texture> markerTexture;
    engine::Color markerColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> markerCenter;
    float markerSpinSpeed = 50.0f;
    float markerStartScale = 4.0f;
    float markerEndScale = 1.5f;
    bool markerScaleToBounds = true;
    bool markerOnGround = false;
    float markerGroundSlope = 32.0f;
    float markerGroundRayLength = 10.0f;
    engine::LayerMask markerGroundLayers = -1;
    float markerTransitionTime = 0.5f;
    float markerStayTime = 1.5f;
    Visibility markerVisibility = Visibility::AlwaysOnTop;

    HighlightObjectHandler beforeHighlightStart;
    HighlightObjectHandler highlightEnded;
    HighlightRendererHandler beforeRendererHighlight;
    MarkerCustomizerHandler markerCustomizer;

    SeeThroughMode seeThrough = SeeThroughMode::Never;
    engine::LayerMask seeThroughOccluderMask = -1;
    float seeThroughCheckSize = 0.3f;
    bool seeThroughOccluderMaskDraw = false;
    float seeThroughCheckInterval = 1.0f;
    bool seeThroughCheckPerRenderer = false;
    float seeThroughMinDepth = 0.0f;
    float seeThroughMaxDepth = 0.0f;
    float seeThroughIntensity = 0.8f;
    float seeThroughTintAlpha = 0.5f;
    engine::Color seeThroughTintColor{1.0f, 0.0f, 0.0f, 1.0f};
    float seeThroughFactor = 1.0f;
    float seeThroughBorder = 0.0f;
    engine::Color seeThroughBorderColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool seeThroughVariant = false;
    float seeThroughBorderWidth = 0.45f;
    bool seeThroughClearStencil = false;
    engine::Ref<engine::Texture> seeThroughTexture;
    TextureUvSpace seeThroughTextureUvSpace = TextureUvSpace::Mode0;
    float seeThroughTextureScale = 1.0f;
    SeeThroughSortMode seeThroughSortMode = SeeThroughSortMode::None;

    float flashIntensity = 0.0f;
    FlashMode flashMode = FlashMode::Overlay;
    float flashDuration = 0.25f;
    engine::Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};
    float flashRadius = 0.5f;

    // --- Runtime state ----------------------------------------------------------------------------
    std::vector<ModelMaterials> modelMaterials;
    int32_t modelMaterialCount = 0;
    bool isVisible = false;
    engine::Ref<engine::Transform> target;
    float highlightStartTime = 0.0f;
    float markerStartTime = 0.0f;
    bool isSelected = false;
    bool hasSpriteRenderer = false;
    engine::Ref<HighlightProfile> savedProfile;
    engine::Ref<engine::Material> glowMaterial, innerGlowMaterial, outlineMaterial, markerMaterial,
        glowComposeMaterial, outlineComposeMaterial, glowBlurMaterial, outlineBlurMaterial;
    float fadeStartTime = 0.0f;
    int32_t fadeState = 0;
    std::shared_ptr<engine::CommandBuffer> commandBuffer;
    bool commandBufferNeedsClear = false;
    std::vector<int32_t> glowBlurTargetIds, outlineBlurTargetIds;
    int32_t maskTargetId = 0;
    engine::Matrix4x4 glowQuadMatrix = engine::Matrix4x4::identity();
    engine::Matrix4x4 outlineQuadMatrix = engine::Matrix4x4::identity();
    std::vector<engine::Vector4> cornerPoints;
    engine::RenderTextureDescriptor sourceDescriptor;
    engine::Color tintOnColor{1.0f, 0.0f, 0.0f, 0.5f};
    engine::Color tintOffColor{0.0f, 0.0f, 0.0f, 0.0f};
    Visibility lastOutlineVisibility = Visibility::Normal;
    bool materialsDirty = false;
    float sortTieBreak = 0.0f;
    bool glowBlurredActive = false, outlineBlurredActive = false, anyBlurredActive = false;
    bool useInstancing = false;
    bool reversedZ = false;
    bool seeThroughActive = false;
    std::shared_ptr<engine::MaterialPropertyBlock> glowPropertyBlock, outlinePropertyBlock;
    int32_t outlineOffsetFirst = 0, outlineOffsetLast = 0, glowOffsetFirst = 0, glowOffsetLast = 0;
    bool needsMaskPass = false;
    std::unordered_map<int32_t, CameraOcclusionRecord> cameraOcclusionRecords;  // by camera instance id
    HighlightBlitHandler blit;
    engine::Ref<engine::Texture2D> gradientTexture;
    std::vector<engine::Color> gradientColors;
    bool bakeSkinnedThisFrame = false;
    engine::RenderTargetIdentifier colorTarget, depthTarget;
    std::vector<engine::Renderer*> tempRenderers;
    int32_t combinedMeshKey = 0;
    std::vector<engine::Ref<engine::Mesh>> ownedMeshes;
    float activeFlashIntensity = 0.0f;
    float flashStartTime = 0.0f;
    float activeFlashDuration = 0.0f;
    engine::Color activeFlashColor;
    bool flashActive = false;
    engine::Vector3 flashPosition;
    float activeFlashRadius = 0.0f;
    // Times the command buffer was recorded; a call that replays the kept recording does not count.
    int64_t commandBufferBuilds = 0;
    // Off: every call records the buffer again.
    bool reuseCommandBuffer = true;

    // --- Shared by every effect -------------------------------------------------------------------
    static engine::Ref<engine::Material> maskMaterialTemplate, solidColorMaterialTemplate, seeThroughMaterialTemplate,
        seeThroughBorderMaterialTemplate, overlayMaterialTemplate;
    static engine::Ref<engine::Material> clearStencilMaterial, occluderMaskMaterial;
    static std::vector<engine::Vector4> offsetDirections;
    static engine::Ref<engine::Mesh> quadMesh;
    static engine::Ref<engine::Mesh> markerMesh;
    static std::vector<engine::Ref<HighlightEffect>> instances;
    static bool sortingDisabled;
    static std::vector<engine::Vector4> instancedOffsets, instancedGlowData, instancedColors;
    static std::vector<engine::Matrix4x4> instancedMatrices;
    static std::vector<engine::CombineInstance> combineBuffer;
    static bool xrActive;
    static std::vector<engine::Vector3> tempVertices, tempNormals;
    static std::vector<engine::Vector3> tempNormalSums;
    static std::vector<int32_t> tempVertexMap;
    // Keyed by the exact bits of the position (0 and -0 are one key).
    struct ExactVector3Hash {
        size_t operator()(const engine::Vector3& v) const noexcept;
    };
    struct ExactVector3Equal {
        bool operator()(const engine::Vector3& a, const engine::Vector3& b) const noexcept {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        }
    };
    static std::unordered_map<engine::Vector3, int32_t, ExactVector3Hash, ExactVector3Equal> vertexIndexByPosition;
    static std::vector<engine::Material*> tempSharedMaterials;
    static std::unordered_map<int32_t, engine::Ref<engine::Mesh>> smoothedMeshCache, radialMeshCache, combinedMeshCache;
    // Meshes by identity, a destroyed one included.
    struct MeshIdentityHash {
        size_t operator()(const engine::Ref<engine::Mesh>& m) const noexcept {
            return std::hash<const void*>()(m.liveness().get());
        }
    };
    struct MeshIdentityEqual {
        bool operator()(const engine::Ref<engine::Mesh>& a, const engine::Ref<engine::Mesh>& b) const noexcept {
            return a.liveness() == b.liveness();
        }
    };
    static std::unordered_map<engine::Ref<engine::Mesh>, int32_t, MeshIdentityHash, MeshIdentityEqual> meshUsageCounts;
    static std::vector<engine::Ref<HighlightOccluder>> occluders;
    static engine::Ref<engine::Material> occluderMaterial, occluderMaterialAlt;
    static std::vector<engine::RaycastHit> raycastHits;
    static std::vector<engine::Ref<engine::Collider>> overlapHits;
    // Frame of the last stencil-occluder draw per camera instance id, with the camera (a destroyed
    // camera's entry is dropped).
    struct OccluderFrame {
        engine::Ref<engine::Camera> camera;
        int32_t frame = 0;
    };
    static std::unordered_map<int32_t, OccluderFrame> occluderFrames;
    static std::vector<engine::RaycastHit> seeThroughHits;

    // Resource path of the marker texture used when none is set.
    static constexpr std::string_view kMarkerTexturePath = "Highlight/Marker";
    // Error text around the name of a highlight shader that is not there.
    static constexpr std::string_view kShaderMissingPrefix = "Highlight: shader '";
    static constexpr std::string_view kShaderMissingSuffix = "' not found; the effect draws nothing with it";
    // Name prefix of the effect's command buffer.
    static constexpr std::string_view kCommandBufferPrefix = "Highlight ";
    // Messages sent to the effect's object when highlighting starts and when it has ended.
    static constexpr std::string_view HighlightStarted = "HighlightStarted";
    static constexpr std::string_view HighlightEnded = "HighlightEnded";
    // Shader property of the blurred effects' mask texture.
    static constexpr std::string_view kMaskTargetName = "_HighlightMaskTex";
    // Name prefixes of the blur chains' textures, followed by the level index.
    static constexpr std::string_view kGlowBlurPrefix = "_HighlightGlowBlur";
    static constexpr std::string_view kOutlineBlurPrefix = "_HighlightOutlineBlur";
    // The engine's built-in mesh the target marker is drawn with.
    static constexpr std::string_view kMarkerMeshName = "Quad.fbx";

    // --- Data model -------------------------------------------------------------------------------
    bool Highlighted() const { return highlighted; }
    int32_t ModelMaterialCount() const { return modelMaterialCount; }
    static bool UsesOffsets(HighlightQuality quality) {
        return quality == HighlightQuality::EightOffsets || quality == HighlightQuality::FourOffsets;
    }
    // LessEqual (4), Always (8) or Greater (5).
    static int32_t GetDepthTestValue(Visibility visibility);
    // The four offset passes of a new effect: (4, 0.1), (3, 0.2), (2, 0.3), (1, 0.4), light green.
    static std::vector<GlowPassData> DefaultGlowPasses();
    // The eight screen directions of the offset qualities (straight ones, then diagonals).
    static void BuildOffsetDirections();

    static void DescribeFields(engine::Fields<HighlightEffect>& f);
    // --- Engine messages --------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnValidate() override;
    void OnDestroy() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // --- Operations -------------------------------------------------------------------------------
    // Starts or ends highlighting, with the fades, the start veto and the start and end messages.
    void SetHighlighted(bool value);
    // Ends highlighting at once.
    void EndHighlight();
    // With discardCachedMeshes, forgets the processed and combined meshes; then, when enabled,
    // collects the renderers again.
    void Refresh(bool discardCachedMeshes);
    // A null target is ignored; the current one only checks visibility again; another one ends a
    // running highlight and is collected.
    void SetTarget(const engine::Ref<engine::Transform>& newTarget);
    // Ends a running highlight and draws exactly the given renderers of newTarget (Scripted mode).
    void SetTargets(const engine::Ref<engine::Transform>& newTarget, const std::vector<engine::Renderer*>& renderers);
    // Whether one of the entries in use belongs to t.
    bool IncludesTransform(const engine::Transform* t) const;
    // Restarts the marker animation, switching the marker on.
    void StartMarker();
    void SetGlowColor(const engine::Color& c);
    // The hit flash, with the effect's flash settings or the given ones; a position matters only
    // in LocalHit mode.
    void Flash();
    void Flash(const engine::Vector3& position);
    void Flash(const engine::Color& color, float fadeOutDuration, float initialIntensity);
    void Flash(const engine::Color& color, float fadeOutDuration, float initialIntensity, const engine::Vector3& position,
               float radius);
    const engine::Ref<HighlightProfile>& Profile() const { return profile; }
    // A null profile is ignored; otherwise the profile becomes the effect's and loads its settings.
    void LoadProfile(const engine::Ref<HighlightProfile>& p);
    void ReloadProfile();
    // Saves the effect's settings into its profile, or into p; nothing without one.
    void SaveToProfile();
    void SaveToProfile(const engine::Ref<HighlightProfile>& p);
    // Loads savedProfile, which the caller holds set.
    void RestoreSavedProfile();
    // Records the effect's drawing for the camera; the buffer, or null when nothing was recorded.
    engine::CommandBuffer* RenderForCamera(engine::Camera* camera, const engine::RenderTargetIdentifier& colour,
                                           const engine::RenderTargetIdentifier& depth, HighlightBlitHandler blitHandler,
                                           bool clearStencil);
    void BuildCommandBuffer(engine::Camera* camera, bool clearStencil);
    // The occluding renderers the camera's last check found; null when it has no record.
    const std::vector<engine::Ref<engine::Renderer>>* GetCachedOccluders(const engine::Camera* camera) const;
    // Whether the single own renderer is visible; true for any other set of entries.
    void CheckVisibility();
    // Projects p by m into viewport coordinates, with depth mapped by a and b.
    void ProjectToViewport(const engine::Matrix4x4& m, engine::Vector4& p, bool perspective, float a, float b) const;
    // Creates the command buffer when missing and marks it for clearing before the next recording.
    void EnsureCommandBuffer();
    // Clears the buffer and sets the camera targets, once per EnsureCommandBuffer.
    void ResetCommandBuffer();
    // 1 between the near and far limits, fading to 0 over one unit outside them.
    float GetCameraDistanceFade(const engine::Vector3& position, const engine::Transform& cameraTransform) const;
    void DrawMask(int32_t entryIndex, engine::Mesh* mesh, bool alwaysVisible);
    void DrawStencilClear(int32_t entryIndex, engine::Mesh* mesh);
    void DrawMaskAgain(int32_t entryIndex, engine::Mesh* mesh);

    // --- See-through occlusion --------------------------------------------------------------------
    // False when a raycast occluder hides the object; otherwise draws the stencil occluders once per
    // camera and frame.
    bool RenderOccluders(engine::Camera* camera);
    bool IsHiddenByRaycastOccluder(engine::Camera* camera);
    // The layer-mask test: whether something on seeThroughOccluderMask hides the object.
    bool IsSeeThroughOccluded(engine::Camera* camera);
    // Collects what on seeThroughOccluderMask hides the object and draws it with the mask material.
    void CollectSeeThroughOccluders(engine::Camera* camera);

    // --- Blurred outline and glow -----------------------------------------------------------------
    // Projects the bounds and builds the composition quads; false when they cover no screen height.
    bool ComputeScreenBounds(engine::Camera* camera, const engine::Bounds& bounds, const engine::Vector3& cameraOffset);
    // The same with the camera moved to the origin for the projection (bounds made camera-relative).
    bool ComputeScreenBoundsCameraRelative(engine::Camera* camera, engine::Bounds& bounds);
    void BuildScreenQuadMatrix(engine::Camera* camera, engine::Vector3& min, engine::Vector3& max, int32_t margin,
                               engine::Matrix4x4& matrix, const engine::Vector3& cameraOffset);
    void BlurGlow(int32_t width, int32_t height);
    void BlurOutline(int32_t width, int32_t height);
    void ComposeBlurredEffects(Visibility glowVis, Visibility outlineVis);
    static void RegisterOccluder(HighlightOccluder* o);
    // False when o was not registered.
    static bool UnregisterOccluder(HighlightOccluder* o);

    // --- Renderer collection ----------------------------------------------------------------------
    void InitMaterials();
    // Leaves m as it is when set; otherwise a new material of the named shader, or empty with a
    // logged error when there is no such shader.
    static void InitMaterial(engine::Ref<engine::Material>& m, std::string_view shaderName);
    // A mesh renderer, exactly a sprite renderer, or a skinned mesh renderer.
    static bool IsValidRenderer(const engine::Renderer* r);
    std::vector<engine::Renderer*> FindRenderersInChildren(engine::Transform* t);
    std::vector<engine::Renderer*> FindRenderersInChildrenInLayer(engine::LayerMask mask);
    std::vector<engine::Renderer*> FindRenderersInSceneInLayer(engine::LayerMask mask);
    static void AddUniqueValidRenderers(std::vector<engine::Renderer*>& destination,
                                        const std::vector<engine::Renderer*>& source);
    // Collects by target mode, then builds the entries.
    void SetupMaterial();
    void SetupMaterial(const std::vector<engine::Renderer*>& renderers);
    static void CreateMaterialInstances(const engine::Ref<engine::Material>& materialTemplate,
                                        ModelMaterials::MaterialArray& arr, const engine::Mesh* mesh);
    static void CreateMaterialInstances(const engine::Ref<engine::Material>& materialTemplate,
                                        ModelMaterials::MaterialArray& arr, int32_t count);
    static void DestroyMaterial(const engine::Ref<engine::Material>& m);
    static void DestroyMaterials(const ModelMaterials::MaterialArray& arr);

    // --- Meshes -----------------------------------------------------------------------------------
    void SmoothNormals(int32_t index);
    void RadialNormals(int32_t index);
    void CombineMeshes();
    void RegisterMeshUsage(const engine::Ref<engine::Mesh>& mesh);
    // Lowers the count of every registration in ownedMeshes, destroying a mesh at its last use, and
    // empties the list.
    void ReleaseOwnedMeshes();
    void DiscardCachedMeshes();
    static void DestroyCachedMeshes();
    static void CreateQuadMesh();

    // --- Material set-up --------------------------------------------------------------------------
    void UpdateMaterialProperties();
    static int32_t CompareRenderQueueAscending(const ModelMaterials& a, const ModelMaterials& b);
    static int32_t CompareRenderQueueDescending(const ModelMaterials& a, const ModelMaterials& b);

private:
    // Builds a processed copy of the entry's mesh with the normals the process writes into
    // tempNormals, shared through the cache.
    template <class Process>
    void ProcessMesh(int32_t index, std::unordered_map<int32_t, engine::Ref<engine::Mesh>>& cache, Process&& process);
    void UpdateGradientTexture();
    void UpdateSubMeshMaterials(ModelMaterials& entry, int32_t subMesh, engine::Material& source,
                                float outlineShaderWidth);
    void StartFlash(const engine::Color& color, float duration, float intensity);

    // Drawing helpers, valid within one BuildCommandBuffer call.
    bool SubMeshSelected(int32_t s) const { return ((static_cast<uint32_t>(subMeshMask) >> (s % 32)) & 1u) != 0; }
    void DrawEntry(const ModelMaterials& e, engine::Material* m, int32_t subMesh, int32_t pass);
    void DrawFullStencilClear();
    float ComputeFade();
    void DrawOverlayAndInnerGlow(const ModelMaterials& e, float entryFade);
    void DrawGlowPasses(const ModelMaterials& e, int32_t subMesh, float aspect, float entryFade, float glowAmount);
    void DrawOutlinePasses(const ModelMaterials& e, int32_t subMesh, float aspect, float entryFade);
    void DrawDepthPrepass(const ModelMaterials& e, float aspect);
    void DrawInstanced(const ModelMaterials& e, int32_t subMesh, engine::Material* m, int32_t count,
                       const engine::MaterialPropertyBlock* block);
    void DrawMarker(const ModelMaterials& e, engine::Camera* camera, float entryFade);
    void DrawBlurred(engine::Camera* camera, float fade, Visibility glowVis, Visibility outlineVis);
    void DrawSeeThrough(bool alwaysVisibleMask, bool border);
    // Whether the camera's layer-mask check runs again now; the camera's record either way.
    CameraOcclusionRecord& OcclusionRecordFor(engine::Camera* camera, bool& checkAgain);
    bool BoxCastTowards(const engine::Bounds& b, const engine::Vector3& cameraPosition, bool overlapFirst) const;

    // What the last recording read, to tell whether the kept buffer still holds; empty when the
    // recording read something that changes by itself (time, the camera's place, occlusion).
    bool RecordingDependsOnFrame() const;
    void WriteRecordingInputs(std::vector<uint64_t>& out, const engine::Camera& camera, bool clearStencil,
                              const engine::RenderTargetIdentifier& colour,
                              const engine::RenderTargetIdentifier& depth) const;
    void BuildCommandBufferNow(engine::Camera* camera, bool clearStencil);

    bool stencilClearedThisCall_ = false;
    bool markerDrawnThisCall_ = false;
    std::vector<uint64_t> recordedInputs_, currentInputs_;
    // Raised by each collection and material update: what they change is read by the recording.
    uint64_t materialsVersion_ = 0;
};

}  // namespace orvane
