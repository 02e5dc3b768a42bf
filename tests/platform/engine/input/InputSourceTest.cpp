// The classic input functions read whatever source is registered, and nothing without one.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/Engine.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The two key sets stand for this frame and the previous one, so a test makes a press or a release
// by changing them, without running frames.
struct FakeSource final : engine::IInputSource {
  std::set<KeyCode> held, heldBefore;
  engine::Vector2 mouse{}, stick{};
  int attached = 0;
  void Attach() override { ++attached; }
  bool KeyHeld(KeyCode code, bool previousFrame) override { return (previousFrame ? heldBefore : held).contains(code); }
  bool AnyKeyHeld() override { return !held.empty(); }
  // Compares only the sizes, so a key swapped for another in the same frame does not count as a
  // press.
  bool AnyKeyPressedThisFrame() override { return held.size() > heldBefore.size(); }
  engine::Vector2 MousePosition() override { return mouse; }
  engine::Vector2 MouseDelta() override { return {}; }
  engine::Vector2 MouseScroll() override { return {}; }
  engine::Vector2 LeftStick() override { return stick; }
  int TouchCount() override { return 1; }
  std::optional<engine::Touch> GetTouch(int index) override {
    // Only index 0 exists. Its finger id is 4, so a caller that confuses the index with the id is
    // caught.
    if (index != 0) return std::nullopt;
    engine::Touch t;
    t.fingerId = 4;
    return t;
  }
  engine::Vector3 Acceleration() override { return {0, -1, 0}; }
};

class InputSourceTest : public ::testing::Test {
 protected:
  // The source is global and held by raw pointer, while a test's fake lives on its stack. TearDown
  // puts the old one back even when an ASSERT ends the test early.
  void SetUp() override { kept_ = Input::source(); }
  void TearDown() override { Input::SetSource(kept_); }
  engine::IInputSource* kept_ = nullptr;
};

TEST_F(InputSourceTest, KeysAxesAndDevicesComeFromTheRegisteredSource) {
  FakeSource fake;
  Input::GetKey(KeyCode::A);  // the axes ease from now on: a source set later latches at once
  Input::SetSource(&fake);
  EXPECT_EQ(fake.attached, 1);
  fake.held = {KeyCode::Space, KeyCode::D};
  // Space is in held but not in heldBefore, which makes it a press in this frame; D drives the
  // Horizontal axis to 1.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // With both sets equal the key is still held but no longer newly pressed.
  fake.heldBefore = fake.held;
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey("space"));
  fake.held.clear();
  fake.stick = {-0.5f, 0.25f};
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);  // the larger of keys and stick
  // heldBefore still contains Space while held is now empty, which reads as a release.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  fake.mouse = {12, 34};
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(12, 34, 0));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_EQ(Input::acceleration(), engine::Vector3(0, -1, 0));

  // Without a source, keys and axes read as idle and there are no touches, so even index 0 throws.
  Input::SetSource(nullptr);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

}  // namespace
