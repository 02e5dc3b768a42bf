/*
 * Runs the frame's rendering as bookkeeping: commands update shader globals and temporary targets,
 * and draws are counted and logged. A hook in the player's render phase calls RenderFrame, which
 * sorts the active cameras and hands them to RenderCameras, and from there to the current pipeline
 * or to RenderBuiltIn. BeginCamera and EndCamera bracket a camera's work, because temporary
 * targets, negative sizes and record names depend on the current camera. Everything shares one
 * static GraphicsState. Queued meshes last until the end of RenderFrame, where visibility changes
 * are also reported.
 */
#include "engine/rendering/Graphics.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace engine {

namespace {
constexpr size_t kMaxRecords = 16384;

// OnBecameVisible or OnBecameInvisible to every woken behaviour of the renderer's object.
void SendVisibilityChange(const Ref<Renderer>& r) {
  // Tolerates a renderer that has gone or has no object, since messages sent to other renderers
  // may have run first.
  GameObject* go = r ? r->gameObjectPtr() : nullptr;
  if (!go) return;
  const bool visible = r->isVisible();
  // Iterates over a copy because a handler may add or remove components; the shared pointers keep
  // the copied ones in memory. alive and awake are tested just before each message, so effects of
  // earlier handlers count.
  for (const auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->alive() && mb->awake())
      Player::Guard([mb, visible] { visible ? mb->OnBecameVisible() : mb->OnBecameInvisible(); });
}

// One Graphics.DrawMesh call waiting for the frame's cameras. An unset camera means that any
// camera whose mask includes the layer draws it.
struct QueuedDraw {
  Ref<Mesh> mesh;
  Matrix4x4 matrix;
  Ref<Material> material;
  int32_t layer = 0;
  Ref<Camera> camera;
  int32_t submesh = 0;
  MaterialPropertyBlock properties;
  ShadowCastingMode castShadows = ShadowCastingMode::On;
  bool receiveShadows = true;
  Ref<Transform> probeAnchor;
  bool useLightProbes = true;
};

// The last records, kept in slots that are written over in place so that recording a command reuses
// their strings and lists: up to kMaxRecords, the older half dropped when full.
struct RecordRing {
  std::vector<RenderRecord> slots;
  size_t head = 0, count = 0;
  std::vector<RenderRecord> ordered;  // the records in order, made when asked for
  bool orderedStale = false;

  // Index 0 is the oldest record kept; i must be below count.
  const RenderRecord& at(size_t i) const { return slots[(head + i) % kMaxRecords]; }
  // Hands out the slot after the newest record. It may still hold an old record, so the caller has
  // to assign its fields.
  RenderRecord& Next() {
    // When full, with head 0 and count 16384, both become 8192 and the next slot is (8192 + 8192)
    // % 16384 = 0, the oldest one dropped. Dropping half at once makes this step rare.
    if (count >= kMaxRecords) {
      head = (head + kMaxRecords / 2) % kMaxRecords;
      count -= kMaxRecords / 2;
    }
    const size_t i = (head + count) % kMaxRecords;
    // True only while the ring is still growing. head stays 0 until all slots exist, so i can
    // never skip past the end.
    if (i == slots.size()) slots.emplace_back();
    ++count;
    orderedStale = true;
    return slots[i];
  }
  // The slots stay allocated for reuse; only the indexes and the ordered copy are reset.
  void Clear() {
    head = count = 0;
    ordered.clear();
    orderedStale = false;
  }
};

struct GraphicsState {
  RecordRing records;
  std::vector<QueuedDraw> queued;
  std::unordered_map<int32_t, Ref<RenderTexture>> temporaries;  // of the camera being rendered
  // The handle from Player::AddHook; negative means not registered yet.
  int hook = -1;
  int32_t framesRendered = 0;
  bool rendering = false;
  bool keepRecords = true;
  // frameDraws restarts when the frame number changes, while allDraws grows until ClearDrawCounts.
  DrawCounts frameDraws, allDraws;
  std::vector<std::string> drawScopes;
};
GraphicsState& GraphicsRecord() {
  static GraphicsState s;
  return s;
}

// Gives an empty name when no camera is current, as for a buffer executed outside a camera's
// rendering.
const std::string& CameraName() {
  static const std::string none;
  Camera* c = Camera::current();
  return c ? c->name() : none;
}

bool IsDraw(RenderCommand::Kind kind) {
  using K = RenderCommand::Kind;
  return kind == K::DrawMesh || kind == K::DrawRenderer || kind == K::DrawMeshInstanced || kind == K::Blit;
}

// A new frame's counts start empty.
DrawCounts& FrameDraws() {
  DrawCounts& d = GraphicsRecord().frameDraws;
  // Compares frame numbers on access, so no separate reset at the frame's start is needed.
  // References returned earlier see the reset too, as the object stays the same.
  if (d.frame != Time::frameCount()) d = DrawCounts{Time::frameCount(), {}, {}};
  return d;
}

// The object's path from its scene root, names joined by '/', in a string kept from call to call.
const std::string& ObjectPath(const Transform* t) {
  static std::vector<const Transform*> chain;
  static std::string path;
  chain.clear();
  for (; t; t = t->parentPtr()) chain.push_back(t);
  path.clear();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name();
  }
  return path;
}

