#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;
class Transform;

// One executed command: the frame, the camera it ran for (empty outside a camera), the buffer's name and
// the draw scope it ran in (empty outside one).
struct RenderRecord {
  int32_t frame = 0;
  std::string camera;
  std::string buffer;
  RenderCommand command;
  std::string scope;
};

// Draw commands (meshes, renderers, instanced meshes, blits) counted by where they ran: the scope a
// pipeline names for them (its renderer feature and pass), else the command buffer's name. The draws
// that name a renderer (DrawRenderer) are also counted by the renderer's object, by its path from the
// scene root ("MossHound/Model/Mesh").
struct DrawCounts {
  int32_t frame = -1;  // of a frame's counts
  std::map<std::string, int64_t> byScope;
  std::map<std::string, std::map<std::string, int64_t>> renderersByScope;
  int64_t total() const;
};

// Immediate drawing and the record of everything executed. The frame's rendering runs after late
// update (Player phase LastPostLateUpdate): the active pipeline renders every enabled camera by
// depth, or the built-in path does (onPreCull, attached command buffers in event order, the
// frame's Graphics.DrawMesh calls, onPreRender, onPostRender). Visibility of renderers is
// recomputed from the cameras that rendered.
class Graphics {
 public:
  // Queued for the cameras of this frame (camera null: every camera rendering the layer).
  static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t layer,
                       Camera* camera = nullptr, int32_t submeshIndex = 0,
                       const MaterialPropertyBlock* properties = nullptr);
  // The same with the draw's shadow casting and receiving, probe anchor and light-probe use.
  static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t layer, Camera* camera,
                       int32_t submeshIndex, const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                       bool receiveShadows = true, Transform* probeAnchor = nullptr, bool useLightProbes = true);
  static void DrawMesh(Mesh* mesh, Vector3 position, Quaternion rotation, Material* material, int32_t layer,
                       Camera* camera = nullptr, int32_t submeshIndex = 0) {
    DrawMesh(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()), material, layer, camera, submeshIndex);
  }
  static void Blit(Texture* source, RenderTexture* dest, Material* material = nullptr, int32_t pass = -1);
  // Runs a command buffer now (for the camera being rendered, if any): records its commands and
  // applies their effects (global shader values, temporary targets).
  static void ExecuteCommandBuffer(const CommandBuffer& buffer);

  // The draws of the current frame (empty once a frame renders without drawing) and of the whole run.
  static const DrawCounts& drawsOfFrame();
  static const DrawCounts& drawsInAll();
  static void ClearDrawCounts();
  // The scope the draws executed from now on count under, until it is popped (the innermost one names them).
  static void PushDrawScope(std::string scope);
  static void PopDrawScope();

  // The record, oldest first. It keeps the newest 16384 commands.
  static const std::vector<RenderRecord>& records();
  // Whether executed commands are kept in the record (on by default). Off, the draw counts and the
  // commands' effects stay as they are and only the record itself is left empty (a run that never reads it).
  static void SetKeepRecords(bool keep);
  static bool keepsRecords();
  static void ClearRecords();
  // Records of one kind, optionally for one camera.
  static std::vector<RenderRecord> RecordsOf(RenderCommand::Kind kind, const std::string& camera = {});

  // Renders these cameras now through the active pipeline (or the built-in path).
  static void RenderCameras(const std::vector<Camera*>& cameras);
  // Renders one camera on the built-in path (used by pipelines for cameras they do not handle).
  static void RenderBuiltIn(Camera* camera);
  // The frame's rendering; installed once, when the first camera is enabled.
  static void RenderFrame();
  static void EnsureFrameHook();
  static int32_t framesRendered();

  // Frame bookkeeping of a camera's rendering, shared with scriptable pipelines.
  static void BeginCamera(Camera* camera);
  static void EndCamera(Camera* camera);
  // Draws the frame's queued meshes for the camera (the pipeline's opaque and transparent passes).
  static void DrawQueuedMeshes(Camera* camera);
  // The temporary texture a command buffer got under this id for the current camera, or nullptr.
  static RenderTexture* TemporaryTarget(int32_t nameID);
};

// Immediate-mode matrices.
class GL {
 public:
  // The projection as the Windows graphics device takes it: reversed depth in [0, 1] and, for
  // rendering into a texture, y flipped.
  static Matrix4x4 GetGPUProjectionMatrix(const Matrix4x4& proj, bool renderIntoTexture);
};

}  // namespace engine
