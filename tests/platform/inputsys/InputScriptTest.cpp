/*
 * Exercises the text format for scripted input and the player that replays it on the devices.
 * Parsing turns text into presses sorted by frame, plus repeat blocks; a player takes the parsed
 * script and applies its presses while the fixture's Frame() advances the engine. Frame numbers in
 * a script are absolute, so the timing tests build their text from the current
 * engine::Time::frameCount(). The closing test starts the runner as a separate process and judges
 * it by exit status and printed text.
 */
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
  // The text deliberately mixes leading blanks, a trailing comment, a CRLF ending, a value with a
  // plus sign and a last line without a newline; none of them may disturb the parsed values.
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
  // The message is a fragment looked for inside the exception text, so a case may pin the whole
  // "s.txt:1:" prefix or just the telling words.
  struct Case {
    const char* text;
    const char* message;
  };
  // Several cases sit right on a limit. A block from frame 5 by frame 5 fails because equal is not
  // after, and with period 10 the offsets run from 0 to 9, so +10 fails. A leading newline moves
  // the reported line to 2, while an unclosed block is reported at the line that opened it.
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
      {"1 repeat 10 until battle won\nend", "s.txt:1: expected '<frame> repeat <period> until <condition> by <frame>'"},
      {"5 repeat 10 until battle won by 5\nend", "the last frame must come after the first"},
      {"1 repeat 0 until x by 9\nend", "the period must be at least 1 frame"},
      {"1 repeat 10 until x by 90\n+10 <Keyboard>/space 1\nend", "s.txt:2: the offset must be less than the block's period"},
      {"1 repeat 10 until x by 90\n3 <Keyboard>/space 1\nend", "s.txt:2: a line in a repeat block starts with '+<offset>'"},
      {"+3 <Keyboard>/space 1", "a '+<offset>' line outside a repeat block"},
      {"1 repeat 10 until x by 90\n2 repeat 10 until y by 90\nend\nend", "s.txt:2: a repeat block inside another"},
      {"1 repeat 10 until x by 90\n+0 <Keyboard>/space 1", "s.txt:1: the repeat block has no 'end'"},
      {"end", "'end' without a repeat block"},
  };
  for (const Case& c : cases) {
    try {
      InputScript::Parse(c.text, "s.txt");
      // Reached when Parse returns normally, so a bad line that is accepted fails the test by name
      // and the loop goes on to the next case.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A file that cannot be opened gives a runtime_error, unlike the invalid_argument for bad text,
  // so callers can tell the two apart.
  EXPECT_THROW(InputScript::Load("/nonexistent/input.txt"), std::runtime_error);
}

TEST_F(InputScriptTest, PlayerAppliesPressesAtTheFrameStartLatch) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
  jump.Enable();
  std::vector<int> performedAt;
  jump.performed += [&](const InputAction::CallbackContext&) { performedAt.push_back(engine::Time::frameCount()); };

  const int start = engine::Time::frameCount();
  // The line for start + 3 stands last in the text on purpose: the player must go by frame, not by
  // text order.
  InputScriptPlayer player(InputScript::Parse(std::to_string(start + 2) + " <Keyboard>/space 1\n" +
                                              std::to_string(start + 4) + " <Keyboard>/space 0\n" +
                                              std::to_string(start + 3) + " <Gamepad>/buttonNorth 1\n"));
  player.Start();
  std::vector<bool> pressedThisFrame;
  for (int i = 0; i < 5; ++i) {
    Frame();
    pressedThisFrame.push_back(kb->spaceKey().wasPressedThisFrame());
  }
  // The five Frame() calls run frames start + 1 to start + 5, so index 1 is start + 2, the frame
  // the script names. The key stays held at start + 3, but that is no new press.
  EXPECT_EQ(pressedThisFrame, (std::vector<bool>{false, true, false, false, false}));
  // The action fires in the same frame as the key's own press, so a scripted press reaches actions
  // without a frame of delay.
  EXPECT_EQ(performedAt, std::vector<int>{start + 2});
  EXPECT_FALSE(kb->spaceKey().isPressed());
  ASSERT_NE(Gamepad::current(), nullptr) << "a press on a missing layout adds the device";
  EXPECT_TRUE(Gamepad::current()->buttonNorth().isPressed());
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(player.failed(), 0u);
}

