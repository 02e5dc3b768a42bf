#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/UIBehaviour.h"
#include "ui/VertexHelper.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class Canvas;
class CanvasRenderer;

// Something that changes a graphic's mesh after it is filled (Shadow, Outline, game effects).
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Something that can reject a raycast at a screen point (masks).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) = 0;
};

// Base of everything the UI draws. Changes mark the graphic dirty; the canvas update fills its mesh
// (OnPopulateMesh, then the mesh modifiers on its object) into its CanvasRenderer.
class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  static void DescribeFields(engine::Fields<Graphic>& f);
  Graphic() : UIBehaviour(true) {}

  engine::Color color() const { return color_; }
  virtual void set_color(engine::Color c);
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool v) { raycastTarget_ = v; }
  engine::Vector4 raycastPadding() const { return raycastPadding_; }
  void set_raycastPadding(engine::Vector4 v) { raycastPadding_ = v; }
  engine::Ref<engine::Material> material() const { return material_; }
  virtual void set_material(engine::Ref<engine::Material> m);
  virtual engine::Ref<engine::Material> materialForRendering() const { return material_; }
  // The texture the graphic draws with; none for a plain graphic.
  virtual engine::Ref<engine::Texture> mainTexture() const { return {}; }

  engine::Ref<Canvas> canvas() const;
  CanvasRenderer* canvasRenderer() const;
  int depth() const;

  virtual void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool verticesDirty() const { return vertsDirty_; }
  // Sizes the rect to the graphic's natural size; a plain graphic has none.
  virtual void SetNativeSize() {}

  // Fades the renderer's colour (or alpha) to a target over a duration of unscaled or scaled time.
  virtual void CrossFadeColor(engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                              bool useRGB = true);
  virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // Whether a screen point hits this graphic once the masks and groups above it have their say.
  virtual bool Raycast(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera);
  engine::Rect GetPixelAdjustedRect() const;

  // Fills the mesh now (the canvas update does this for dirty graphics).
  void UpdateGeometry();

  void Rebuild(CanvasUpdate executing) override;
  engine::Transform* elementTransform() const override { return transformPtr(); }
  bool IsDestroyed() const override { return !alive(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  // Fills the mesh; the default is one quad over the rect in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual void UpdateMaterial() {}

 private:
  struct Fade;
  static void AdvanceFades();
  void StartFade(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);

  engine::Color color_ = engine::Color::white();
  bool raycastTarget_ = true;
  engine::Vector4 raycastPadding_;
  engine::Ref<engine::Material> material_;
  bool vertsDirty_ = true;
  bool materialDirty_ = true;
};

}  // namespace ui