// An instanced draw counts once, whatever its number of instances. Only a command carrying a
// renderer is also counted under an object path.
void CountDraw(const std::string& scope, const RenderCommand& command) {
  GraphicsState& s = GraphicsRecord();
  DrawCounts& frame = FrameDraws();
  ++frame.byScope[scope];
  ++s.allDraws.byScope[scope];
  if (const Renderer* r = command.renderer.get()) {
    const std::string& object = ObjectPath(r->transformPtr());
    ++frame.renderersByScope[scope][object];
    ++s.allDraws.renderersByScope[scope][object];
  }
}

void Record(const std::string& buffer, const RenderCommand& command) {
  static const std::string noScope;
  GraphicsState& s = GraphicsRecord();
  // Only the innermost scope applies.
  const std::string& scope = s.drawScopes.empty() ? noScope : s.drawScopes.back();
  // An unscoped draw is counted under its buffer's name, though its record keeps the empty scope.
  // Counting comes before the keepRecords test, so counts go on when records are off.
  if (IsDraw(command.kind)) CountDraw(scope.empty() ? buffer : scope, command);
  if (!s.keepRecords) return;
  RenderRecord& r = s.records.Next();
  r.frame = Time::frameCount();
  r.camera = CameraName();
  r.buffer = buffer;
  r.command = command;
  r.scope = scope;
}

// Carries out the commands that change state. Draws, blits, clears and target changes fall to the
// default case and leave their trace only through Record.
void Apply(const RenderCommand& c) {
  using K = RenderCommand::Kind;
  PropertyBag& g = Shader::Globals();
  GraphicsState& s = GraphicsRecord();
  switch (c.kind) {
    case K::SetGlobalFloat: g.SetFloat(c.nameID, c.value); break;
    case K::SetGlobalInt: g.SetInt(c.nameID, c.intValue); break;
    case K::SetGlobalVector: g.SetVector(c.nameID, c.vector); break;
    case K::SetGlobalColor: g.SetColor(c.nameID, c.color); break;
    case K::SetGlobalMatrix: g.SetMatrix(c.nameID, c.matrix); break;
    case K::SetGlobalVectorArray: g.SetVectorArray(c.nameID, c.vectors); break;
    case K::SetGlobalTexture: {
      Texture* t = const_cast<Texture*>(c.source.texture);
      // A temporary target is looked up by id now, so its GetTemporaryRT must have been executed
      // earlier; otherwise the global is set to null.
      if (c.source.type == BuiltinRenderTextureType::PropertyName) t = Graphics::TemporaryTarget(c.source.nameID);
      g.SetTexture(c.nameID, t);
      break;
    }
    case K::EnableShaderKeyword: Shader::EnableKeyword(c.text); break;
    case K::DisableShaderKeyword: Shader::DisableKeyword(c.text); break;
    case K::GetTemporaryRT: {
      auto it = s.temporaries.find(c.nameID);
      // Asking again for an id in use gives back its old texture first, so the map holds one
      // texture per id and none is lost.
      if (it != s.temporaries.end()) RenderTexture::ReleaseTemporary(it->second);
      // A negative size is the camera's pixel size divided by its magnitude (-1 full, -2 half, ...).
      RenderTextureDescriptor d = c.descriptor;
      // The sizes are worked out in a copy, since the same buffer may be executed again for a
      // camera of another size.
      const Camera* cam = Camera::current();
      if (d.width < 0) d.width = (cam ? cam->pixelWidth() : Screen::width()) / -d.width;
      if (d.height < 0) d.height = (cam ? cam->pixelHeight() : Screen::height()) / -d.height;
      // At 1920 pixels -2 gives 960, but a 2-pixel camera with -4 gives 0. The minimum of 1 covers
      // that and a requested size of 0.
      d.width = std::max(1, d.width);
      d.height = std::max(1, d.height);
      Ref<RenderTexture> rt = RenderTexture::GetTemporary(d);
      rt->set_filterMode(c.filter);
      s.temporaries[c.nameID] = rt;
      break;
    }
    case K::ReleaseTemporaryRT: {
      auto it = s.temporaries.find(c.nameID);
      // An unknown id is ignored. Erasing the entry keeps EndCamera from releasing the texture a
      // second time.
      if (it != s.temporaries.end()) {
        RenderTexture::ReleaseTemporary(it->second);
        s.temporaries.erase(it);
      }
      break;
    }
    default: break;
  }
}