TEST_F(InputScriptTest, MissingNamedDeviceIsLoggedNotFatalAndStopDetaches) {
  // The first path names one particular device instead of a layout, so no gamepad is added for it
  // and the press counts as failed. The second press lies far ahead and keeps the script
  // unfinished until Stop().
  InputScriptPlayer player(InputScript::Parse("0 /Gamepad7/buttonSouth 1\n1000000 <Keyboard>/a 1"));
  player.Start();
  Frame();
  EXPECT_EQ(player.failed(), 1u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no control /Gamepad7/buttonSouth"));
  player.Stop();
  EXPECT_FALSE(player.playing());
  // Called by hand with a frame beyond the last press at 1000000, so nothing is left pending and
  // the script counts as finished although it is no longer playing.
  player.ApplyUpTo(2000000);
  EXPECT_TRUE(player.finished());
}

// A repeat block plays its rounds every period frames until its condition holds; the lines after it
// then play as much earlier as the block ended before its last frame. Without the condition it runs
// to its last frame and says so, and the lines after it keep their frames.
TEST_F(InputScriptTest, RepeatBlockPlaysRoundsUntilItsConditionAndMovesTheLinesAfterIt) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  // Both passes share one keyboard and the running frame counter, which is why the start frame is
  // read again in each pass and the observed frames are stored relative to it.
  for (const bool opens : {true, false}) {
    const int64_t s = engine::Time::frameCount();
    const auto at = [s](int64_t f) { return std::to_string(s + f); };
    const InputScript script = InputScript::Parse(
        at(4) + " repeat 5 until the door opens by " + at(100) + "\n+0 <Keyboard>/space 1\n+1 <Keyboard>/space 0\nend\n" +
        at(110) + " <Keyboard>/b 1\n" + at(111) + " <Keyboard>/b 0\n");
    ASSERT_EQ(script.repeats().size(), 1u);
    EXPECT_EQ(script.repeats()[0].condition, "the door opens");
    // Matches the four press lines, two inside the block and two after it; the lines that open and
    // close the block add nothing.
    EXPECT_EQ(script.lineCount(), 4u);
    // Before playing, the last frame is the latest one possible, as if the block ran its full
    // length.
    EXPECT_EQ(script.lastFrame(), s + 111);

    InputScriptPlayer player(script);
    int64_t openedAt = -1;
    // The player hands over the condition's text and the block's first frame. While openedAt is
    // still -1 the comparison is false, so the block goes on; it turns true once the door has
    // opened at or after that first frame.
    player.SetCondition([&](const std::string& condition, int64_t since) {
      EXPECT_EQ(condition, "the door opens");
      EXPECT_EQ(since, s + 4);
      return openedAt >= since;
    });
    player.Start();
    std::vector<int64_t> spaceAt, bAt;
    // 130 frames outlast the script's last line at 111, so the late case can finish too.
    for (int i = 0; i < 130; ++i) {
      Frame();
      const int64_t f = engine::Time::frameCount();
      if (kb->spaceKey().wasPressedThisFrame()) spaceAt.push_back(f - s);
      if ((*kb)[Key::B].wasPressedThisFrame()) bAt.push_back(f - s);
      // The door opens in the frame of the third round.
      if (opens && spaceAt.size() == 3 && openedAt < 0) openedAt = f;
    }
    player.Stop();
    EXPECT_TRUE(player.finished());
    if (opens) {
      // Seen at the start of the next frame (15): the block ends 85 frames before its last frame.
      EXPECT_EQ(spaceAt, (std::vector<int64_t>{4, 9, 14}));
      EXPECT_EQ(bAt, std::vector<int64_t>{110 - 85});
    } else {
      std::vector<int64_t> rounds;
      // Without the condition the rounds start at 4, 9, 14 and so on up to 99, which makes 20
      // rounds before the last frame 100.
      for (int64_t f = 4; f < 100; f += 5) rounds.push_back(f);
      EXPECT_EQ(spaceAt, rounds);
      EXPECT_EQ(bAt, std::vector<int64_t>{110});
      EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "'the door opens' did not come about by frame"));
    }
  }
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

  // Starts at -1 so that a status never filled in by RunRunner cannot pass for success.
  int status = -1;
  // 60 frames leave ample room for the presses at frames 2, 3 and 5, so the report must say 3 of
  // 3.
  const std::string out = RunRunner("--frames 60 --data-dir " + data + " --input " + good.string(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input presses applied: 3 of 3"), std::string::npos) << out;
  // The bundled content loads cleanly: every asset type of the catalog is known to the runner.
  EXPECT_NE(out.find("errors logged: 0"), std::string::npos) << out;

  const std::string err = RunRunner("--frames 8 --data-dir " + data + " --input " + bad.string(), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find(":2: a Keyboard has no control 'jump'"), std::string::npos) << err;
}
