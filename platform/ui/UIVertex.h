#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace ui {

// One vertex of a UI mesh.
struct UIVertex {
  engine::Vector3 position;
  engine::Vector3 normal{0, 0, -1};
  engine::Vector4 tangent{1, 0, 0, -1};
  engine::Color32 color{255, 255, 255, 255};
  engine::Vector4 uv0;
  engine::Vector4 uv1;
  static UIVertex simpleVert() { return UIVertex(); }
};

}  // namespace ui
