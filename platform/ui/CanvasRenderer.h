/*
 * Stores what a graphic last supplied: colour, cull flags, depth and triangle data, with no
 * drawing done here. SetMesh replaces the whole mesh, while Clear empties it and leaves the
 * colour, flags and depth as they were.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "ui/UIVertex.h"

namespace ui {

// What a graphic would draw: its colour and alpha, and the last mesh it filled.
class CanvasRenderer : public engine::Component {
 public:
  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }
  float GetAlpha() const { return color_.a; }
  // Alpha is kept inside the colour, so a later SetColor overwrites it too.
  void SetAlpha(float a) { color_.a = a; }
  bool cull() const { return cull_; }
  void set_cull(bool v) { cull_ = v; }
  bool cullTransparentMesh() const { return cullTransparentMesh_; }
  void set_cullTransparentMesh(bool v) { cullTransparentMesh_ = v; }
  int absoluteDepth() const { return absoluteDepth_; }
  void set_absoluteDepth(int d) { absoluteDepth_ = d; }

  // Both vectors are taken by value and moved in, so a caller that moves its own avoids copying.
  void SetMesh(std::vector<UIVertex> vertices, std::vector<int32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
  }
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  engine::Color color_ = engine::Color::white();
  bool cull_ = false;
  bool cullTransparentMesh_ = false;
  int absoluteDepth_ = -1;
  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

}  // namespace ui
