/*
 * Checks transform arithmetic on small hierarchies: poses through a parent, sibling order and
 * paths, and moves in local and world space. The expected values are exact results worked out by
 * hand, compared with a small tolerance to allow for rounding in the rotations.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/engine/math/MathExpect.h"

using namespace engine;

using mathtest::ExpectNear;

TEST(Transform, WorldAndLocalThroughAHierarchy) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("C");
  auto pt = parent->transform();
  auto ct = child->transform();
  pt->set_position(Vector3(10, 0, 0));
  pt->set_rotation(Quaternion::Euler(0, 90, 0));
  pt->set_localScale(Vector3(2, 2, 2));
  ct->SetParent(pt, false);
  ct->set_localPosition(Vector3(0, 0, 1));
  // The yaw of 90 degrees turns local +z into world +x, and the scale doubles the offset: 10 + 2 *
  // 1 = 12.
  ExpectNear(ct->position(), Vector3(12, 0, 0));
  ExpectNear(ct->forward(), Vector3(1, 0, 0));
  ExpectNear(ct->lossyScale(), Vector3(2, 2, 2));
  ExpectNear(pt->InverseTransformPoint(ct->position()), Vector3(0, 0, 1));
  // A direction is rotated but not scaled, so its length stays 1, unlike the point below.
  ExpectNear(pt->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
  ExpectNear(pt->localToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, 1)), Vector3(12, 0, 0));

  // Keeping the world pose while changing parents.
  ct->SetParent(nullptr, true);
  ExpectNear(ct->position(), Vector3(12, 0, 0));
  // Without a parent the child must carry the scale of 2 itself. Going back under the parent
  // divides it out again: (12 - 10) / 2 = 1 along local z.
  ExpectNear(ct->localScale(), Vector3(2, 2, 2));
  ct->SetParent(pt, true);
  ExpectNear(ct->localPosition(), Vector3(0, 0, 1));
  EXPECT_TRUE(ct->IsChildOf(pt.get()));
  EXPECT_EQ(ct->root(), pt);
}

TEST(Transform, ChildrenSiblingsAndPaths) {
  auto root = GameObject::Create("Root");
  auto a = GameObject::Create("A");
  auto b = GameObject::Create("B");
  auto c = GameObject::Create("C");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(root->transform());
  c->transform()->SetParent(b->transform());
  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->Find("B/C"), c->transform());
  EXPECT_FALSE(root->transform()->Find("B/X"));
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  EXPECT_THROW(root->transform()->GetChild(5), std::out_of_range);
  // A cycle is refused.
  root->transform()->SetParent(c->transform());
  EXPECT_FALSE(root->transform()->parent());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "parent"));
  root->transform()->DetachChildren();
  EXPECT_EQ(root->transform()->childCount(), 0);
  // Detaching leaves Root, A and B as scene roots; C is still under B.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 3);
}

TEST(Transform, MovesAndRotations) {
  auto go = GameObject::Create("A");
  auto t = go->transform();
  t->Translate(Vector3(0, 0, 1));
  ExpectNear(t->position(), Vector3(0, 0, 1));
  t->Rotate(Vector3(0, 90, 0));
  t->Translate(Vector3(0, 0, 1));
  // Translate uses the object's own axes by default, so after the turn a step along z moves it
  // along world x.
  ExpectNear(t->position(), Vector3(1, 0, 1));
  t->Translate(Vector3(0, 0, 1), Space::World);
  ExpectNear(t->position(), Vector3(1, 0, 2));
  t->LookAt(Vector3(1, 0, 10));
  ExpectNear(t->forward(), Vector3(0, 0, 1));
  t->RotateAround(Vector3(0, 0, 2), Vector3::up(), 180);
  // The offset from the pivot is (1, 0, 0); half a turn makes it (-1, 0, 0), and the facing turns
  // with it.
  ExpectNear(t->position(), Vector3(-1, 0, 2));
  ExpectNear(t->forward(), Vector3(0, 0, -1));
  EXPECT_FLOAT_EQ(Quaternion::Euler(0, 90, 0).eulerAngles().y, 90.0f);
  t->set_eulerAngles(Vector3(0, 270, 0));
  EXPECT_FLOAT_EQ(t->eulerAngles().y, 270.0f);
}
