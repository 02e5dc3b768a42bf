/*
 * Works out where a camera looks and how world, viewport and screen points map onto each other,
 * and keeps the list of enabled cameras and each camera's attached command buffers. Sizes flow
 * from the render target through the pixel rectangle into the aspect ratio and so into the
 * projection. Point conversions, rays and frustum planes then build on the projection and view
 * matrices, where a custom matrix takes precedence over the cached one. The enabled list and the
 * current camera are shared by all instances as raw pointers, so enabling, disabling and
 * destruction must keep them in step.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Display.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Camera, Camera)

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
  static auto* all = new std::vector<Camera*>;  // never destroyed: objects may outlive static destruction
  return *all;
}
// Clamps the corners, not the size: x -0.25 with width 1 becomes 0 to 0.75. The max keeps width
// and height from going negative when a far edge lies below the near one.
Rect Clamped01(Rect r) {
  const float x0 = Mathf::Clamp01(r.xMin()), y0 = Mathf::Clamp01(r.yMin());
  const float x1 = Mathf::Clamp01(r.xMax()), y1 = Mathf::Clamp01(r.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

// Keyed by the bits of their inputs: equal bits give equal matrices, so a kept one is what a new one would be.
struct Camera::Matrices {
  using Key = std::array<float, 8>;
  // Comparing bytes lets a NaN input match itself instead of forcing a rebuild on every call; 0.0
  // and -0.0 count as different, which costs only a rebuild.
  static bool Same(const Key& a, const Key& b) { return std::memcmp(a.data(), b.data(), sizeof(Key)) == 0; }
  bool projectionKnown = false;
  Key projectionKey{};
  Matrix4x4 projection, projectionInverse;
  bool viewKnown = false;
  Key viewKey{};
  Matrix4x4 view, viewInverse;
};

Camera::Camera() = default;

// Both static pointers to this camera have to go here, or main() and current() could hand out a
// destroyed object.
Camera::~Camera() {
  if (registered_) std::erase(Registry(), this);
  if (current_ == this) current_ = nullptr;
}

void Camera::OnEngineEnable() {
  Graphics::EnsureFrameHook();
  // The flag keeps a camera from being listed twice. One that is disabled and enabled again goes
  // to the end, which can change which camera main() finds first.
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}

void Camera::OnEngineDisable() {
  if (registered_) {
    std::erase(Registry(), this);
    registered_ = false;
  }
}

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObjectPtr() && c->gameObjectPtr()->CompareTag("MainCamera")) return c;
  return nullptr;
}

// Returns a copy, so a caller may enable or disable cameras while walking the result.
std::vector<Camera*> Camera::allCameras() { return Registry(); }

RenderTexture* Camera::targetTexture() const { return dynamic_cast<RenderTexture*>(target_.get()); }
void Camera::set_targetTexture(RenderTexture* rt) { target_ = Ref<Object>(rt); }
RenderTexture* Camera::activeTexture() const { return dynamic_cast<RenderTexture*>(active_.get()); }
void Camera::SetActiveTexture(RenderTexture* rt) { active_ = Ref<Object>(rt); }

Vector2 Camera::targetSize() const {
  if (const RenderTexture* rt = targetTexture())
    return {static_cast<float>(rt->width()), static_cast<float>(rt->height())};
  // Display 0 renders at the screen's size; it is read without listing the displays.
  if (targetDisplay_ == 0) return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const auto displays = Display::displays();
  // An index outside the list falls back to the first display.
  const Display* d = (targetDisplay_ >= 0 && targetDisplay_ < static_cast<int32_t>(displays.size()))
                         ? displays[static_cast<size_t>(targetDisplay_)]
                         : displays.front();
  return {static_cast<float>(d->renderingWidth()), static_cast<float>(d->renderingHeight())};
}

// A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 target gives (960, 0, 960, 1080).
Rect Camera::pixelRect() const {
  const Vector2 size = targetSize();
  const Rect r = Clamped01(rect_);
  return {r.x() * size.x, r.y() * size.y, r.width() * size.x, r.height() * size.y};
}

void Camera::set_pixelRect(Rect r) {
  const Vector2 size = targetSize();
  // With an empty target there is nothing to divide by, so the old rectangle stays. The stored
  // value is not clamped; pixelRect() does that on reading.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  rect_ = Rect(r.x() / size.x, r.y() / size.y, r.width() / size.x, r.height() / size.y);
}

int32_t Camera::pixelWidth() const { return static_cast<int32_t>(pixelRect().width()); }
int32_t Camera::pixelHeight() const { return static_cast<int32_t>(pixelRect().height()); }

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Rect p = pixelRect();
  // A rectangle of no height yields 1 rather than a division by zero, which would spread into the
  // projection.
  return p.height() > 0.0f ? p.width() / p.height() : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (customProjection_) return *customProjection_;
  return CachedProjection(false);
}

Matrix4x4 Camera::BuildProjection() const {
  Matrix4x4 m;
  if (orthographic_) {
    // orthographicSize_ is half the height: size 5 at aspect 2 shows an area 20 wide and 10 high.
    const float h = orthographicSize_, w = orthographicSize_ * aspect();
    m = Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    m.m03 -= 2.0f * lensShift_.x;
    m.m13 -= 2.0f * lensShift_.y;
  } else {
    m = Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
    // Clip w is -z here, so adding 2 * shift to the z column becomes -2 * shift after the divide.
    // That matches the orthographic branch, where w is 1 and the translation is changed directly.
    m.m02 += 2.0f * lensShift_.x;
    m.m12 += 2.0f * lensShift_.y;
  }
  return m;
}

const Matrix4x4& Camera::CachedProjection(bool inverse) const {
  if (!matrices_) matrices_ = std::make_unique<Matrices>();
  Matrices& m = *matrices_;
  // The key must hold every input BuildProjection() reads; one left out would let a stale matrix
  // be returned. Taking aspect() covers changes of target size and viewport rectangle too.
  const Matrices::Key key = {fieldOfView_,          aspect(), near_, far_, orthographic_ ? 1.0f : 0.0f, orthographicSize_,
                             lensShift_.x, lensShift_.y};
  if (!m.projectionKnown || !Matrices::Same(key, m.projectionKey)) {
    m.projection = BuildProjection();
    m.projectionInverse = m.projection.inverse();
    m.projectionKey = key;
    m.projectionKnown = true;
  }
  return inverse ? m.projectionInverse : m.projection;
}

const Matrix4x4& Camera::CachedView(bool inverse) const {
  if (!matrices_) matrices_ = std::make_unique<Matrices>();
  Matrices& m = *matrices_;
  const Transform* t = transformPtr();
  const Vector3 p = t ? t->position() : Vector3::zero();
  const Quaternion q = t ? t->rotation() : Quaternion::identity();
  // The last entry tells a missing transform from one whose pose happens to have the same numbers.
  const Matrices::Key key = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, t ? 1.0f : 0.0f};
  if (!m.viewKnown || !Matrices::Same(key, m.viewKey)) {
    // Unit scale keeps the transform's own scale out of the view.
    const Matrix4x4 world = t ? Matrix4x4::TRS(p, q, Vector3::one()) : Matrix4x4::identity();
    // The transform faces +z while view space looks down -z, so z is negated after the inverse: a
    // point 5 units ahead lands at z = -5.
    m.view = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * world.inverse();
    m.viewInverse = m.view.inverse();
    m.viewKey = key;
    m.viewKnown = true;
  }
  return inverse ? m.viewInverse : m.view;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (customView_) return *customView_;
  return CachedView(false);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The cache knows nothing of a custom view, so its inverse is worked out on each call.
  if (customView_) return customView_->inverse();
  return CachedView(true);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Matrix4x4 view = worldToCameraMatrix();
  const Vector3 v = view.MultiplyPoint3x4(position);
  const Vector4 clip = projectionMatrix() * Vector4(v.x, v.y, v.z, 1.0f);
  // In a perspective projection w is 0 for a point in the camera's own plane, which has no
  // projection; the viewport centre stands in. The returned z is negative for points behind the
  // camera.
  if (clip.w == 0.0f) return {0.5f, 0.5f, -v.z};
  return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
  const Rect r = pixelRect();
  return {r.x() + p.x * r.width(), r.y() + p.y * r.height(), p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
  const Rect r = pixelRect();
  // An empty pixel rectangle maps to 0 on that axis instead of dividing by zero.
  return {r.width() != 0.0f ? (p.x - r.x()) / r.width() : 0.0f, r.height() != 0.0f ? (p.y - r.y()) / r.height() : 0.0f,
          p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

namespace {
// The view-space points of the viewport point on the near and far planes, then the one at depth p.z.
Vector3 CameraViewportToWorld(const Matrix4x4& invProj, const Matrix4x4& cameraToWorld, Vector3 p) {
  const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
  const Vector4 a = invProj * Vector4(nx, ny, -1.0f, 1.0f);
  const Vector4 b = invProj * Vector4(nx, ny, 1.0f, 1.0f);
  const Vector3 va = a.w != 0.0f ? Vector3(a.x / a.w, a.y / a.w, a.z / a.w) : Vector3::zero();
  const Vector3 vb = b.w != 0.0f ? Vector3(b.x / b.w, b.y / b.w, b.z / b.w) : Vector3::zero();
  const float dz = vb.z - va.z;
  // Depth is positive ahead but view z is negative, hence -p.z. With planes at 0.3 and 1000, depth
  // 10 gives (-10 + 0.3) / (-1000 + 0.3), about 0.0097. t is not clamped, so depths outside the
  // planes extrapolate along the same line.
  const float t = dz != 0.0f ? (-p.z - va.z) / dz : 0.0f;
  const Vector3 view = va + (vb - va) * t;
  return cameraToWorld.MultiplyPoint3x4(view);
}
}  // namespace

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
  const Matrix4x4& invProj = customProjection_ ? customProjection_->inverse() : CachedProjection(true);
  return CameraViewportToWorld(invProj, cameraToWorldMatrix(), p);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(Vector3 p) const {
  // Both ends from one look at the matrices.
  const Matrix4x4& invProj = customProjection_ ? customProjection_->inverse() : CachedProjection(true);
  const Matrix4x4 cameraToWorld = cameraToWorldMatrix();
  // The depths come from near_ and far_ even when a custom projection is set.
  const Vector3 a = CameraViewportToWorld(invProj, cameraToWorld, Vector3(p.x, p.y, near_));
  const Vector3 b = CameraViewportToWorld(invProj, cameraToWorld, Vector3(p.x, p.y, far_));
  return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

std::vector<Plane> Camera::FrustumPlanes() const {
  const Matrix4x4 vp = projectionMatrix() * worldToCameraMatrix();
  const Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
  // A point is inside when -w <= x <= w, and likewise for y and z; each sum or difference of rows
  // is one of those tests written as a plane that is positive inside.
  const Vector4 eq[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  std::vector<Plane> planes;
  for (const Vector4& e : eq) {
    const Vector3 n(e.x, e.y, e.z);
    const float len = n.magnitude();
    // Dividing by the normal's length turns the offset into a world distance; a zero normal gets
    // 0.
    planes.emplace_back(n, len > 0.0f ? e.w / len : 0.0f);
  }
  return planes;
}

// Binds the members themselves, so the clamp in set_fieldOfView() is not on this path. The aspect
// override, custom matrices and command buffers are not among the described fields.
void Camera::DescribeFields(Fields<Camera>& f) {
  f("fieldOfView", &Camera::fieldOfView_)("nearClipPlane", &Camera::near_)(
      "farClipPlane", &Camera::far_)("orthographic", &Camera::orthographic_)(
      "orthographicSize", &Camera::orthographicSize_)("lensShift", &Camera::lensShift_)(
      "usePhysicalProperties", &Camera::physical_)("depth", &Camera::depth_)("cullingMask", &Camera::cullingMask_)(
      "clearFlags", &Camera::clearFlags_)("backgroundColor", &Camera::background_)("allowHDR", &Camera::allowHDR_)(
      "allowMSAA", &Camera::allowMSAA_)("rect", &Camera::rect_)("targetTexture", &Camera::target_)(
      "targetDisplay", &Camera::targetDisplay_);
}

void Camera::Render() { Graphics::RenderCameras({this}); }

void Camera::NoteRendered() {
  ++renderCount_;
  // Replaces the previous matrix with the present one, so anything that needs the last render's
  // value must read it before this call.
  previousViewProjection_ = projectionMatrix() * worldToCameraMatrix();
}

void Camera::AddCommandBuffer(CameraEvent evt, CommandBuffer* buffer) {
  if (!buffer) throw std::invalid_argument("Camera.AddCommandBuffer: buffer is null");
  // Stores the bare pointer without taking ownership, so the buffer must stay alive while
  // attached. Adding the same pair twice lists it twice, and RemoveCommandBuffer() drops both.
  buffers_.emplace_back(evt, buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent evt, CommandBuffer* buffer) {
  std::erase_if(buffers_, [&](const auto& e) { return e.first == evt && e.second == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent evt) {
  std::erase_if(buffers_, [&](const auto& e) { return e.first == evt; });
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent evt) const {
  std::vector<CommandBuffer*> out;
  for (const auto& [e, b] : buffers_)
    if (e == evt) out.push_back(b);
  return out;
}

std::vector<std::pair<CameraEvent, CommandBuffer*>> Camera::AttachedCommandBuffers() const {
  auto out = buffers_;
  // The sort must be stable: buffers of the same event keep the order they were attached in.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// One event serves all cameras, created on first use; the camera concerned is passed as the
// argument.
Event<Camera*>& Camera::onPreCull() {
  static Event<Camera*> e;
  return e;
}
Event<Camera*>& Camera::onPreRender() {
  static Event<Camera*> e;
  return e;
}
Event<Camera*>& Camera::onPostRender() {
  static Event<Camera*> e;
  return e;
}

}  // namespace engine
