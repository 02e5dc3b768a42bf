#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/RenderTypes.h"

namespace engine {

template <class T>
class Fields;

// Base of everything drawn. Shared materials are the assets; `materials()` hands out the renderer's
// own copies, made once on first access as the engine does. isVisible is true after a frame in
// which some camera that renders the renderer's layer had its bounds in view.
class Renderer : public Component {
 public:
  Renderer() = default;
  ~Renderer() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool v) { enabled_ = v; }
  bool isVisible() const { return visible_; }

  Material* sharedMaterial() const;
  void set_sharedMaterial(Material* m);
  std::vector<Material*> sharedMaterials() const;
  void set_sharedMaterials(const std::vector<Material*>& m);
  // The renderer's own copy of the first material (created on first access).
  Material* material();
  void set_material(Material* m);
  // Instance copies of every shared material (created on first access).
  std::vector<Material*> materials();
  void set_materials(const std::vector<Material*>& m);
  bool hasInstanceMaterials() const { return instanced_; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex);
  // Copies the renderer's block into dest (cleared when there is none).
  void GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = block_; }
  void GetPropertyBlock(MaterialPropertyBlock& dest, int32_t materialIndex) const;
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  // World-space bounds: the local bounds carried through the transform.
  Bounds bounds() const;
  virtual Bounds localBounds() const { return localBounds_; }
  void set_localBounds(const Bounds& b) { localBounds_ = b; }
  virtual bool boundsInWorldSpace() const { return false; }

  ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
  void set_shadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
  bool receiveShadows() const { return receiveShadows_; }
  void set_receiveShadows(bool v) { receiveShadows_ = v; }
  int32_t sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int32_t v) { sortingOrder_ = v; }
  int32_t sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int32_t v) { sortingLayerID_ = v; }
  uint32_t renderingLayerMask() const { return renderingLayerMask_; }
  void set_renderingLayerMask(uint32_t v) { renderingLayerMask_ = v; }
  bool forceRenderingOff() const { return forceRenderingOff_; }
  void set_forceRenderingOff(bool v) { forceRenderingOff_ = v; }
  // Whether static batching took the renderer's mesh (then its filter holds the batch, not the
  // mesh); set by the scene's build step, false by default.
  bool isPartOfStaticBatch() const { return staticBatch_; }
  void set_isPartOfStaticBatch(bool v) { staticBatch_ = v; }

  // Enabled, on an active object, not forced off.
  bool WillRender() const;
  // Every live renderer on an active object (the visibility pass walks them).
  static std::vector<Renderer*> All();
  // Visibility bookkeeping of the frame's rendering.
  void SetVisibleThisFrame(bool v) { visibleThisFrame_ = v; }
  bool visibleThisFrame() const { return visibleThisFrame_; }
  void LatchVisibility() { visible_ = visibleThisFrame_; }
  static void DescribeFields(Fields<Renderer>& f);

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  std::vector<Ref<Material>> shared_;
  std::vector<Ref<Material>> instances_;
  bool instanced_ = false;
  MaterialPropertyBlock block_;
  std::vector<std::pair<int32_t, MaterialPropertyBlock>> indexedBlocks_;
  Bounds localBounds_;
  bool enabled_ = true;
  bool visible_ = false;
  bool visibleThisFrame_ = false;
  bool registered_ = false;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int32_t sortingOrder_ = 0;
  int32_t sortingLayerID_ = 0;
  uint32_t renderingLayerMask_ = 1;
  bool forceRenderingOff_ = false;
  bool staticBatch_ = false;
};

// Holds the mesh a MeshRenderer draws.
class MeshFilter : public Component {
 public:
  Mesh* sharedMesh() const { return shared_.get(); }
  void set_sharedMesh(Mesh* m);
  // The filter's own copy of the shared mesh (made on first access), or an empty new mesh.
  Mesh* mesh();
  void set_mesh(Mesh* m) { set_sharedMesh(m); }
  static void DescribeFields(Fields<MeshFilter>& f);

 private:
  Ref<Mesh> shared_;
  bool instanced_ = false;
};

class MeshRenderer : public Renderer {
 public:
  // The bounds of the sibling MeshFilter's mesh, else the set local bounds.
  Bounds localBounds() const override;
};

// A skinned mesh: BakeMesh copies the shared mesh (the pose as the stand-in keeps it) into a mesh.
class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* sharedMesh() const { return mesh_.get(); }
  void set_sharedMesh(Mesh* m);
  const std::vector<Ref<class Transform>>& bones() const { return bones_; }
  void set_bones(std::vector<Ref<class Transform>> b) { bones_ = std::move(b); }
  Transform* rootBone() const;
  void set_rootBone(Transform* t);
  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void set_updateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }
  // Throws std::invalid_argument for a null mesh.
  void BakeMesh(Mesh* mesh, bool useScale = false);
  int32_t bakeCount() const { return bakeCount_; }
  Bounds localBounds() const override;
  static void DescribeFields(Fields<SkinnedMeshRenderer>& f);

 private:
  Ref<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  bool updateWhenOffscreen_ = false;
  int32_t bakeCount_ = 0;
};

// A polyline with widths and colours.
class LineRenderer : public Renderer {
 public:
  int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
  void set_positionCount(int32_t n);
  // Throws std::out_of_range outside 0..positionCount-1.
  void SetPosition(int32_t index, Vector3 p);
  Vector3 GetPosition(int32_t index) const;
  void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void set_useWorldSpace(bool v) { useWorldSpace_ = v; }
  bool loop() const { return loop_; }
  void set_loop(bool v) { loop_ = v; }
  float startWidth() const { return startWidth_; }
  void set_startWidth(float v) { startWidth_ = v; }
  float endWidth() const { return endWidth_; }
  void set_endWidth(float v) { endWidth_ = v; }
  float widthMultiplier() const { return widthMultiplier_; }
  void set_widthMultiplier(float v) { widthMultiplier_ = v; }
  Color startColor() const { return startColor_; }
  void set_startColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void set_endColor(Color c) { endColor_ = c; }
  LineAlignment alignment() const { return alignment_; }
  void set_alignment(LineAlignment a) { alignment_ = a; }
  Bounds localBounds() const override;
  bool boundsInWorldSpace() const override { return useWorldSpace_; }
  static void DescribeFields(Fields<LineRenderer>& f);

 private:
  std::vector<Vector3> positions_{Vector3::zero(), Vector3(0.0f, 0.0f, 1.0f)};
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1.0f, endWidth_ = 1.0f, widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
  LineAlignment alignment_ = LineAlignment::View;
};

}  // namespace engine