// Expects plane normals that point into the view. Planes are tested one at a time, so a box near a
// corner may pass although it is outside; a box that touches the view is not rejected.
bool InView(const std::vector<Plane>& planes, const Bounds& b) {
  const Vector3 c = b.center(), e = b.extents();
  for (const Plane& p : planes) {
    const Vector3 n = p.normal();
    // Half the box's reach along the normal. Extents (1, 2, 3) and normal (0, 1, 0) give 2, so a
    // centre at distance -1.5 still reaches inside and one at -2.5 does not.
    const float r = e.x * std::abs(n.x) + e.y * std::abs(n.y) + e.z * std::abs(n.z);
    if (p.GetDistanceToPoint(c) < -r) return false;
  }
  return true;
}

// The range test comes first because shifting by a negative amount or by 32 and more is undefined.
// Mask 5 admits layers 0 and 2.
bool LayerIn(int32_t mask, int32_t layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
}  // namespace

void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t layer, Camera* camera,
                        int32_t submeshIndex, const MaterialPropertyBlock* properties) {
  DrawMesh(mesh, matrix, material, layer, camera, submeshIndex, properties, ShadowCastingMode::On);
}

// Only queues the draw, so a mesh has to be submitted again for every frame in which it should
// appear.
void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int32_t layer, Camera* camera,
                        int32_t submeshIndex, const MaterialPropertyBlock* properties, ShadowCastingMode castShadows,
                        bool receiveShadows, Transform* probeAnchor, bool useLightProbes) {
  if (!mesh) throw std::invalid_argument("Graphics.DrawMesh: mesh is null");
  EnsureFrameHook();  // the frame's rendering drops the queue even when no camera exists
  QueuedDraw d{Ref<Mesh>(mesh), matrix, Ref<Material>(material), layer, Ref<Camera>(camera), submeshIndex, {},
               castShadows, receiveShadows, Ref<Transform>(probeAnchor), useLightProbes};
  if (properties) d.properties = *properties;
  GraphicsRecord().queued.push_back(std::move(d));
}

// Runs at once through a temporary buffer; its name is what the draw is counted under when no
// scope is pushed.
void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material, int32_t pass) {
  CommandBuffer cb("Graphics.Blit");
  cb.Blit(source, RenderTargetIdentifier(dest), material, pass);
  ExecuteCommandBuffer(cb);
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  // Each command takes effect before the next, so a texture requested early in a buffer can be
  // bound later in it. If Apply throws, that command is not recorded and the rest do not run.
  for (const RenderCommand& c : buffer.commands()) {
    Apply(c);
    Record(buffer.name(), c);
  }
}

int64_t DrawCounts::total() const {
  int64_t n = 0;
  for (const auto& [scope, count] : byScope) n += count;
  return n;
}

