#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Gizmos.h"

using namespace engine;

namespace {

// Draws one line in the colour it finds, then one red sphere; a selected one adds a cube.
class Drawer : public MonoBehaviour {
 public:
  float x = 0;
  bool throws = false;
  void OnDrawGizmos() override {
    Gizmos::DrawLine(Vector3(x, 0, 0), Vector3(x, 1, 0));
    Gizmos::set_color(Color::red());
    Gizmos::DrawWireSphere(Vector3(x, 0, 0), 2.0f);
    if (throws) throw std::runtime_error("gizmo failure");
  }
  void OnDrawGizmosSelected() override { Gizmos::DrawWireCube(Vector3(x, 0, 0), Vector3(1, 2, 3)); }
};

Ref<Drawer> MakeDrawer(float x) {
  auto d = GameObject::Create("Drawer" + std::to_string(static_cast<int>(x)))->AddComponent<Drawer>();
  d->x = x;
  return d;
}

TEST(Gizmos, APassRaisesTheMessagesOfEnabledBehavioursOnActiveObjects) {
  auto a = MakeDrawer(1);
  auto b = MakeDrawer(2);
  auto disabled = MakeDrawer(3);
  disabled->set_enabled(false);
  auto inactive = MakeDrawer(4);
  inactive->gameObject()->SetActive(false);
  a->throws = true;

  Player::Step();
  const auto caughtBefore = Player::exceptionsCaught();
  Gizmos::DrawScene({b->gameObject()});
  EXPECT_EQ(Player::exceptionsCaught(), caughtBefore + 1);  // a's failure is logged, b still draws

  const auto& r = Gizmos::Recorded();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].shape, GizmoShape::Line);
  EXPECT_EQ(r[0].from, Vector3(1, 0, 0));
  EXPECT_EQ(r[0].to, Vector3(1, 1, 0));
  EXPECT_EQ(r[0].color, Color::white());
  EXPECT_EQ(r[1].shape, GizmoShape::WireSphere);
  EXPECT_EQ(r[1].color, Color::red());
  EXPECT_FLOAT_EQ(r[1].radius, 2.0f);
  EXPECT_EQ(r[2].color, Color::white());  // reset before each message
  EXPECT_EQ(r[2].from, Vector3(2, 0, 0));
  EXPECT_EQ(r[4].shape, GizmoShape::WireCube);
  EXPECT_EQ(r[4].center, Vector3(2, 0, 0));
  EXPECT_EQ(r[4].size, Vector3(1, 2, 3));
  EXPECT_EQ(r[4].color, Color::white());
  EXPECT_EQ(r[4].frame, 1);
  EXPECT_EQ(Gizmos::color(), Color::white());

  // A new pass starts a new list; direct draws are recorded too.
  a->throws = false;
  Gizmos::DrawScene();
  EXPECT_EQ(Gizmos::Recorded().size(), 4u);
  Gizmos::set_color(Color::blue());
  Gizmos::DrawWireCube(Vector3::zero(), Vector3::one());
  EXPECT_EQ(Gizmos::Recorded().size(), 5u);
  EXPECT_EQ(Gizmos::Recorded().back().color, Color::blue());
  Gizmos::ClearRecorded();
  EXPECT_TRUE(Gizmos::Recorded().empty());
}

// Draws a cube under a matrix of its own, then a line under whatever matrix it finds.
class GizmoMatrixDrawer : public MonoBehaviour {
 public:
  void OnDrawGizmos() override {
    Gizmos::DrawLine(Vector3::zero(), Vector3::one());
    Gizmos::set_matrix(Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity(), Vector3(2, 2, 2)));
    Gizmos::DrawWireCube(Vector3::zero(), Vector3::one());
  }
};

TEST(Gizmos, EachShapeKeepsTheMatrixSetWhenItWasDrawnAndEachMessageStartsFromIdentity) {
  GameObject::Create("First")->AddComponent<GizmoMatrixDrawer>();
  GameObject::Create("Second")->AddComponent<GizmoMatrixDrawer>();
  Gizmos::DrawScene();

  const auto& r = Gizmos::Recorded();
  ASSERT_EQ(r.size(), 4u);
  const Matrix4x4 moved = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity(), Vector3(2, 2, 2));
  EXPECT_EQ(r[0].matrix, Matrix4x4::identity());
  EXPECT_EQ(r[1].matrix, moved);
  EXPECT_EQ(r[1].matrix.MultiplyPoint(r[1].center + r[1].size * 0.5f), Vector3(2, 3, 4));
  EXPECT_EQ(r[2].matrix, Matrix4x4::identity());  // the second behaviour starts from identity again
  EXPECT_EQ(r[3].matrix, moved);
  EXPECT_EQ(Gizmos::matrix(), Matrix4x4::identity());  // and the pass leaves identity behind

  Gizmos::set_matrix(moved);
  Gizmos::DrawWireSphere(Vector3::zero(), 1.0f);
  EXPECT_EQ(Gizmos::Recorded().back().matrix, moved);
}

}  // namespace
