/*
 * Turns each call into one RenderCommand appended to the buffer's list; nothing is executed here.
 * Every recording method goes through Add, which appends a default command of the given kind, and
 * then fills in the fields that kind uses. Arguments that must be valid are checked before Add, so
 * a call that throws leaves the list as it was. Commands keep the order of the calls, and
 * Graphics::ExecuteCommandBuffer later walks them in that order.
 */
#include "engine/rendering/CommandBuffer.h"

#include <stdexcept>

#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

namespace engine {

// The returned strings are literals, so callers may keep the pointer.
const char* ToString(RenderCommand::Kind kind) {
  using K = RenderCommand::Kind;
  switch (kind) {
    case K::Clear: return "Clear";
    case K::SetRenderTarget: return "SetRenderTarget";
    case K::ClearRenderTarget: return "ClearRenderTarget";
    case K::DrawMesh: return "DrawMesh";
    case K::DrawRenderer: return "DrawRenderer";
    case K::DrawMeshInstanced: return "DrawMeshInstanced";
    case K::Blit: return "Blit";
    case K::GetTemporaryRT: return "GetTemporaryRT";
    case K::ReleaseTemporaryRT: return "ReleaseTemporaryRT";
    case K::SetGlobalFloat: return "SetGlobalFloat";
    case K::SetGlobalInt: return "SetGlobalInt";
    case K::SetGlobalVector: return "SetGlobalVector";
    case K::SetGlobalColor: return "SetGlobalColor";
    case K::SetGlobalMatrix: return "SetGlobalMatrix";
    case K::SetGlobalTexture: return "SetGlobalTexture";
    case K::SetGlobalVectorArray: return "SetGlobalVectorArray";
    case K::EnableShaderKeyword: return "EnableShaderKeyword";
    case K::DisableShaderKeyword: return "DisableShaderKeyword";
    case K::SetViewProjectionMatrices: return "SetViewProjectionMatrices";
  }
  // Reached only by a value outside the listed kinds, such as an integer cast to Kind.
  return "?";
}

// The reference points into the vector: recording another command may move the storage and Clear
// destroys the element, so use it before either happens.
RenderCommand& CommandBuffer::lastCommand() {
  // back() on an empty vector is undefined behaviour, hence the explicit throw.
  if (commands_.empty()) throw std::logic_error("CommandBuffer: no command recorded");
  return commands_.back();
}

// The new command starts from RenderCommand's defaults (nameID -1, pass -1, identity matrices), so
// a caller sets only what differs. The returned reference is good only until the next Add, which
// may reallocate the vector.
RenderCommand& CommandBuffer::Add(RenderCommand::Kind kind) {
  commands_.emplace_back();
  commands_.back().kind = kind;
  return commands_.back();
}

// depthTarget keeps its default value here; only the two-target overload sets it.
void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color) { Add(RenderCommand::Kind::SetRenderTarget).target = color; }

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
  RenderCommand& c = Add(RenderCommand::Kind::SetRenderTarget);
  c.target = color;
  c.depthTarget = depth;
}

// Mip level, cube face and depth slice have no fields of their own in the command; they travel
// inside the target identifier.
void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, int32_t mipLevel, int32_t cubeFace,
                                    int32_t depthSlice) {
  Add(RenderCommand::Kind::SetRenderTarget).target = RenderTargetIdentifier(color, mipLevel, cubeFace, depthSlice);
}

// Folds the two switches into flags and forwards, leaving stencil at its default of 0. With
// clearDepth true and clearColor false only Depth is set; with both false a command with
// ClearFlag::None is still recorded.
void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
  ClearFlag f = ClearFlag::None;
  if (clearDepth) f = f | ClearFlag::Depth;
  if (clearColor) f = f | ClearFlag::Color;
  ClearRenderTarget(f, backgroundColor, depth);
}

// Depth and stencil share the general-purpose fields: depth goes to value and stencil to intValue,
// so a reader of this kind must look there.
void CommandBuffer::ClearRenderTarget(ClearFlag flags, Color backgroundColor, float depth, uint32_t stencil) {
  RenderCommand& c = Add(RenderCommand::Kind::ClearRenderTarget);
  c.clearFlags = flags;
  c.color = backgroundColor;
  c.value = depth;
  c.intValue = static_cast<int32_t>(stencil);
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t submeshIndex,
                             int32_t shaderPass, const MaterialPropertyBlock* properties) {
  // Only the mesh is required. A null material is accepted and recorded as it is.
  if (!mesh) throw std::invalid_argument("CommandBuffer.DrawMesh: mesh is null");
  RenderCommand& c = Add(RenderCommand::Kind::DrawMesh);
  c.mesh = Ref<Mesh>(mesh);
  c.matrix = matrix;
  c.material = Ref<Material>(material);
  c.submesh = submeshIndex;
  c.pass = shaderPass;
  // The block is assigned into the command, so the caller's pointer is not kept. Without one the
  // command keeps its default block.
  if (properties) c.properties = *properties;
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int32_t submeshIndex, int32_t shaderPass) {
  // Checked before Add so that no half-filled command stays behind when this throws.
  if (!renderer) throw std::invalid_argument("CommandBuffer.DrawRenderer: renderer is null");
  RenderCommand& c = Add(RenderCommand::Kind::DrawRenderer);
  c.renderer = Ref<Renderer>(renderer);
  c.material = Ref<Material>(material);
  c.submesh = submeshIndex;
  c.pass = shaderPass;
}

