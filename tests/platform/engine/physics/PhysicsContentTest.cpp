#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/serialization/PrefabFile.h"

using namespace engine;
using namespace physicstest;

// Physics components and constraints load from prefab files through their serialized fields.
TEST(PhysicsContent, PrefabsCarryColliderBodyAndConstraintFields) {
  auto loaded = PrefabFile::Parse(R"({"root": {"id": 1, "name": "Crate", "layer": 8, "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0], "isTrigger": false}},
      {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "constraints": 112}},
      {"type": "ParentConstraint", "fields": {"constraintActive": true,
        "sources": [{"sourceTransform": {"ref": 2}, "weight": 1}], "translationOffsets": []}}],
    "children": [{"id": 2, "name": "Handle", "transform": {"localPosition": [0, 5, 0]},
      "components": [{"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0]], "triangles": [0, 7, 9]}}]}]}})",
                                  "crate.prefab.json");
  ASSERT_TRUE(loaded.prefab);
  EXPECT_TRUE(loaded.report.ok()) << (loaded.report.errors.empty() ? "" : loaded.report.errors[0]);
  auto crate = Object::Instantiate(Ref<GameObject>(loaded.prefab.get()));
  auto box = crate->GetComponent<BoxCollider>();
  auto rb = crate->GetComponent<Rigidbody>();
  ASSERT_TRUE(box && rb);
  EXPECT_TRUE(box->size() == Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(box->attachedRigidbody(), rb);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), hit, 20.0f, 1 << 8));
  EXPECT_NEAR(hit.point().y, 2.0f, 1e-3f);  // the box's top, raised by its center
  EXPECT_EQ(hit.rigidbody(), rb.get());
  // The clone's constraint follows the clone's child; a mesh with bad indices just has no triangles.
  auto pc = crate->GetComponent<ParentConstraint>();
  EXPECT_TRUE(pc->constraintActive());
  EXPECT_EQ(pc->GetSource(0).sourceTransform()->gameObject()->name(), "Handle");
  EXPECT_EQ(pc->GetSource(0).sourceTransform()->gameObject()->transformPtr()->parentPtr(), crate->transformPtr());
  EXPECT_TRUE(pc->GetTranslationOffset(0) == Vector3::zero());
}
