// The choice and sprite-panel commands against a recording message window: the option's text,
// condition, label, flag lists and backlog request, and the sprite steps they wait on.
#include "src/event/commands/JournalServices.h"

#include "event/player/EventScriptPlayer.h"
#include "support/GameStateFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>

namespace orvane {
namespace choice_commands_test {

using recording_services::Journal;
using recording_services::RecordingContext;
using Names = std::vector<std::optional<std::string>>;

TEST(ChoiceCommandsTest, AnOptionGetsItsResolvedTextLabelConditionAndRequest) {
    struct Case {
        std::vector<std::string> args;
        std::string text;
        std::optional<std::string> key;
    };
    // The text resolver knows only "greeting". The first option therefore shows "Good day", the
    // second falls back to its own text but keeps the key "unknown", and the third has no key at
    // all.
    const Case cases[] = {
        {{"Hello", "yes", "count > 1", "greeting"}, "Good day", "greeting"},
        {{"Hello", "yes", "", "unknown"}, "Hello", "unknown"},
        {{"Hello", "yes"}, "Hello", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new context per case starts with an empty window, so the option under test is at index
        // 0.
        RecordingContext services;
        auto command = services.Run("AddChoice", c.args);
        ASSERT_TRUE(command);
        EXPECT_FALSE(command->IsRunning()) << "no step";
        ASSERT_EQ(services.window->Choices.size(), 1u);
        const auto& choice = services.window->Choices[0];
        EXPECT_EQ(choice.Tag, 0);
        EXPECT_EQ(choice.Text, c.text);
        EXPECT_EQ(choice.Label, "yes");
        // The third case has two arguments, so its condition is expected to be empty instead of
        // being read past the end.
        EXPECT_EQ(choice.Condition, c.args.size() > 2 ? c.args[2] : "");
        EXPECT_TRUE(choice.Request.IsValid);
        EXPECT_EQ(choice.Request.ScriptName, "Script");
        EXPECT_EQ(choice.Request.MessageText, c.text);
        EXPECT_EQ(choice.Request.MessageKey, c.key) << "a missing key is recorded as none";
        EXPECT_FALSE(choice.Request.SpeakerText);
        EXPECT_FALSE(choice.Request.SpeakerKey);
        EXPECT_FALSE(choice.Request.Highlight);
        BacklogRequest entry;
        EXPECT_FALSE(command->TryGetBacklogEntry(entry)) << "the backlog hears of it once it is picked";
    }
}

TEST(ChoiceCommandsTest, MarkModesReadTheFlagListsAndPickTheTaggedOperation) {
    struct Case {
        std::vector<std::string> args;
        int tag;
        IEventMessageService::ChoiceFlagList required, excluded;
    };
    // Arguments 0 to 3 are text, label, condition and key. The mode follows at 4, the required
    // count at 5, then that many names, then the excluded count and its names.
    const std::vector<std::string> base = {"Hello", "yes", "", ""};
    const auto line = [&](std::vector<std::string> tail) {
        std::vector<std::string> args = base;
        args.insert(args.end(), tail.begin(), tail.end());
        return args;
    };
    // In the first case the count "2" takes "a" and "b" from positions 6 and 7, so the excluded
    // count is read at 8 and "c" at 9. A required count that is off by one would shift everything
    // behind it.
    const Case cases[] = {
        {line({"1", "2", "a", "b", "1", "c"}), 1, Names{"a", "b"}, Names{"c"}},
        {line({"Mark2", "1", "a", "0"}), 2, Names{"a"}, Names{}},
        // A count of 0 reads the excluded count at position 6; both lists empty.
        {line({"1", "0", "1", "c"}), 1, Names{}, Names{"c"}},
        {line({"1"}), 1, Names{}, Names{}},
        // Counts beyond the line give absent names at the end.
        {line({"1", "1", "a", "3", "c"}), 1, Names{"a"}, Names{"c", std::nullopt, std::nullopt}},
        // A negative count reads as none.
        {line({"2", "-4", "2", "c", "d"}), 2, Names{}, Names{"c", "d"}},
        // Any other mode adds a plain option; the lists are still read.
        {line({"7", "1", "a", "0"}), 0, std::nullopt, std::nullopt},
        {line({"0", "1", "a", "0"}), 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each tail begins with a mode, so argument 4 exists and can label the failures below.
        RecordingContext services;
        services.Run("AddChoice", c.args);
        ASSERT_EQ(services.window->Choices.size(), 1u) << c.args[4];
        const auto& choice = services.window->Choices[0];
        EXPECT_EQ(choice.Tag, c.tag) << c.args[4];
        EXPECT_EQ(choice.Required, c.required) << c.args[4];
        EXPECT_EQ(choice.Excluded, c.excluded) << c.args[4];
        EXPECT_EQ(choice.Label, "yes");
    }
}

TEST(ChoiceCommandsTest, AHugeFlagCountStaysWithinTheLine) {
    RecordingContext services;
    // The count is the largest 32-bit integer while a single name follows. The list may hold no
    // more entries than the line has arguments, which is seven.
    services.Run("AddChoice", {"Hello", "yes", "", "", "1", "2147483647", "a"});
    ASSERT_EQ(services.window->Choices.size(), 1u);
    // Mode 1 always hands over a list, so the optional can be dereferenced here.
    const auto& required = *services.window->Choices[0].Required;
    EXPECT_LE(required.size(), 7u);
    EXPECT_EQ(required[0], "a");
    EXPECT_FALSE(required.back());
    // The required count has used up the line, which leaves an empty excluded list, not an absent
    // one.
    EXPECT_EQ(services.window->Choices[0].Excluded, Names{});
}

TEST(ChoiceCommandsTest, TheLabelQueryAsksTheCurrentScript) {
    // EventScriptPlayer::Instance is shared, so the game state is reset before the player is taken
    // from it.
    gstest::ResetGameState();
    RecordingContext services;
    auto player = EventScriptPlayer::Instance();
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->Lines = {ScriptLine("yes", "EmptyCommandA", {})};
    player->Play(script, true);
    // Clearing after Play keeps messages from the start of the script out of the count; what
    // remains comes from the two label queries.
    engine::Debug::ClearCaptured();
    EXPECT_TRUE(services.Make("AddChoice", {"Hello", "yes"})->AuxFlag());
    EXPECT_FALSE(services.Make("AddChoice", {"Hello", "no"})->AuxFlag());
    EXPECT_EQ(engine::Debug::Captured().size(), 1u) << "a warning for the missing label";
}

TEST(ChoiceCommandsTest, TheSpriteCommandsWaitForTheirStepsAndAnAdvanceEndsThem) {
    RecordingContext services;
    auto fade = services.Run("ShowPanelSprite", {"Moon", "0.5", "0", "1"});
    // Without arguments the key is empty and the numbers are 0. The empty key still gets its
    // separator, hence the two blanks in the expected journal line.
    auto defaults = services.Run("ShowPanelSprite", {});
    auto clear = services.Run("ClearPanelSprites", {});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"AnimateSprite Moon 0.5 0 1", "AnimateSprite  0 0 0", "ClearSprites"}));
    EXPECT_TRUE(fade->IsRunning());
    EXPECT_TRUE(clear->IsRunning());
    // The recorded step does not finish by itself, so a command that has stopped running must have
    // passed the advance on to it. Only the fade is advanced.
    fade->Advance(false);
    EXPECT_FALSE(fade->IsRunning()) << "a confirm press reaches the sprite step";
}

}  // namespace choice_commands_test
}  // namespace orvane