void CommandBuffer::DrawMeshInstanced(Mesh* mesh, int32_t submeshIndex, Material* material, int32_t shaderPass,
                                      const std::vector<Matrix4x4>& matrices, int32_t count,
                                      const MaterialPropertyBlock* properties) {
  if (!mesh) throw std::invalid_argument("CommandBuffer.DrawMeshInstanced: mesh is null");
  // Must come before begin() + count below, which would run outside the vector for a negative or
  // too large count. With 5 matrices a count of 5 passes and 6 throws; with 2000 matrices 1023
  // passes and 1024 throws. A count of 0 is valid and records a draw without instances.
  if (count < 0 || count > static_cast<int32_t>(matrices.size()) || count > 1023)
    throw std::invalid_argument("CommandBuffer.DrawMeshInstanced: count must be within the matrices given and 1023");
  RenderCommand& c = Add(RenderCommand::Kind::DrawMeshInstanced);
  c.mesh = Ref<Mesh>(mesh);
  c.material = Ref<Material>(material);
  c.submesh = submeshIndex;
  c.pass = shaderPass;
  // Only the first count matrices are stored: with 5 given and a count of 3, the last two are left
  // out and matrices.size() equals count.
  c.matrices.assign(matrices.begin(), matrices.begin() + count);
  c.count = count;
  if (properties) c.properties = *properties;
}

// The destination is stored in target, the same field SetRenderTarget uses, and the origin in
// source.
void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest, Material* material,
                         int32_t pass) {
  RenderCommand& c = Add(RenderCommand::Kind::Blit);
  c.source = source;
  c.target = dest;
  c.material = Ref<Material>(material);
  c.pass = pass;
}

// Records through the identifier overload, then adds a Ref to the source texture on the command
// just appended. back() is that command because the call above appends exactly one.
void CommandBuffer::Blit(Texture* source, const RenderTargetIdentifier& dest, Material* material, int32_t pass) {
  Blit(RenderTargetIdentifier(source), dest, material, pass);
  commands_.back().texture = Ref<Texture>(source);
}

// Records only the request. The texture is obtained when the command is executed and is then found
// under nameID.
void CommandBuffer::GetTemporaryRT(int32_t nameID, const RenderTextureDescriptor& desc, FilterMode filter) {
  RenderCommand& c = Add(RenderCommand::Kind::GetTemporaryRT);
  c.nameID = nameID;
  c.descriptor = desc;
  c.filter = filter;
}

// Negative sizes pass into the descriptor unchanged, since the camera they depend on is known only
// at execution. The descriptor takes format before depthBuffer, the reverse of the order here.
void CommandBuffer::GetTemporaryRT(int32_t nameID, int32_t width, int32_t height, int32_t depthBuffer,
                                   FilterMode filter, RenderTextureFormat format) {
  GetTemporaryRT(nameID, RenderTextureDescriptor(width, height, format, depthBuffer), filter);
}

void CommandBuffer::ReleaseTemporaryRT(int32_t nameID) { Add(RenderCommand::Kind::ReleaseTemporaryRT).nameID = nameID; }

void CommandBuffer::SetGlobalFloat(int32_t id, float v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalFloat);
  c.nameID = id;
  c.value = v;
}
// The name is turned into its id while recording, so the command carries only the id and both
// overloads yield the same kind of command.
void CommandBuffer::SetGlobalFloat(std::string_view name, float v) { SetGlobalFloat(Shader::PropertyToID(name), v); }
void CommandBuffer::SetGlobalInt(int32_t id, int32_t v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalInt);
  c.nameID = id;
  c.intValue = v;
}
void CommandBuffer::SetGlobalVector(int32_t id, Vector4 v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalVector);
  c.nameID = id;
  c.vector = v;
}
void CommandBuffer::SetGlobalVector(std::string_view name, Vector4 v) { SetGlobalVector(Shader::PropertyToID(name), v); }
void CommandBuffer::SetGlobalColor(int32_t id, Color v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalColor);
  c.nameID = id;
  c.color = v;
}
void CommandBuffer::SetGlobalMatrix(int32_t id, const Matrix4x4& v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalMatrix);
  c.nameID = id;
  c.matrix = v;
}
// The texture goes into source, not into the texture field. The identifier may name a temporary
// target that does not exist yet; it is looked up at execution.
void CommandBuffer::SetGlobalTexture(int32_t id, const RenderTargetIdentifier& tex) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalTexture);
  c.nameID = id;
  c.source = tex;
}
void CommandBuffer::SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& tex) {
  SetGlobalTexture(Shader::PropertyToID(name), tex);
}
// The whole vector is copied, so the caller may change or reuse its own list afterwards.
void CommandBuffer::SetGlobalVectorArray(int32_t id, const std::vector<Vector4>& v) {
  RenderCommand& c = Add(RenderCommand::Kind::SetGlobalVectorArray);
  c.nameID = id;
  c.vectors = v;
}
// Assigning to text copies the characters, so the view need not outlive the call.
void CommandBuffer::EnableShaderKeyword(std::string_view keyword) { Add(RenderCommand::Kind::EnableShaderKeyword).text = keyword; }
void CommandBuffer::DisableShaderKeyword(std::string_view keyword) { Add(RenderCommand::Kind::DisableShaderKeyword).text = keyword; }
// The view matrix is kept in matrix and the projection in matrix2; swapping them would go
// unnoticed by the compiler, as both have the same type.
void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& proj) {
  RenderCommand& c = Add(RenderCommand::Kind::SetViewProjectionMatrices);
  c.matrix = view;
  c.matrix2 = proj;
}

}  // namespace engine
