#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/Graphic.h"
#include "ui/UIBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// Base of the components that change their graphic's mesh.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  BaseMeshEffect() : UIBehaviour(true) {}
  engine::Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 protected:
  void Refresh() {
    if (auto g = graphic()) g->SetVerticesDirty();
  }
};

// Draws a copy of the mesh below it, offset by effectDistance, in effectColor.
class Shadow : public BaseMeshEffect {
 public:
  static void DescribeFields(engine::Fields<Shadow>& f);
  engine::Color effectColor() const { return effectColor_; }
  void set_effectColor(engine::Color c) { effectColor_ = c; Refresh(); }
  engine::Vector2 effectDistance() const { return effectDistance_; }
  void set_effectDistance(engine::Vector2 d);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void set_useGraphicAlpha(bool v) { useGraphicAlpha_ = v; Refresh(); }
  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // Prepends a shifted, recoloured copy of the vertices in [start, end) of the stream.
  void ApplyShadow(std::vector<UIVertex>& verts, engine::Color32 color, int start, int end, float x, float y) const;

 private:
  engine::Color effectColor_{0, 0, 0, 0.5f};
  engine::Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

// Four shadows, one toward each corner.
class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace ui