const DrawCounts& Graphics::drawsOfFrame() { return FrameDraws(); }
const DrawCounts& Graphics::drawsInAll() { return GraphicsRecord().allDraws; }
void Graphics::ClearDrawCounts() {
  GraphicsRecord().frameDraws = DrawCounts{};
  GraphicsRecord().allDraws = DrawCounts{};
}
// Scopes nest. A push without its pop leaves later draws counted under that scope.
void Graphics::PushDrawScope(std::string scope) { GraphicsRecord().drawScopes.push_back(std::move(scope)); }
void Graphics::PopDrawScope() {
  // An extra pop does nothing.
  if (!GraphicsRecord().drawScopes.empty()) GraphicsRecord().drawScopes.pop_back();
}

const std::vector<RenderRecord>& Graphics::records() {
  RecordRing& ring = GraphicsRecord().records;
  // Rebuilds the ordered copy only if something was recorded since the last call. The same vector
  // is returned each time, so a later rebuild changes what callers hold.
  if (ring.orderedStale) {
    ring.ordered.clear();
    ring.ordered.reserve(ring.count);
    for (size_t i = 0; i < ring.count; ++i) ring.ordered.push_back(ring.at(i));
    ring.orderedStale = false;
  }
  return ring.ordered;
}
void Graphics::ClearRecords() { GraphicsRecord().records.Clear(); }
// Turning this off stops new records but leaves the existing ones in place.
void Graphics::SetKeepRecords(bool keep) { GraphicsRecord().keepRecords = keep; }
bool Graphics::keepsRecords() { return GraphicsRecord().keepRecords; }

// Reads the ring directly and so leaves the ordered copy alone. An empty camera name matches every
// record.
std::vector<RenderRecord> Graphics::RecordsOf(RenderCommand::Kind kind, const std::string& camera) {
  std::vector<RenderRecord> out;
  const RecordRing& ring = GraphicsRecord().records;
  for (size_t i = 0; i < ring.count; ++i) {
    const RenderRecord& r = ring.at(i);
    if (r.command.kind == kind && (camera.empty() || r.camera == camera)) out.push_back(r);
  }
  return out;
}

RenderTexture* Graphics::TemporaryTarget(int32_t nameID) {
  auto& t = GraphicsRecord().temporaries;
  auto it = t.find(nameID);
  return it == t.end() ? nullptr : it->second.get();
}

// A null camera just clears the current one.
void Graphics::BeginCamera(Camera* camera) {
  Camera::SetCurrent(camera);
  if (!camera) return;
  camera->SetActiveTexture(camera->targetTexture());
  const auto planes = camera->FrustumPlanes();
  for (Renderer* r : Renderer::All()) {
    // The flag is only ever raised here, so a renderer seen by any camera stays visible for the
    // frame and later cameras need not test it again.
    if (r->visibleThisFrame() || !r->WillRender()) continue;
    if (!LayerIn(camera->cullingMask(), r->gameObjectPtr()->layer())) continue;
    if (InView(planes, r->bounds())) r->SetVisibleThisFrame(true);
  }
}

void Graphics::EndCamera(Camera* camera) {
  // The engine releases what a camera's command buffers left of their temporary targets.
  GraphicsState& s = GraphicsRecord();
  // Runs for a null camera as well, so no temporary target survives into the next camera.
  for (auto& [id, rt] : s.temporaries) RenderTexture::ReleaseTemporary(rt);
  s.temporaries.clear();
  if (camera) {
    camera->NoteRendered();
    camera->SetActiveTexture(nullptr);
  }
  Camera::SetCurrent(nullptr);
}

// Leaves the queue intact because the frame's other cameras read it too.
void Graphics::DrawQueuedMeshes(Camera* camera) {
  if (!camera) return;
  for (const QueuedDraw& d : GraphicsRecord().queued) {
    // raw() tells whether a camera was given at all. A draw meant for a camera that get() no
    // longer returns is skipped instead of being shown to every camera.
    if (d.camera.raw() && d.camera.get() != camera) continue;
    if (!LayerIn(camera->cullingMask(), d.layer)) continue;
    if (!d.mesh) continue;
    RenderCommand c;
    c.kind = RenderCommand::Kind::DrawMesh;
    c.mesh = d.mesh;
    c.matrix = d.matrix;
    c.material = d.material;
    c.submesh = d.submesh;
    c.properties = d.properties;
    c.layer = d.layer;
    c.castShadows = d.castShadows;
    c.receiveShadows = d.receiveShadows;
    c.probeAnchor = d.probeAnchor;
    c.useLightProbes = d.useLightProbes;
    // Goes straight to Record, as a mesh draw has no state for Apply to change.
    Record("Graphics.DrawMesh", c);
  }
}

