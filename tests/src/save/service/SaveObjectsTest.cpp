/*
 * Tests the game save and system save objects through their whole life: creation with defaults,
 * loading from bytes, editing and serializing. A loaded object keeps the version it was stored
 * with until Serialize raises it to 8 and rewrites its buffer. Loads are checked by packing a
 * fixture form to bytes and reading it back, and captured log counts show whether a version
 * difference was noticed. The system save defaults come from replaceable queries, so desktop and
 * handheld can both be simulated.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "save/GameSaveData.h"
#include "save/SystemSaveData.h"
#include "save/SystemSaveDefaults.h"
#include "src/save/format/SaveFixtures.h"
#include "src/save/service/SaveServiceFixture.h"

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;

// Sends a form through real bytes, so the tests exercise the same reader as a stored save. The
// result is null when the bytes cannot be read.
std::shared_ptr<GameSaveData> Reloaded(const SaveDataBufferT& form, int slot = 1) {
  const auto bytes = testing::PackToBytes(form);
  return GameSaveData::FromBytes(slot, bytes);
}

TEST(GameSaveData, NewGameSaveHasEveryListAndMemberTable) {
  GameSaveData save(3);
  EXPECT_EQ(save.Slot(), 3);
  EXPECT_EQ(save.DataVersion(), 8);
  EXPECT_EQ(save.FormatVersion, 8);
  // A new save has no buffer; the loaded saves in the tests below have one from the start.
  EXPECT_EQ(save.Buffer(), nullptr);
  EXPECT_FALSE(save.IsProgressAbove8());
  for (const auto* list : {&save.IntList30, &save.CollectionListA, &save.CollectionListD, &save.BodyIdListA,
                           &save.IntList47, &save.IntList53, &save.BodyIdListB, &save.ItemListA, &save.ItemListB}) {
    ASSERT_TRUE(list->has_value());
    EXPECT_TRUE((*list)->empty());
  }
  EXPECT_TRUE(save.TextTableAEntries && save.FlagCounters && save.SecondaryFlagCounters && save.CharaStatuses &&
              save.FlagStringSetA && save.FlagStringSetB && save.FlagIdSet && save.BodyTagIds &&
              save.PersistentEventCharacters && save.Affections && save.BrokenMapObjectList &&
              save.CharacterFoods && save.CharaKillCounts && save.TextTableBEntries && save.TextTableCEntries);
  ASSERT_TRUE(save.LastMap && save.CurrentPlayRecord && save.FoodEffect && save.RevExpRecord && save.Rollback);
  // The rollback object exists but its lists are null, in contrast to a loaded save whose rollback
  // was absent, which gets empty lists.
  EXPECT_EQ(*save.Rollback, RollbackDataT{});  // four null lists
  EXPECT_FALSE(save.StringValue21.has_value());
}

TEST(GameSaveData, SerializeOfALoadedSaveWritesEveryFieldAsRead) {
  const SaveDataBufferT form = testing::FullSave();
  const auto loaded = Reloaded(form);
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->Buffer(), nullptr);
  EXPECT_EQ(Debug::CountOf(LogType::Log), 0u);  // version 8: nothing to say

  loaded->Serialize();
  const auto again = SaveBufferReader::ReadSaveDataBuffer(*loaded->Buffer());
  ASSERT_TRUE(again.has_value());
  // The expected side is the form after one pack and read, not the form itself, so anything
  // reading normalizes affects both sides equally.
  const auto original = SaveBufferReader::ReadSaveDataBuffer(testing::PackToBytes(form));
  EXPECT_EQ(testing::PackToBytes(*again), testing::PackToBytes(*original));
  EXPECT_FALSE(testing::StoredRootSlots(*loaded->Buffer()).contains(0));  // Reserved0 stays absent
}

// Version 0 is loaded with the play record reset, so the stored 5 reads back as 0. Version 9 keeps
// its record and only sets the progress flag. Each of these loads logs two messages, while one at
// version 8 logs none.
TEST(GameSaveData, OlderAndNewerVersionsAreLoggedAndVersionZeroResetsTheRecord) {
  SaveDataBufferT form = testing::FullSave();
  form.FormatVersion = 0;
  form.CurrentPlayRecord->IntValue26 = 5;
  form.Rollback = nullptr;
  auto old = Reloaded(form);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->DataVersion(), 0);
  EXPECT_EQ(old->FormatVersion, 0);
  EXPECT_EQ(old->CurrentPlayRecord->IntValue26, 0);
  EXPECT_EQ(Debug::CountOf(LogType::Log), 2u);
  EXPECT_EQ(*old->Rollback, (RollbackDataT{std::vector<std::int32_t>{}, std::vector<IntFlagT>{},
                                           std::vector<StringFlagT>{}, std::vector<std::int32_t>{}}));
  // Loading alone leaves both version numbers at 0; serializing moves them and the stored bytes to
  // 8.
  old->Serialize();
  EXPECT_EQ(old->FormatVersion, 8);
  EXPECT_EQ(old->DataVersion(), 8);
  EXPECT_EQ(SaveBufferReader::ReadSaveDataBuffer(*old->Buffer())->FormatVersion, 8);

  form.FormatVersion = 0;
  form.CurrentPlayRecord = nullptr;  // loads without the reset
  EXPECT_NE(Reloaded(form), nullptr);

  // Drops the messages of the two old loads so that the count below covers the newer save alone.
  Debug::ClearCaptured();
  form = testing::FullSave();
  form.FormatVersion = 9;
  auto newer = Reloaded(form);
  EXPECT_TRUE(newer->IsProgressAbove8());
  EXPECT_EQ(Debug::CountOf(LogType::Log), 2u);
  EXPECT_EQ(newer->CurrentPlayRecord->IntValue26, form.CurrentPlayRecord->IntValue26);
}

// Empty input, a file cut in half and a full-length run of one repeated byte are all reported as
// null, not by an exception.
TEST(GameSaveData, UnreadableBytesGiveNull) {
  const auto good = testing::PackToBytes(testing::FullSave());
  EXPECT_EQ(GameSaveData::FromBytes(0, {}), nullptr);
  EXPECT_EQ(GameSaveData::FromBytes(0, std::span(good).first(good.size() / 2)), nullptr);
  std::vector<std::uint8_t> noise(good.size(), 0xA5);
  EXPECT_EQ(GameSaveData::FromBytes(0, noise), nullptr);
}

TEST(GameSaveData, NamedEntriesHoldOneEntryPerNameAndTryGetTellsWhetherItExists) {
  GameSaveData save(0);
  save.SetTextA("door", "open");
  save.SetTextA("door", "shut");
  // A name with no text still counts as an entry, and case separates it from "door", hence a size
  // of two.
  save.SetTextA("Door", std::nullopt);
  EXPECT_EQ(save.TextTableAEntries->size(), 2u);
  EXPECT_EQ(save.GetTextA("door"), "shut");
  std::optional<std::string> text;
  EXPECT_TRUE(save.TryGetTextA("door", text));
  EXPECT_EQ(text, "shut");
  // A miss overwrites the output instead of leaving it alone: the text goes from "shut" to
  // nullopt, and the counter below from 3 to 0. Callers cannot preload a fallback value.
  EXPECT_FALSE(save.TryGetTextA("window", text));
  EXPECT_EQ(text, std::nullopt);

  save.SetFlagCounter("kills", 2);
  save.SetFlagCounter("kills", 3);
  std::int32_t value = -1;
  EXPECT_TRUE(GameSaveData::TryGetIntFlag(save.FlagCounters, "kills", value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(GameSaveData::TryGetIntFlag(save.FlagCounters, "deaths", value));
  EXPECT_EQ(value, 0);

  save.AddFlagId(42);
  save.AddFlagId(42);
  EXPECT_EQ(save.FlagIdSet, (std::vector<std::int64_t>{42}));
  EXPECT_TRUE(save.RemoveFlagId(42));
  EXPECT_FALSE(save.RemoveFlagId(42));
  save.AddFlagString("s");
  save.AddFlagString("s");
  EXPECT_TRUE(save.ContainsFlagString("s"));
  EXPECT_EQ(save.FlagStringSetB->size(), 1u);

  // The setter does not create a missing table; it throws, so the tables made by the constructor
  // must stay in place.
  save.TextTableBEntries.reset();
  EXPECT_THROW(save.SetTextB("x", "y"), engine::NullReferenceException);
}

TEST(SystemSaveData, FirstStartDefaultsOnADesktop) {
  // The brightness query answers from 0 to 1 here and the slider holds percent, so 1.0 gives the
  // 100 checked below.
  SystemSaveDefaults::SetBrightnessQuery([] { return 1.0f; });
  const auto created = testing::Await(SystemSaveData::CreateDefaultAsync());
  const auto& data = *created;
  EXPECT_EQ(std::vector<int>({data.Channel3Volume, data.Channel2Volume, data.Channel6Volume, data.Channel8Volume,
                              data.Channel1Volume, data.Channel9Volume}),
            std::vector<int>({100, 80, 80, 80, 144, 80}));
  EXPECT_EQ(data.SliderValue7, 100);
  EXPECT_EQ(data.ResolutionIndex, 5);
  EXPECT_TRUE(data.FullScreen);
  EXPECT_FALSE(data.VSyncEnabled);
  EXPECT_EQ(data.TargetFrameRate, 60);
  EXPECT_EQ(data.OptionChoice16, 2);
  EXPECT_TRUE(data.VibrationEnabled && data.DecalEffectsEnabled);
  EXPECT_FALSE(data.GameCleared);
  EXPECT_EQ(data.Value10, 0);
  EXPECT_EQ(data.LocaleCode, "en");
  EXPECT_EQ(data.FormatVersion, 8);
}

// A handheld gets resolution index 2 with vertical sync on, where a desktop gets 5 with it off.
// Brightness 0.501 is 50.1 percent and rounds up to 51.
TEST(SystemSaveData, FirstStartDefaultsOnAHandheldAndBrightnessRoundsUp) {
  SystemSaveDefaults::SetHandheldQuery([] { return true; });
  SystemSaveDefaults::SetLocaleQuery([] { return std::string("ja"); });
  SystemSaveDefaults::SetBrightnessQuery([] { return 0.501f; });
  const auto created = testing::Await(SystemSaveData::CreateDefaultAsync());
  const auto& data = *created;
  EXPECT_EQ(data.ResolutionIndex, 2);
  EXPECT_TRUE(data.VSyncEnabled);
  EXPECT_EQ(data.SliderValue7, 51);
  EXPECT_EQ(data.LocaleCode, "ja");

  // An exception in a query does not escape the call. The returned task is already completed and
  // throws when its result is read.
  SystemSaveDefaults::SetLocaleQuery([]() -> std::string { throw std::runtime_error("no locale"); });
  const auto failed = SystemSaveData::CreateDefaultAsync();
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

// The Default functions remember their first answer, so they still report 5 after the platform
// changes. The CurrentDefault ones ask again and switch to 2.
TEST(SystemSaveData, TheCurrentDefaultsAskThePlatformOnEveryRead) {
  bool handheld = false;
  SystemSaveDefaults::SetHandheldQuery([&handheld] { return handheld; });
  EXPECT_EQ(SystemSaveData::DefaultResolutionIndex(), 5);
  EXPECT_EQ(SystemSaveData::CurrentDefaultResolutionIndex(), 5);
  EXPECT_FALSE(SystemSaveData::CurrentDefaultVSync());
  handheld = true;
  EXPECT_EQ(SystemSaveData::DefaultResolutionIndex(), 5) << "asked once";
  EXPECT_FALSE(SystemSaveData::DefaultVSync());
  EXPECT_EQ(SystemSaveData::CurrentDefaultResolutionIndex(), 2);
  EXPECT_TRUE(SystemSaveData::CurrentDefaultVSync());
  EXPECT_TRUE(SystemSaveData::CurrentDefaultFullScreen());
  // The query holds a reference to the local variable, so it has to be removed before the test
  // returns.
  SystemSaveDefaults::SetHandheldQuery(nullptr);
}

TEST(SystemSaveData, OldVersionLoadsAsItIsUntilTheNextSerialize) {
  SystemSaveDataBufferT form = testing::FullSystemSave();
  form.FormatVersion = 3;
  const auto bytes = testing::PackToBytes(form);
  auto data = SystemSaveData::FromBytes(bytes);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->DataVersion(), 3);
  EXPECT_EQ(data->FormatVersion, 3);
  EXPECT_EQ(Debug::CountOf(LogType::Log), 1u);
  data->Serialize();
  EXPECT_EQ(data->DataVersion(), 8);
  auto reread = SaveBufferReader::ReadSystemSaveDataBuffer(*data->Buffer());
  // Version is the one field expected to differ after serializing; everything else must match the
  // form that was loaded.
  form.FormatVersion = 8;
  EXPECT_EQ(reread, form);
  EXPECT_EQ(SystemSaveData::FromBytes(std::span(bytes).first(5)), nullptr);
}

// The rate is held between 30 and 240: 20 becomes 30, 300 becomes 240 and 144 passes unchanged.
// The format version is taken from the target's data version, and Value10 is not copied, so the
// target keeps 0 although the source has 7.
TEST(SystemSaveData, CopyToClampsTheFrameRateAndTakesTheTargetsVersion) {
  SystemSaveData source;
  source.LocaleCode = "fr";
  source.Value10 = 7;
  for (auto [rate, expected] : {std::pair{20, 30}, {300, 240}, {144, 144}}) {
    source.TargetFrameRate = rate;
    SystemSaveData target;
    target.SetDataVersion(3);
    source.CopyTo(target);
    EXPECT_EQ(target.TargetFrameRate, expected);
    EXPECT_EQ(target.FormatVersion, 3);
    EXPECT_EQ(target.LocaleCode, "fr");
    EXPECT_EQ(target.Value10, 0);
  }
}

}  // namespace
}  // namespace orvane
