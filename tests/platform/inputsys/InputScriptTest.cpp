#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "InputFixture.h"
#include "support/RunnerProcess.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputScript.h"
#include "inputsys/InputScriptPlayer.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"

using namespace inputsys;
using engine::Vector2;
using inputtest::InputTest;

using InputScriptTest = InputTest;

TEST_F(InputScriptTest, ParsesLinesCommentsAndSortsByFrame) {
  const InputScript s = InputScript::Parse(
      "# a comment\n"
      "\n"
      "  12   <Keyboard>/space   0   # release\n"
      "10 <Keyboard>/space 1\r\n"
      "10 <Gamepad>/leftStick -0.5,+1\n"
      "11 /Gamepad1/buttonSouth 1",
      "demo.txt");
  ASSERT_EQ(s.presses().size(), 4u);
  EXPECT_EQ(s.presses()[0].frame, 10);
  EXPECT_EQ(s.presses()[0].path, "<Keyboard>/space");
  EXPECT_EQ(s.presses()[0].line, 4);
  EXPECT_EQ(s.presses()[1].value, Vector2(-0.5f, 1.0f));
  EXPECT_TRUE(s.presses()[1].isVector);
  EXPECT_EQ(s.presses()[2].frame, 11);
  EXPECT_EQ(s.presses()[3].frame, 12);
  EXPECT_FLOAT_EQ(s.presses()[3].value.x, 0.0f);
}

TEST_F(InputScriptTest, BadLinesNameSourceAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1 <Keyboard>/space", "s.txt:1: expected '<frame> <control path> <value>'"},
      {"x <Keyboard>/space 1", "s.txt:1: frame 'x' is not a whole number"},
      {"-1 <Keyboard>/space 1", "s.txt:1: frame '-1'"},
      {"99999999999999999999 <Keyboard>/space 1", "frame"},
      {"\n1 space 1", "s.txt:2: 'space' is not a device control path"},
      {"1 <Wheel>/left 1", "no device layout 'Wheel'"},
      {"1 <Keyboard>/spacebar 1", "a Keyboard has no control 'spacebar'"},
      {"1 <Keyboard> 1", "not a device control path"},
      {"1 <Gamepad>/leftStick 1", "takes two numbers"},
      {"1 <Keyboard>/space 1,0", "takes one number"},
      {"1 <Keyboard>/space nan", "is not a number"},
      {"1 <Keyboard>/space 1e999", "is not a number"},
      {"1 <Gamepad>/leftStick 1,", "is not two numbers"},
      {"1 <Keyboard>/space 1 2", "expected"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Parse(c.text, "s.txt");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(InputScript::Load("/nonexistent/input.txt"), std::runtime_error);
}

TEST_F(InputScriptTest, PlayerAppliesPressesAtTheFrameStartLatch) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
  jump.Enable();
  std::vector<int> performedAt;
  jump.performed += [&](const InputAction::CallbackContext&) { performedAt.push_back(engine::Time::frameCount()); };

  const int start = engine::Time::frameCount();
  InputScriptPlayer player(InputScript::Parse(std::to_string(start + 2) + " <Keyboard>/space 1\n" +
                                              std::to_string(start + 4) + " <Keyboard>/space 0\n" +
                                              std::to_string(start + 3) + " <Gamepad>/buttonNorth 1\n"));
  player.Start();
  std::vector<bool> pressedThisFrame;
  for (int i = 0; i < 5; ++i) {
    Frame();
    pressedThisFrame.push_back(kb->spaceKey().wasPressedThisFrame());
  }
  EXPECT_EQ(pressedThisFrame, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(performedAt, std::vector<int>{start + 2});
  EXPECT_FALSE(kb->spaceKey().isPressed());
  ASSERT_NE(Gamepad::current(), nullptr) << "a press on a missing layout adds the device";
  EXPECT_TRUE(Gamepad::current()->buttonNorth().isPressed());
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(player.failed(), 0u);
}

TEST_F(InputScriptTest, MissingNamedDeviceIsLoggedNotFatalAndStopDetaches) {
  InputScriptPlayer player(InputScript::Parse("0 /Gamepad7/buttonSouth 1\n1000000 <Keyboard>/a 1"));
  player.Start();
  Frame();
  EXPECT_EQ(player.failed(), 1u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no control /Gamepad7/buttonSouth"));
  player.Stop();
  EXPECT_FALSE(player.playing());
  player.ApplyUpTo(2000000);
  EXPECT_TRUE(player.finished());
}

using support::RunRunner;

TEST(InputScriptRunnerTest, RunnerPlaysAnInputScriptAndRefusesABadOne) {
  ASSERT_TRUE(support::RunnerBuilt());
  const std::filesystem::path dir = testing::TempDir();
  const std::filesystem::path good = dir / "orvane-input-good.txt";
  const std::filesystem::path bad = dir / "orvane-input-bad.txt";
  std::ofstream(good) << "# jump twice\n2 <Keyboard>/space 1\n3 <Keyboard>/space 0\n5 <Gamepad>/buttonSouth 1\n";
  std::ofstream(bad) << "2 <Keyboard>/space 1\n3 <Keyboard>/jump 1\n";
  const std::string data = (dir / "orvane-input-data").string();

  int status = -1;
  const std::string out = RunRunner("--frames 60 --data-dir " + data + " --input " + good.string(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input presses applied: 3 of 3"), std::string::npos) << out;
  // The bundled content loads cleanly: every asset type of the catalog is known to the runner.
  EXPECT_NE(out.find("errors logged: 0"), std::string::npos) << out;

  const std::string err = RunRunner("--frames 8 --data-dir " + data + " --input " + bad.string(), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find(":2: a Keyboard has no control 'jump'"), std::string::npos) << err;
}
