#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTypes.h"

namespace engine {

class CommandBuffer;
template <class T>
class Fields;
class RenderTexture;

// A camera with real projections (OpenGL conventions: view space looks down -z, clip z in [-1, 1]).
// Screen points are pixels of the camera's target with z the distance along the view direction;
// viewport points are 0..1 within the camera's rectangle. A non-zero lens shift moves the
// projection centre by that fraction of the frame (2 * shift in clip units).
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }
  // The camera being rendered now, or nullptr.
  static Camera* current() { return current_; }

  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float v) { fieldOfView_ = Mathf::Clamp(v, 1e-5f, 179.0f); }
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float v) { near_ = v; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float v) { far_ = v; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool v) { orthographic_ = v; }
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float v) { orthographicSize_ = v; }
  Vector2 lensShift() const { return lensShift_; }
  void set_lensShift(Vector2 v) { lensShift_ = v; }
  bool usePhysicalProperties() const { return physical_; }
  void set_usePhysicalProperties(bool v) { physical_ = v; }
  // Width over height of the pixel rectangle unless set.
  float aspect() const;
  void set_aspect(float v) { aspect_ = v; }
  void ResetAspect() { aspect_.reset(); }
  float depth() const { return depth_; }
  void set_depth(float v) { depth_ = v; }
  int32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(int32_t v) { cullingMask_ = v; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void set_backgroundColor(Color c) { background_ = c; }
  bool allowHDR() const { return allowHDR_; }
  void set_allowHDR(bool v) { allowHDR_ = v; }
  bool allowMSAA() const { return allowMSAA_; }
  void set_allowMSAA(bool v) { allowMSAA_ = v; }
  CameraType cameraType() const { return cameraType_; }
  void set_cameraType(CameraType t) { cameraType_ = t; }
  DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
  void set_depthTextureMode(DepthTextureMode m) { depthTextureMode_ = m; }
  bool useOcclusionCulling() const { return occlusion_; }
  void set_useOcclusionCulling(bool v) { occlusion_ = v; }

  // Normalised viewport rectangle (each side clamped to 0..1 when used).
  Rect rect() const { return rect_; }
  void set_rect(Rect r) { rect_ = r; }
  Rect pixelRect() const;
  void set_pixelRect(Rect r);
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;
  int32_t scaledPixelWidth() const { return pixelWidth(); }
  int32_t scaledPixelHeight() const { return pixelHeight(); }
  RenderTexture* targetTexture() const;
  void set_targetTexture(RenderTexture* rt);
  // The texture the camera draws into while it renders: its target texture unless the pipeline
  // draws it into another; none for the display and outside the camera's rendering.
  RenderTexture* activeTexture() const;
  // Set by the frame's rendering, and by a pipeline that draws the camera into a texture of its own.
  void SetActiveTexture(RenderTexture* rt);
  int32_t targetDisplay() const { return targetDisplay_; }
  void set_targetDisplay(int32_t d) { targetDisplay_ = d; }
  // The size the camera renders into: its target texture, else its display.
  Vector2 targetSize() const;

  Matrix4x4 projectionMatrix() const;
  void set_projectionMatrix(const Matrix4x4& m) { customProjection_ = m; }
  void ResetProjectionMatrix() { customProjection_.reset(); }
  Matrix4x4 nonJitteredProjectionMatrix() const { return projectionMatrix(); }
  Matrix4x4 worldToCameraMatrix() const;
  void set_worldToCameraMatrix(const Matrix4x4& m) { customView_ = m; }
  void ResetWorldToCameraMatrix() { customView_.reset(); }
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 previousViewProjectionMatrix() const { return previousViewProjection_; }

  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  // From the near plane through the point.
  Ray ScreenPointToRay(Vector3 position) const;
  Ray ViewportPointToRay(Vector3 position) const;
  // The six frustum planes (left, right, bottom, top, near, far), normals inward.
  std::vector<Plane> FrustumPlanes() const;

  // Renders the camera now, through the active pipeline.
  void Render();
  int32_t renderCount() const { return renderCount_; }

  void AddCommandBuffer(CameraEvent evt, CommandBuffer* buffer);
  void RemoveCommandBuffer(CameraEvent evt, CommandBuffer* buffer);
  void RemoveCommandBuffers(CameraEvent evt);
  void RemoveAllCommandBuffers() { buffers_.clear(); }
  std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent evt) const;
  int32_t commandBufferCount() const { return static_cast<int32_t>(buffers_.size()); }
  // Attached buffers in event order (then attach order).
  std::vector<std::pair<CameraEvent, CommandBuffer*>> AttachedCommandBuffers() const;

  // Raised by the built-in rendering path (not by a scriptable pipeline) for each camera.
  static Event<Camera*>& onPreCull();
  static Event<Camera*>& onPreRender();
  static Event<Camera*>& onPostRender();

  // Set by the frame's rendering.
  static void SetCurrent(Camera* c) { current_ = c; }
  static void DescribeFields(Fields<Camera>& f);
  void NoteRendered();

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  // The projection and view matrices with their inverses, kept until what they are made from changes.
  struct Matrices;
  Matrix4x4 BuildProjection() const;
  const Matrix4x4& CachedProjection(bool inverse) const;
  const Matrix4x4& CachedView(bool inverse) const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  Vector2 lensShift_;
  bool physical_ = false;
  std::optional<float> aspect_;
  float depth_ = 0.0f;
  int32_t cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
  bool allowHDR_ = true;
  bool allowMSAA_ = true;
  CameraType cameraType_ = CameraType::Game;
  DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
  bool occlusion_ = true;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  Ref<Object> target_;
  Ref<Object> active_;
  int32_t targetDisplay_ = 0;
  std::optional<Matrix4x4> customProjection_;
  std::optional<Matrix4x4> customView_;
  Matrix4x4 previousViewProjection_ = Matrix4x4::identity();
  std::vector<std::pair<CameraEvent, CommandBuffer*>> buffers_;
  int32_t renderCount_ = 0;
  bool registered_ = false;
  mutable std::unique_ptr<Matrices> matrices_;
  static inline Camera* current_ = nullptr;
};

}  // namespace engine
