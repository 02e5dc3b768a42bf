#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"

namespace engine {

// One recorded rendering command. Only the fields of its kind are meaningful.
struct RenderCommand {
  enum class Kind {
    Clear,
    SetRenderTarget,
    ClearRenderTarget,
    DrawMesh,
    DrawRenderer,
    DrawMeshInstanced,
    Blit,
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetGlobalFloat,
    SetGlobalInt,
    SetGlobalVector,
    SetGlobalColor,
    SetGlobalMatrix,
    SetGlobalTexture,
    SetGlobalVectorArray,
    EnableShaderKeyword,
    DisableShaderKeyword,
    SetViewProjectionMatrices,
  };
  Kind kind = Kind::Clear;
  int32_t nameID = -1;  // property id of globals and temporary targets
  RenderTargetIdentifier source;
  RenderTargetIdentifier target;
  RenderTargetIdentifier depthTarget;
  Ref<Mesh> mesh;
  Ref<Material> material;
  Ref<Renderer> renderer;
  Ref<Texture> texture;
  Matrix4x4 matrix = Matrix4x4::identity();
  Matrix4x4 matrix2 = Matrix4x4::identity();
  std::vector<Matrix4x4> matrices;
  std::vector<Vector4> vectors;
  Vector4 vector;
  Color color;
  float value = 0.0f;
  int32_t intValue = 0;
  int32_t submesh = 0;
  int32_t pass = -1;
  int32_t count = 0;
  RenderTextureDescriptor descriptor;
  FilterMode filter = FilterMode::Point;
  ClearFlag clearFlags = ClearFlag::None;
  std::string text;  // keyword
  MaterialPropertyBlock properties;
  // Of a Graphics.DrawMesh draw: its layer and its shadow and probe settings.
  int32_t layer = 0;
  ShadowCastingMode castShadows = ShadowCastingMode::On;
  bool receiveShadows = true;
  Ref<Transform> probeAnchor;
  bool useLightProbes = true;
};

const char* ToString(RenderCommand::Kind kind);

// A list of rendering commands, recorded now and executed later by a camera or the render context.
class CommandBuffer {
 public:
  CommandBuffer() = default;
  explicit CommandBuffer(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::vector<RenderCommand>& commands() const { return commands_; }
  // The last recorded command, for kits that add detail to what they record (throws when empty).
  RenderCommand& lastCommand();
  int32_t sizeInBytes() const { return static_cast<int32_t>(commands_.size() * sizeof(RenderCommand)); }

  // Drops the recorded commands.
  void Clear() { commands_.clear(); }
  void SetRenderTarget(const RenderTargetIdentifier& color);
  void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
  void SetRenderTarget(const RenderTargetIdentifier& color, int32_t mipLevel, int32_t cubeFace = -1,
                       int32_t depthSlice = 0);
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
  void ClearRenderTarget(ClearFlag flags, Color backgroundColor, float depth = 1.0f, uint32_t stencil = 0);
  void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t submeshIndex = 0,
                int32_t shaderPass = -1, const MaterialPropertyBlock* properties = nullptr);
  void DrawRenderer(Renderer* renderer, Material* material, int32_t submeshIndex = 0, int32_t shaderPass = -1);
  // Throws std::invalid_argument when count is negative or exceeds the matrices given (or 1023).
  void DrawMeshInstanced(Mesh* mesh, int32_t submeshIndex, Material* material, int32_t shaderPass,
                         const std::vector<Matrix4x4>& matrices, int32_t count,
                         const MaterialPropertyBlock* properties = nullptr);
  void DrawMeshInstanced(Mesh* mesh, int32_t submeshIndex, Material* material, int32_t shaderPass,
                         const std::vector<Matrix4x4>& matrices) {
    DrawMeshInstanced(mesh, submeshIndex, material, shaderPass, matrices, static_cast<int32_t>(matrices.size()));
  }
  // A copy (no material) or a draw through the material's pass (-1: every pass).
  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest, Material* material = nullptr,
            int32_t pass = -1);
  void Blit(Texture* source, const RenderTargetIdentifier& dest, Material* material = nullptr, int32_t pass = -1);
  void GetTemporaryRT(int32_t nameID, const RenderTextureDescriptor& desc, FilterMode filter = FilterMode::Point);
  // A width or height of -n is the camera's pixel size divided by n.
  void GetTemporaryRT(int32_t nameID, int32_t width, int32_t height, int32_t depthBuffer = 0,
                      FilterMode filter = FilterMode::Point, RenderTextureFormat format = RenderTextureFormat::Default);
  void ReleaseTemporaryRT(int32_t nameID);
  void SetGlobalFloat(int32_t id, float v);
  void SetGlobalFloat(std::string_view name, float v);
  void SetGlobalInt(int32_t id, int32_t v);
  void SetGlobalVector(int32_t id, Vector4 v);
  void SetGlobalVector(std::string_view name, Vector4 v);
  void SetGlobalColor(int32_t id, Color v);
  void SetGlobalMatrix(int32_t id, const Matrix4x4& v);
  void SetGlobalTexture(int32_t id, const RenderTargetIdentifier& tex);
  void SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& tex);
  void SetGlobalVectorArray(int32_t id, const std::vector<Vector4>& v);
  void EnableShaderKeyword(std::string_view keyword);
  void DisableShaderKeyword(std::string_view keyword);
  void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& proj);

 private:
  RenderCommand& Add(RenderCommand::Kind kind);
  std::string name_;
  std::vector<RenderCommand> commands_;
};

}  // namespace engine
