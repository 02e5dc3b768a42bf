/*
 * Checks that constraints move their object to follow weighted sources once per frame, and only
 * while active. The parent constraint places its object by an offset in the source's own space;
 * the position constraint takes a weighted mean of its sources. Results show after a Player::Step,
 * and axes left out keep the value they had, so each expectation builds on the position left by
 * the step before.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/PositionConstraint.h"

using namespace engine;

namespace {
Ref<Transform> At(const char* name, const Vector3& p, const Quaternion& q = Quaternion::identity()) {
  auto go = GameObject::Create(name);
  go->transform()->SetPositionAndRotation(p, q);
  return go->transform();
}
}  // namespace

TEST(Constraints, ParentConstraintFollowsItsSourceEachFrame) {
  auto bone = At("Bone", Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
  auto fx = GameObject::Create("Effect");
  auto pc = fx->AddComponent<ParentConstraint>();
  pc->AddSource(ConstraintSource(bone, 1.0f));
  pc->SetTranslationOffset(0, Vector3(0, 0, 1));  // one unit ahead of the bone
  pc->SetRotationOffset(0, Vector3(0, 0, 0));
  Player::Step();
  EXPECT_TRUE(fx->transform()->position() == Vector3::zero());  // not active yet
  pc->set_constraintActive(true);
  Player::Step();
  // The offset (0, 0, 1) is turned with the bone: 90 degrees about y makes it (1, 0, 0), added to
  // (1, 2, 3).
  EXPECT_TRUE(fx->transform()->position() == Vector3(2, 2, 3));
  EXPECT_NEAR(fx->transform()->eulerAngles().y, 90.0f, 1e-3f);
  bone->set_position(Vector3(0, 0, 0));
  Player::Step();
  EXPECT_TRUE(fx->transform()->position() == Vector3(1, 0, 0));
  // Only the chosen axes follow; without weighted sources the rest pose holds.
  pc->set_translationAxis(Axis::Y);
  pc->SetSource(0, ConstraintSource(bone, 1.0f));
  bone->set_position(Vector3(5, 5, 5));
  Player::Step();
  // Only y follows the bone's 5; x and z stay at 1 and 0 from the step before.
  EXPECT_TRUE(fx->transform()->position() == Vector3(1, 5, 0));
  pc->set_translationAxis(Axis::X | Axis::Y | Axis::Z);
  pc->set_translationAtRest(Vector3(0, -1, 0));
  // Removing the source also removes its offsets, so index 0 is then out of range for both calls
  // below.
  pc->RemoveSource(0);
  Player::Step();
  EXPECT_TRUE(fx->transform()->position() == Vector3(0, -1, 0));
  EXPECT_THROW(pc->SetSource(0, ConstraintSource()), std::out_of_range);
  EXPECT_THROW(pc->GetTranslationOffset(0), std::out_of_range);
}

TEST(Constraints, PositionConstraintBlendsSourcesByWeight) {
  auto a = At("A", Vector3(0, 0, 0));
  auto b = At("B", Vector3(4, 0, 8));
  auto go = GameObject::Create("Rider");
  go->transform()->set_position(Vector3(0, 10, 0));
  auto c = go->AddComponent<PositionConstraint>();
  c->SetSources({ConstraintSource(a, 1.0f), ConstraintSource(b, 3.0f)});
  c->set_translationOffset(Vector3(0, 1, 0));
  c->set_translationAxis(Axis::X | Axis::Z);
  c->set_constraintActive(true);
  Player::Step();
  // Weights 1 and 3 give x = 4 * 3 / 4 = 3 and z = 8 * 3 / 4 = 6. The offset's y of 1 has no
  // effect because y is not among the chosen axes.
  EXPECT_TRUE(go->transform()->position() == Vector3(3, 10, 6));
  c->set_weight(0.5f);
  // The constraint's weight blends from the object's present position, so it is put back to zero
  // to make half way (1.5, 0, 3).
  go->transform()->set_position(Vector3::zero());
  Player::Step();
  EXPECT_TRUE(go->transform()->position() == Vector3(1.5f, 0, 3));
  // A destroyed source drops out of the blend.
  Object::DestroyImmediate(b->gameObject().get());
  c->set_weight(1.0f);
  Player::Step();
  EXPECT_TRUE(go->transform()->position() == Vector3(0, 0, 0));
  // The destroyed source keeps its slot, so the indices of the others do not shift; it just adds
  // no weight.
  EXPECT_EQ(c->sourceCount(), 2);
}
