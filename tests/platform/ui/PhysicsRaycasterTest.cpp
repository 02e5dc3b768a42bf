/*
 * Sends a pointer position through the event system to a raycaster on a camera and checks which
 * colliders come back, in which order and with what data. Two boxes stand in line in front of the
 * camera. The test then narrows the result step by step with the raycaster's mask, the camera's
 * mask and the pointer position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "ui/EventSystem.h"
#include "ui/PhysicsRaycaster.h"

using namespace engine;

TEST(PhysicsRaycaster, GivesTheCollidersUnderThePointerNearestFirstWithWhereTheyWereHit) {
  Screen::SetResolution(1920, 1080, false);
  auto camGo = GameObject::Create("Camera");
  auto cam = camGo->AddComponent<Camera>();
  auto raycaster = camGo->AddComponent<ui::PhysicsRaycaster>();
  auto events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  // The far box is made first, so nearest first cannot come from creation order.
  auto far = GameObject::Create("Far");
  far->transform()->set_position({0, 0, 20});
  far->AddComponent<BoxCollider>();
  auto near = GameObject::Create("Near");
  near->transform()->set_position({0, 0, 10});
  near->set_layer(3);
  near->AddComponent<BoxCollider>();

  ui::PointerEventData data(events.get());
  // The middle of the 1920 x 1080 screen, so the ray runs straight along z through both boxes.
  data.position = {960, 540};
  std::vector<ui::RaycastResult> results;
  events->RaycastAll(data, results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].gameObject, near);
  EXPECT_EQ(results[0].module.get(), raycaster.get());
  // The box is one unit deep around z = 10, so its front face is at 10 - 0.5 = 9.5.
  EXPECT_NEAR(results[0].worldPosition.z, 9.5f, 1e-3f);
  EXPECT_LT(results[0].distance, results[1].distance);
  EXPECT_EQ(results[1].gameObject, far);
  EXPECT_EQ(raycaster->eventCamera(), cam);

  // Every layer but 3, the near box's layer.
  raycaster->set_eventMask(~(1 << 3));
  events->RaycastAll(data, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].gameObject, far);
  // The raycaster's own mask still lets the far box through, so a layer has to be in both masks.
  cam->set_cullingMask(0);
  events->RaycastAll(data, results);
  EXPECT_TRUE(results.empty());
  // All layers again, so that the last empty result is due to the position alone.
  cam->set_cullingMask(-1);
  data.position = {-5, 540};
  events->RaycastAll(data, results);
  EXPECT_TRUE(results.empty()) << "outside the camera's rectangle";
}
