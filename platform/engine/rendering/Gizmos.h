#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class GizmoShape { Line = 0, WireCube = 1, WireSphere = 2 };

// One gizmo drawn: a line (from, to), a wire cube (center, size) or a wire sphere (center, radius),
// in the colour and under the matrix set when it was drawn (the shape's points are in the matrix's space).
struct GizmoRecord {
  GizmoShape shape = GizmoShape::Line;
  Color color;
  Vector3 from, to;
  Vector3 center, size;
  float radius = 0.0f;
  int64_t frame = 0;
  Matrix4x4 matrix = Matrix4x4::identity();
};

// The editor's gizmo drawing as a record: nothing is drawn, every call is kept for tests to read.
// The gizmo messages are raised only by DrawScene, which tests or the runner call.
class Gizmos {
 public:
  static Color color();
  static void set_color(Color c);
  // The space the next shapes are drawn in; identity unless set.
  static Matrix4x4 matrix();
  static void set_matrix(const Matrix4x4& m);

  static void DrawLine(Vector3 from, Vector3 to);
  static void DrawWireCube(Vector3 center, Vector3 size);
  static void DrawWireSphere(Vector3 center, float radius);

  // One gizmo pass: OnDrawGizmos on every enabled behaviour of an active object (in creation order),
  // each followed by OnDrawGizmosSelected when its own object is among `selected`. The colour is white
  // and the matrix identity before each message; an exception escaping a message is logged and the pass goes on. The pass
  // starts a new record list.
  static void DrawScene(const std::vector<Ref<GameObject>>& selected = {});

  // What was drawn since the last pass began (or the last clear).
  static const std::vector<GizmoRecord>& Recorded();
  static void ClearRecorded();
};

}  // namespace engine
