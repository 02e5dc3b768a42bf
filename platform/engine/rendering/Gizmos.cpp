/*
 * Collects gizmo shapes in a static list. The Draw methods fill in a shape's geometry and pass it
 * to Record, which adds the current colour, matrix and frame number. DrawScene empties the list
 * and then lets each eligible behaviour draw into it, so Recorded shows the latest pass plus
 * whatever was drawn since.
 */
#include "engine/rendering/Gizmos.h"

#include <algorithm>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct GizmoState {
  Color color = Color::white();
  Matrix4x4 matrix = Matrix4x4::identity();
  std::vector<GizmoRecord> records;
};
GizmoState& state() {
  static GizmoState s;
  return s;
}
// The current state overwrites colour, matrix and frame, so callers set geometry only.
void Record(GizmoRecord r) {
  r.color = state().color;
  r.matrix = state().matrix;
  r.frame = Time::state().frameCount;
  state().records.push_back(r);
}
void ResetDrawState() {
  state().color = Color::white();
  state().matrix = Matrix4x4::identity();
}
}  // namespace

Color Gizmos::color() { return state().color; }
void Gizmos::set_color(Color c) { state().color = c; }
Matrix4x4 Gizmos::matrix() { return state().matrix; }
void Gizmos::set_matrix(const Matrix4x4& m) { state().matrix = m; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  GizmoRecord r;
  r.shape = GizmoShape::Line;
  r.from = from;
  r.to = to;
  Record(r);
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
  GizmoRecord r;
  r.shape = GizmoShape::WireCube;
  r.center = center;
  r.size = size;
  Record(r);
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  GizmoRecord r;
  r.shape = GizmoShape::WireSphere;
  r.center = center;
  r.radius = radius;
  Record(r);
}

void Gizmos::DrawScene(const std::vector<Ref<GameObject>>& selected) {
  state().records.clear();
  for (const Ref<MonoBehaviour>& b : Object::FindObjectsOfType<MonoBehaviour>()) {
    // Checked at each step because messages sent to earlier behaviours run in between and may
    // change this one.
    if (!b || !b->isActiveAndEnabled()) continue;
    const GameObject* owner = b->gameObject().get();
    const bool isSelected = std::any_of(selected.begin(), selected.end(),
                                        [owner](const Ref<GameObject>& s) { return s.get() == owner; });
    // Without this, a colour or matrix set by one behaviour would carry over to the next.
    ResetDrawState();
    Player::Guard([&] { b->OnDrawGizmos(); });
    // b is tested again because OnDrawGizmos has just run.
    if (isSelected && b) {
      ResetDrawState();
      Player::Guard([&] { b->OnDrawGizmosSelected(); });
    }
  }
  // Shapes drawn outside a pass then start from white and identity too.
  ResetDrawState();
}

// This is the live list: later draws extend it and the next pass empties it.
const std::vector<GizmoRecord>& Gizmos::Recorded() { return state().records; }
void Gizmos::ClearRecorded() { state().records.clear(); }

}  // namespace engine
