// The mouse messages reach the object of the collider under the mouse, once enabled.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SendMouseEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Mouse.h"

using namespace engine;

namespace send_mouse_events_test {

class MouseLog : public MonoBehaviour {
 public:
  std::vector<std::string> calls;
  // Notes the name of a message and then passes it on, so normal delivery still takes place.
  bool ReceiveMessage(std::string_view method, const std::any& arg) override {
    calls.emplace_back(method);
    return MonoBehaviour::ReceiveMessage(method, arg);
  }
};

Ref<MouseLog> Box(const std::string& name, float x) {
  auto go = GameObject::Create(name);
  // Ten units along +z, in front of the camera, which is left at its default pose.
  go->transform()->set_position({x, 0, 10});
  go->AddComponent<BoxCollider>();
  return go->AddComponent<MouseLog>();
}

}  // namespace send_mouse_events_test

TEST(SendMouseEvents, EnterDownAndExitFollowTheColliderUnderTheMouse) {
  using send_mouse_events_test::Box;
  // The size is fixed so that (960, 540) is the middle of the screen, where the Centre box is.
  Screen::SetResolution(1920, 1080, false);
  inputsys::InputSystem::Reset();
  Input::GetKey(KeyCode::A);
  auto* mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
  auto cam = GameObject::Create("Camera");
  cam->set_tag("MainCamera");
  cam->AddComponent<Camera>();
  auto left = Box("Left", -2.0f);
  auto centre = Box("Centre", 0.0f);
  // Asking the camera for the screen point spares the test from relying on its field of view.
  const Vector3 leftScreen = Camera::main()->WorldToScreenPoint({-2, 0, 10});

  mouse->position().QueueValue({960, 540});
  Player::Step();
  EXPECT_TRUE(centre->calls.empty()) << "nothing before it is enabled";
  SendMouseEvents::Enable();
  // Enabling twice must have the effect of enabling once: the next frame brings a single
  // OnMouseEnter.
  SendMouseEvents::Enable();
  EXPECT_TRUE(SendMouseEvents::enabled());
  Player::Step();
  EXPECT_EQ(centre->calls, std::vector<std::string>{"OnMouseEnter"});

  mouse->leftButton().Press();
  Player::Step();
  EXPECT_EQ(centre->calls, (std::vector<std::string>{"OnMouseEnter", "OnMouseDown"}));
  mouse->position().QueueValue({leftScreen.x, leftScreen.y});
  // The button is still down while the mouse moves from one box to the other. Left therefore gets
  // the enter message but no OnMouseDown, which needs a new press.
  Player::Step();
  EXPECT_EQ(centre->calls.back(), "OnMouseExit");
  EXPECT_EQ(left->calls, std::vector<std::string>{"OnMouseEnter"}) << "held, not pressed again";

  // A point near the screen's corner, with neither box under it, so Left gets its exit and nothing
  // is entered.
  mouse->position().QueueValue({10, 10});
  Player::Step();
  EXPECT_EQ(left->calls.back(), "OnMouseExit");
  // Clears the added mouse and its held button so that they do not reach later tests.
  inputsys::InputSystem::Reset();
}