// The camera must not be null. Callbacks and attached buffers each run inside Guard, so an
// exception in one does not keep the later steps, above all EndCamera, from running.
void Graphics::RenderBuiltIn(Camera* camera) {
  BeginCamera(camera);
  Player::Guard([&] { Camera::onPreCull().Invoke(camera); });
  for (const auto& attached : camera->AttachedCommandBuffers()) {
    CommandBuffer* buffer = attached.second;
    Player::Guard([&] { ExecuteCommandBuffer(*buffer); });
  }
  DrawQueuedMeshes(camera);
  Player::Guard([&] { Camera::onPreRender().Invoke(camera); });
  Player::Guard([&] { Camera::onPostRender().Invoke(camera); });
  EndCamera(camera);
}

void Graphics::RenderCameras(const std::vector<Camera*>& cameras) {
  GraphicsState& s = GraphicsRecord();
  // Thrown before reset exists, so a nested call does not clear the flag of the outer one.
  if (s.rendering) throw std::logic_error("Recursive rendering is not supported");
  s.rendering = true;
  // Clears the flag on every way out, exceptions included; otherwise one failed render would make
  // all later ones look recursive.
  struct Reset {
    ~Reset() { GraphicsRecord().rendering = false; }
  } reset;
  if (Ref<RenderPipelineAsset> pipeline = GraphicsSettings::currentRenderPipeline()) {
    pipeline->RenderCameras(cameras);
  } else {
    for (Camera* c : cameras) RenderBuiltIn(c);
  }
}

void Graphics::RenderFrame() {
  // Called for its side effect: the counts move to this frame even if nothing is drawn.
  FrameDraws();
  // Must precede the cameras, whose BeginCamera only sets the flag to true.
  for (Renderer* r : Renderer::All()) r->SetVisibleThisFrame(false);
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (c->enabled() && c->gameObjectPtr() && c->gameObjectPtr()->activeInHierarchy()) cameras.push_back(c);
  // Cameras with equal keys keep their order in allCameras. Screen cameras at depths 0 and -1 and
  // a texture camera at depth 5 run as texture, -1, 0.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;  // cameras that draw into textures first
    return a->depth() < b->depth();
  });
  // Without cameras the steps below still run, so renderers can turn invisible and the queue is
  // emptied.
  if (!cameras.empty()) RenderCameras(cameras);
  // Changes are collected first and reported after the loop, so handlers run when every renderer
  // has its new state and cannot disturb the walk over Renderer::All.
  std::vector<Ref<Renderer>> changed;
  for (Renderer* r : Renderer::All()) {
    const bool was = r->isVisible();
    r->LatchVisibility();
    if (r->isVisible() != was) changed.emplace_back(r);
  }
  for (const Ref<Renderer>& r : changed) SendVisibilityChange(r);
  GraphicsRecord().queued.clear();
  ++GraphicsRecord().framesRendered;
}

// Registers once. A second hook would render every frame twice.
void Graphics::EnsureFrameHook() {
  GraphicsState& s = GraphicsRecord();
  if (s.hook >= 0) return;
  s.hook = Player::AddHook(Player::Phase::Render, [] { RenderFrame(); });
}

int32_t Graphics::framesRendered() { return GraphicsRecord().framesRendered; }

// Works on whole rows because clip z and w are the products of rows 2 and 3 with the point.
Matrix4x4 GL::GetGPUProjectionMatrix(const Matrix4x4& proj, bool renderIntoTexture) {
  Matrix4x4 m = proj;
  // z' = (w - z) / 2: clip depth [-1, 1] becomes [1, 0].
  const Vector4 row2 = proj.GetRow(2), row3 = proj.GetRow(3);
  // With w = 1, z = -1 becomes 1, z = 0 becomes 0.5 and z = 1 becomes 0, so near maps to the
  // larger depth.
  m.SetRow(2, (row3 - row2) * 0.5f);
  // Negating the y row turns the image upside down for texture targets.
  if (renderIntoTexture) m.SetRow(1, -proj.GetRow(1));
  return m;
}

}  // namespace engine
