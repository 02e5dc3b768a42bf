#include <gtest/gtest.h>

#include <array>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace physics2d_test {

Ref<BoxCollider2D> Box2D(const std::string& name, const Vector3& pos, const Vector2& size, int layer = 0) {
  auto go = GameObject::Create(name);
  go->set_layer(layer);
  go->transform()->set_position(pos);
  auto box = go->AddComponent<BoxCollider2D>();
  box->set_size(size);
  return box;
}


TEST(Physics2DQueries, ARayMeetsEachColliderInItsPlaneNearestFirst) {
  auto far = Box2D("Far", {0, 0, 8}, {3, 2});
  auto near = Box2D("Near", {0.5f, 0, 3}, {2, 2});
  Box2D("Aside", {5, 0, 4}, {2, 2});
  std::array<RaycastHit2D, 4> hits;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits), 2);
  EXPECT_EQ(hits[0].collider(), near.get());
  EXPECT_EQ(hits[0].transform(), near->transformPtr());
  EXPECT_FLOAT_EQ(hits[0].distance(), 3.0f);
  EXPECT_TRUE(hits[0].point() == Vector2(0, 0));
  EXPECT_EQ(hits[1].collider(), far.get());
  EXPECT_FLOAT_EQ(hits[1].distance(), 8.0f);

  // A slanted ray crosses each plane at its own point.
  ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 0, 0}, {1, 0, 8}), hits), 2);
  EXPECT_NEAR(hits[0].point().x, 0.375f, 1e-5f);
  EXPECT_NEAR(hits[1].point().x, 1.0f, 1e-5f);
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 0, 0}, {1, 0, 4}), hits), 1) << "beside the far box";
}

TEST(Physics2DQueries, LengthLayersBufferEnablingAndShapeLimitTheHits) {
  auto near = Box2D("Near", {0, 0, 3}, {2, 2}, 8);
  auto far = Box2D("Far", {0, 0, 8}, {2, 2});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  std::array<RaycastHit2D, 4> hits;
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits, 5.0f), 1);
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits, Mathf::Infinity, ~(1 << 8)), 1);
  EXPECT_EQ(hits[0].collider(), far.get());
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, std::span<RaycastHit2D>(hits.data(), 1)), 1);
  EXPECT_EQ(hits[0].collider(), near.get());
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 0, 10}, {0, 0, 1}), hits), 0) << "behind the origin";
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 0, 3}, {1, 0, 0}), hits), 0) << "parallel";

  near->set_enabled(false);
  far->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits), 0);
  near->set_enabled(true);
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits), 1);

  // Offset, scale and a turn about z move the rectangle in its plane.
  near->set_offset({3, 0});
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(ray, hits), 0);
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({3, 0.9f, 0}, {0, 0, 1}), hits), 1);
  near->transform()->set_localScale({1, 0.5f, 1});
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({3, 0.9f, 0}, {0, 0, 1}), hits), 0);
  near->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 3, 0}, {0, 0, 1}), hits), 1);
  Object::DestroyImmediate(near->gameObject().get());
  EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(Ray({0, 3, 0}, {0, 0, 1}), hits), 0);
}

}  // namespace physics2d_test
