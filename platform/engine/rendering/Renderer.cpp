/*
 * Keeps the state common to renderers: a process-wide list of the enabled ones, their materials
 * and their bounds. Materials live in a shared list and an instance list, and one flag says which
 * of them the getters read; asking for materials() fills the second from the first and flips the
 * flag, while setting shared materials flips it back. Subclasses supply local bounds from a mesh
 * or from line points, and the base turns them into world bounds.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshCopy.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(engine::MeshFilter, MeshFilter)
ENGINE_REGISTER_TYPE_NAMED(engine::MeshRenderer, MeshRenderer)
ENGINE_REGISTER_TYPE_NAMED(engine::SkinnedMeshRenderer, SkinnedMeshRenderer)
ENGINE_REGISTER_TYPE_NAMED(engine::LineRenderer, LineRenderer)

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
  static auto* all = new std::vector<Renderer*>;  // never destroyed: objects may outlive static destruction
  return *all;
}

// A null slot stays null, so the instance list keeps the indices of the shared one: shared {A,
// null} gives {"A (Instance)", null}.
Material* InstanceOf(Material* shared, const Renderer& owner) {
  if (!shared) return nullptr;
  Ref<Material> copy = Object::New<Material>(*shared);
  copy->set_name(shared->name() + " (Instance)");
  (void)owner;
  return copy.get();
}
}  // namespace

// A renderer may be destroyed without having been disabled first; left in the list, its pointer
// would dangle for whoever calls All().
Renderer::~Renderer() {
  if (registered_) std::erase(Registry(), this);
}

void Renderer::OnEngineEnable() {
  // The flag makes a repeated enable harmless: each renderer is in the list at most once.
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}

void Renderer::OnEngineDisable() {
  if (registered_) {
    std::erase(Registry(), this);
    registered_ = false;
  }
  // Cleared at once, even when the renderer wasn't registered, so isVisible() doesn't keep the
  // last frame's answer until the next latch.
  visible_ = visibleThisFrame_ = false;
}

// Returns a copy, so enabling or disabling renderers while walking it doesn't disturb the loop.
// set_enabled() doesn't touch the list, so renderers with enabled() false can be in it;
// WillRender() sorts them out.
std::vector<Renderer*> Renderer::All() { return Registry(); }

bool Renderer::WillRender() const {
  const GameObject* go = gameObjectPtr();
  return enabled_ && !forceRenderingOff_ && go && go->activeInHierarchy();
}

// Returns the instance once materials() has run. Null means either an empty list or an empty first
// slot.
Material* Renderer::sharedMaterial() const {
  const auto& list = instanced_ ? instances_ : shared_;
  return list.empty() ? nullptr : list.front().get();
}

// Discards the instances, so the next materials() call copies afresh. Only slot 0 changes: {A, B}
// set to C becomes {C, B}.
void Renderer::set_sharedMaterial(Material* m) {
  instanced_ = false;
  instances_.clear();
  if (shared_.empty()) shared_.emplace_back();
  shared_[0] = Ref<Material>(m);
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> out;
  for (const auto& m : instanced_ ? instances_ : shared_) out.push_back(m.get());
  return out;
}

void Renderer::set_sharedMaterials(const std::vector<Material*>& m) {
  instanced_ = false;
  instances_.clear();
  shared_.clear();
  for (Material* x : m) shared_.emplace_back(x);
}

// Goes through materials(), so the first call copies the materials of all slots, not just the
// first.
Material* Renderer::material() {
  std::vector<Material*> all = materials();
  return all.empty() ? nullptr : all.front();
}

// With instances present, m is stored as the instance itself and the shared list is untouched.
// Without them m becomes the shared material, and a later material() call returns a copy of it.
void Renderer::set_material(Material* m) {
  if (instanced_) {
    if (instances_.empty()) instances_.emplace_back();
    instances_[0] = Ref<Material>(m);
  } else {
    set_sharedMaterial(m);
  }
}

std::vector<Material*> Renderer::materials() {
  if (!instanced_) {
    instances_.clear();
    for (const auto& m : shared_) instances_.emplace_back(InstanceOf(m.get(), *this));
    instanced_ = true;
  }
  std::vector<Material*> out;
  for (const auto& m : instances_) out.push_back(m.get());
  return out;
}

// The given materials are used as they are. Setting the flag keeps materials() from overwriting
// them with copies of the shared list.
void Renderer::set_materials(const std::vector<Material*>& m) {
  instances_.clear();
  for (Material* x : m) instances_.emplace_back(x);
  instanced_ = true;
}

// Holds one block per index, replacing an existing one in place. The index isn't compared with the
// number of materials.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex) {
  for (auto& [i, b] : indexedBlocks_)
    if (i == materialIndex) {
      b = block;
      return;
    }
  indexedBlocks_.emplace_back(materialIndex, block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest, int32_t materialIndex) const {
  for (const auto& [i, b] : indexedBlocks_)
    if (i == materialIndex) {
      dest = b;
      return;
    }
  // No block for this index gives an empty result, not the renderer-wide block.
  dest.Clear();
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Transform* t = transformPtr();
  if (!t || boundsInWorldSpace()) return local;
  const Matrix4x4 m = t->localToWorldMatrix();
  const Vector3 c = local.center(), e = local.extents();
  Bounds out(m.MultiplyPoint3x4(c), Vector3::zero());
  // Bits 0, 1 and 2 of i pick the sign for x, y and z: with centre 0 and extents (1, 2, 3), i = 5
  // gives (1, -2, 3). All eight corners are needed because a rotation can make any of them the
  // outermost.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y), c.z + ((i & 4) ? e.z : -e.z));
    out.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return out;
}

void MeshFilter::set_sharedMesh(Mesh* m) {
  shared_ = Ref<Mesh>(m);
  instanced_ = false;
}

// The copy takes the place of the shared mesh, so sharedMesh() returns it too from then on. Later
// calls return the same copy until set_sharedMesh() clears the flag.
Mesh* MeshFilter::mesh() {
  if (!instanced_) {
    Ref<Mesh> copy = Object::New<Mesh>();
    if (Mesh* src = shared_.get()) {
      copy->set_name(src->name() + " Instance");
      CopyMeshGeometry(*src, *copy);
    }
    shared_ = copy;
    instanced_ = true;
  }
  return shared_.get();
}

void Renderer::DescribeFields(Fields<Renderer>& f) {
  // "materials" is bound to the shared list; instances and property blocks aren't described.
  f("enabled", &Renderer::enabled_)("materials", &Renderer::shared_)("localBounds", &Renderer::localBounds_)(
      "shadowCastingMode", &Renderer::shadowCasting_)("receiveShadows", &Renderer::receiveShadows_)(
      "sortingOrder", &Renderer::sortingOrder_)("sortingLayerID", &Renderer::sortingLayerID_)(
      "renderingLayerMask", &Renderer::renderingLayerMask_)("isPartOfStaticBatch", &Renderer::staticBatch_);
}

void MeshFilter::DescribeFields(Fields<MeshFilter>& f) { f("mesh", &MeshFilter::shared_); }

void SkinnedMeshRenderer::DescribeFields(Fields<SkinnedMeshRenderer>& f) {
  f.Base<Renderer>()("sharedMesh", &SkinnedMeshRenderer::mesh_)("bones", &SkinnedMeshRenderer::bones_)(
      "rootBone", &SkinnedMeshRenderer::rootBone_)("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen_);
}

void LineRenderer::DescribeFields(Fields<LineRenderer>& f) {
  f.Base<Renderer>()("positions", &LineRenderer::positions_)("useWorldSpace", &LineRenderer::useWorldSpace_)(
      "loop", &LineRenderer::loop_)("startWidth", &LineRenderer::startWidth_)("endWidth", &LineRenderer::endWidth_)(
      "widthMultiplier", &LineRenderer::widthMultiplier_)("startColor", &LineRenderer::startColor_)(
      "endColor", &LineRenderer::endColor_)("alignment", &LineRenderer::alignment_);
}

// A mesh on the filter wins over set_localBounds(), whose value counts only when the object, the
// filter or its mesh is missing.
Bounds MeshRenderer::localBounds() const {
  if (const GameObject* go = gameObjectPtr())
    if (Ref<MeshFilter> f = go->GetComponent<MeshFilter>())
      if (Mesh* m = f->sharedMesh()) return m->bounds();
  return Renderer::localBounds();
}

void SkinnedMeshRenderer::set_sharedMesh(Mesh* m) { mesh_ = Ref<Mesh>(m); }
Transform* SkinnedMeshRenderer::rootBone() const { return rootBone_.get(); }
void SkinnedMeshRenderer::set_rootBone(Transform* t) { rootBone_ = Ref<Transform>(t); }

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh, bool) {
  if (!mesh) throw std::invalid_argument("SkinnedMeshRenderer.BakeMesh: mesh is null");
  // Counted after the null check, so a rejected call doesn't count but a bake without a source
  // mesh does.
  ++bakeCount_;
  Mesh* src = mesh_.get();
  if (!src) {
    mesh->Clear();
    return;
  }
  std::vector<CombineInstance> all;
  for (int32_t i = 0; i < src->subMeshCount(); ++i) all.push_back({src, i, Matrix4x4::identity()});
  // Without sub-meshes there is nothing to combine, so the vertices alone are carried over.
  if (all.empty()) {
    mesh->Clear();
    mesh->set_vertices(src->vertices());
  } else {
    mesh->CombineMeshes(all, false, false);
  }
}

Bounds SkinnedMeshRenderer::localBounds() const {
  if (Mesh* m = mesh_.get()) return m->bounds();
  return Renderer::localBounds();
}

// Existing points are kept and new ones start at zero: the default two points resized to 3 give
// (0,0,0), (0,0,1), (0,0,0).
void LineRenderer::set_positionCount(int32_t n) {
  if (n < 0) throw std::invalid_argument("LineRenderer.positionCount must not be negative");
  positions_.resize(static_cast<size_t>(n), Vector3::zero());
}

void LineRenderer::SetPosition(int32_t index, Vector3 p) {
  if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer.SetPosition: index out of range");
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
  if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer.GetPosition: index out of range");
  return positions_[static_cast<size_t>(index)];
}

Bounds LineRenderer::localBounds() const {
  if (positions_.empty()) return {};
  // Starts at the first point so that the origin isn't drawn in: points at x = 5 and x = 7 give a
  // centre of 6. Line width isn't counted.
  Bounds b(positions_[0], Vector3::zero());
  for (const Vector3& p : positions_) b.Encapsulate(p);
  return b;
}

}  // namespace engine
