/*
 * Runs GameState's saving and loading end to end against a save folder of its own and the bundled
 * master data. Tests fill the static store, with NewGame and Play or by loading a hand-made save
 * through ReadBack, then check the store, the current save, the slot marks and the files. An
 * export into a separate object, packed to bytes, measures whether the store came back whole. The
 * store, item service and registries are static or shared, so a test sets the values it relies on
 * before looking at them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <fstream>

#include <flatbuffers/flatbuffers.h>

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "engine/Engine.h"
#include "field/objects/SceneObjectDirectory.h"
#include "gameplay/status/CharacterStatus.h"
#include "support/CharacterStubs.h"
#include "foundation/scene/ICounterSource.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/AffectionStore.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/ItemService.h"
#include "save/SaveManager.h"
#include "src/masterdata/Catalogs.h"
#include "src/save/format/SaveViewMatchers.h"
#include "src/save/service/SaveServiceFixture.h"
#include "support/WorkerWaits.h"

namespace orvane {
namespace {

using testing::Await;
namespace fs = std::filesystem;

// The bytes of a save as the export left it; the save time is set to a fixed value first.
std::vector<std::uint8_t> Packed(const GameSaveData& save) {
  // Works on a copy because the argument is const. With the time fixed at 1, two exports made at
  // different moments still give equal bytes when their other fields agree.
  SaveDataBufferT copy = save;
  copy.SaveTimeTicks = 1;
  // The argument is only the builder's first buffer size; it grows as the object is packed.
  flatbuffers::FlatBufferBuilder builder(1);
  builder.Finish(SaveDataBufferT::Pack(builder, &copy));
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Exports into a fresh object instead of CurrentSave, so a test can see what the store would write
// now without changing the save the game holds.
GameSaveData ExportedSave(std::int64_t map, engine::Vector3 position) {
  GameSaveData save(0);
  GameState::Export(save, map, position);
  save.SaveTimeTicks = 1;
  return save;
}

// Two results can be compared with == to tell whether the store changed in anything the export
// writes.
std::vector<std::uint8_t> Exported(std::int64_t map, engine::Vector3 position) {
  return Packed(ExportedSave(map, position));
}

// A save object as a file of that format version would read back.
std::shared_ptr<GameSaveData> ReadBack(std::int32_t slot, const SaveDataBufferT& object) {
  // Packing and parsing again sends a hand-made object through the same byte form as a file, so
  // the tests can hold values the game itself would not export. The slot comes from the caller,
  // not from the object.
  flatbuffers::FlatBufferBuilder builder(1);
  builder.Finish(SaveDataBufferT::Pack(builder, &object));
  return GameSaveData::FromBytes(slot, {builder.GetBufferPointer(), builder.GetSize()});
}

// The item service holds the money while the game runs and writes it back before a save.
void SetMoney(std::int32_t money) {
  // Both steps are needed: with Money set alone, the next save would take the item service's old
  // balance and overwrite it.
  GameState::Money = money;
  GameState::RestoreWallet();
}

// A field scene's holder of the learned soul-skill mask.
class MaskHolder : public engine::MonoBehaviour, public ICounterSource {
public:
  std::int32_t LearnedSkillMask() const override { return mask; }
  // Read at the time of the call, so a test can set it after the component has been added.
  std::int32_t mask = 0;
};

class GameStateSaveTest : public testing::SaveFolderTest {
protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    // A failed assertion in SetUp keeps the test body from running, so the tests can count on the
    // master data and the save manager being there.
    host_ = mdtest::BundledHost();
    ASSERT_TRUE(host_);
    ASSERT_TRUE(SaveManager::Initialize());
  }

  // Moves every saved value of the store away from its new-game value.
  static void Play() {
    // A value that a float holds exactly, so the round trip can compare it with plain equality.
    GameState::PlayTimeSeconds = 75.5f;
    GameState::MilestoneLevel = 3;
    GameState::SpecialModeId = GameState::NoTrackingMode;  // a load then adds nothing to the snapshot
    GameState::DayNumber = 2;
    GameState::DayPhase = 1;
    GameState::PhaseCount = 3;
    // Goes through the item service as well, but runs before the inventory ids below are set; that
    // is why RestoreWallet is called again at the end.
    SetMoney(1234);
    GameState::SoulLevel = 4;
    GameState::SoulExperience = 500;
    GameState::GrowthPoints = 6;
    GameState::SoulPercent = 40;
    GameState::StrengthStep = 2;
    GameState::SoulCounterA = 11;
    GameState::TrunkStep = 3;
    GameState::SoulCounterB = 12;
    GameState::ObjectiveText.SetValue("Find the well");
    GameState::ObjectiveMapId.SetValue(2);
    GameState::ObjectiveTargetName.SetValue("Well");
    GameState::SoulSkillMask = 0b101;
    GameState::NewPossessionCount = 2;
    // Too large for 32 bits, so a field that narrowed the id on the way to the file or back would
    // show up as a difference.
    GameState::ActiveBodyId = 10000000002;
    GameState::StatMultiplier = 1.5f;
    // Id 5 stands here twice on purpose: the list holds one entry per item, and the round trip
    // expects three items, not two distinct ids.
    GameState::InventoryItemIds = {5, 6, 5};
    GameState::AuxFactor = 0.25f;
    GameState::AddBodyId(3);
    GameState::SavedMapId = 2;
    GameState::PurchasedIds = {100, 101};
    GameState::PersistentFlag = true;
    GameState::AuxValue = 9;
    GameState::KnownCombinationIds = {7};
    GameState::PossessedBodyNames = {"Wanderer"};
    GameState::MilestoneCapReached = true;
    GameState::BrokenMapObjects.push_back(BrokenMapObjectsT{});
    GameState::BrokenMapObjects.back().MapId = 3;
    GameState::Rollback.IdList = {1, 3};
    GameState::Rollback.IntFlags = {IntFlagT{"kills", 2}};
    GameState::LastSwitchedBodyId = 10000000001;
    GameState::KillCounts.push_back(CharaKillCountT{20000000001, 4});
    GameState::LocaleIndex = 2;
    GameState::RevExp = RevExpT{2, 30};
    GameState::IsQuestActive = true;
    GameState::CappedTotal = 777;
    GameState::SavedStatMultiplier = 1.5f;
    GameState::TextTableA.insert_or_assign("tutorial_3", "1");
    GameState::TextTableB.insert_or_assign("npc", "talked");
    GameState::TextTableC.insert_or_assign("note", "x");
    GameState::Flags.SetCount("met_keeper", 2, true);
    GameState::Flags.SetTotal("met_keeper", 5);
    GameState::Flags.AddMark("door_open");
    GameState::Flags.AddIdMark(42);
    // Leaves 11 active and moves 12 to the cleared ids, so the save carries an entry in either
    // state. The false arguments keep the collection from publishing events.
    GameState::Collection.Register(11, false);
    GameState::Collection.Register(12, false);
    GameState::Collection.MarkCleared(12, false);
    GameState::PlayRecords.IncrementRecord19();
    CharaStatusEntityT status;
    status.CharaId = 10000000002;
    status.Param1 = 7;
    status.FlagA = true;
    CharacterStatusRegistry::Instance()->ImportStatuses({status});
    CharacterStatusRegistry::Instance()->FoodEntries.push_back(CharacterFoodDataT{10000000002, {{4, 5}}, 6});
    PersistentEventCharacterRegistry::Entries.push_back(PersistentEventCharacterT{2, 20000000002, 1.0f, 0.0f, 2.0f, 90});
    AffectionStore::Entries.push_back(AffectionT{77, 3});
    // Different ids go into the two effect lists, 4 and 3, so that a save or load that swapped the
    // lists would be caught.
    GlobalGameState::Items()->ActiveEffectsA().Add(4);
    GlobalGameState::Items()->ActiveEffectsB().Add(3);
    GameState::RestoreWallet();  // the inventory and wallet take the store's ids and money
  }

  // Holds the master data host for as long as the test runs.
  engine::Ref<MasterDataHost> host_;
};

TEST_F(GameStateSaveTest, NewGameStartsWithItsFixedValues) {
  GameState::LocaleIndex = 1;
  GameState::NewGame(0);
  ASSERT_TRUE(GameState::CurrentSave);
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
  EXPECT_EQ(GlobalGameState::CurrentMapId(), 1);  // the map whose scene is the start scene
  EXPECT_EQ(GameState::DayNumber, 1);
  EXPECT_EQ(GameState::PhaseCount, 0);
  EXPECT_EQ(GameState::DayPhase, 0);
  EXPECT_EQ(GameState::SoulLevel, 1);
  EXPECT_EQ(GameState::StrengthStep, 1);
  EXPECT_EQ(GameState::TrunkStep, 1);
  EXPECT_EQ(GameState::SavedMapId, 29);
  EXPECT_EQ(GameState::SpecialModeId, 9999);
  EXPECT_EQ(GameState::StatMultiplier, 1.0f);
  EXPECT_EQ(GameState::SavedStatMultiplier, 1.0f);
  // A fresh process starts with 1.0 here, so 0 shows that NewGame set the value itself and did not
  // just leave the start value in place.
  EXPECT_EQ(GameState::AuxFactor, 0.0f);
  EXPECT_EQ(GameState::AuxValue, -1);
  EXPECT_EQ(GameState::LastSwitchedBodyId, -1);
  EXPECT_EQ(GameState::LocaleIndex, 1);  // kept from before the new game
  EXPECT_EQ(GameState::BodyIdListA, std::vector<std::int32_t>{1});  // the initial possession group
  EXPECT_EQ(GameState::BodyIdListB, std::vector<std::int32_t>{1});
  EXPECT_EQ(GameState::CurrentSave->FormatVersion, 8);
  EXPECT_EQ(GameState::CurrentSave->IntValue51, -1);
  EXPECT_EQ(GameState::TextTableA.at(GameState::PhaseKey), GameState::ClearMark);  // the marker keys
  EXPECT_EQ(GlobalGameState::Items()->Wallet().Balance(), 0);
}

// Plays, saves, notes the export, wipes the store with a new game and loads. The export after the
// load must equal the noted one, which covers the exported fields without listing them here; the
// single checks at the end cover services that take their state from the store.
TEST_F(GameStateSaveTest, NewGameSaveLoadRoundTripKeepsEveryExportedField) {
  GameState::NewGame(0);
  Play();
  const engine::Vector3 position(1.0f, 2.0f, 3.0f);
  // The same map and position go to the save and to the later exports. They are part of the
  // record, so a different pair would make the bytes differ whatever the load did.
  ASSERT_TRUE(Await(GameState::SaveAsync(3, position)));
  EXPECT_EQ(GameState::CurrentSave->LastMap->MapIdText, "3");
  EXPECT_GT(GameState::CurrentSave->SaveTimeTicks, 0);
  // The two lists of owned effect items, each in its own field (65 and 67).
  EXPECT_EQ(GameState::CurrentSave->ItemListA, std::vector<std::int32_t>{4});
  EXPECT_EQ(GameState::CurrentSave->ItemListB, std::vector<std::int32_t>{3});
  // Taken from the store and not from CurrentSave, so both sides of the later comparison come out
  // of the same export.
  const auto before = Exported(3, position);
  const auto wallet = GlobalGameState::Items()->Wallet().Balance();

  GameState::NewGame(0);  // the store back to new-game values
  // Proves that the wipe changed the store. Without it a load that did nothing would pass the
  // comparison below.
  ASSERT_NE(Exported(3, position), before);
  ASSERT_TRUE(Await(GameState::LoadAsync(0)));
  // Field by field (named on a difference), then byte for byte.
  testing::ExpectMatches(*flatbuffers::GetRoot<save::SaveDataBuffer>(before.data()), ExportedSave(3, position),
                         testing::Form::Packed);
  EXPECT_EQ(Exported(3, position), before);
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
  EXPECT_EQ(GameState::Money, 1234);
  EXPECT_EQ(wallet, 1234);
  // The load has to refill the wallet as well as Money, since the new game before it left the
  // balance at 0.
  EXPECT_EQ(GlobalGameState::Items()->Wallet().Balance(), 1234);
  EXPECT_EQ(GlobalGameState::PlayTimeSeconds(), 75.5f);
  EXPECT_EQ(GameState::ObjectiveText.Value(), "Find the well");
  EXPECT_EQ(GameState::Flags.GetTotal("met_keeper"), 5);
  EXPECT_TRUE(GameState::Collection.IsCleared(12));
  EXPECT_EQ(GameState::GetLastMapInfo().PositionZ, 3.0f);
  // The play-record service took the loaded record, which the save still holds.
  EXPECT_EQ(GameState::CurrentSave->CurrentPlayRecord, GameState::PlayRecords.Record());
  // Three items for the stored ids 5, 6 and 5: the repeated id counts twice.
  EXPECT_EQ(GlobalGameState::Items()->Inventory().Items().Count(), 3);
  EXPECT_EQ(GlobalGameState::Items()->ActiveEffectsA().Ids(), std::vector<std::int32_t>{4});
  EXPECT_EQ(GlobalGameState::Items()->ActiveEffectsB().Ids(), std::vector<std::int32_t>{3});
  EXPECT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u);
  EXPECT_EQ(CharacterStatusRegistry::Instance()->ExportStatuses().size(), 1u);
}

// The registry is given Param1 values 1 and 2, while the bodies in the scene carry 70 and 80.
// Finding 70 and 80 in the save means that SaveAsync collected the records from the scene's bodies
// first and did not write the registry as it stood.
TEST_F(GameStateSaveTest, ASaveAfterAStatChangeHoldsTheChangedStatus) {
  GameState::NewGame(0);
  auto registry = CharacterStatusRegistry::Instance();
  CharaStatusEntityT player;
  player.CharaId = 7;
  player.Param1 = 1;
  player.DailyFlagA = true;  // keeps its position
  CharaStatusEntityT other;
  other.CharaId = 8;
  other.Param1 = 2;
  registry->ImportStatuses({player, other});
  auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
  // A body whose status record differs from the registry's in its first individual value.
  const auto body = [&](std::int64_t id, std::int32_t value, engine::Vector3 at) {
    auto object = engine::GameObject::Create("Body" + std::to_string(id));
    object->transform()->set_position(at);
    auto character = object->AddComponent<testsupport::RecordingCharacter>();
    auto status = object->AddComponent<StatusSetup>();
    std::shared_ptr<CharacterStatus> stored;
    registry->TryGetStatus(id, stored);
    // A copy, so that changing it leaves the registry's own record alone. With a shared record the
    // registry would already hold 70 and 80 and the test would pass without any collecting.
    status->StatusRecord = std::make_shared<CharacterStatus>(*stored);
    status->StatusRecord->IndividualValue1 = value;
    return engine::Ref<CharacterBase>(character);
  };
  auto controller = engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
  // This body is reachable through the registered controller alone, while the other one is
  // registered as a character. The two cover both ways in which a save finds a body.
  controller->ControlledCharacter = body(7, 70, engine::Vector3(1.0f, 2.0f, 3.0f));
  directory->Registry->RegisterObject(controller, PlayerController::ObjectName);
  directory->Registry->RegisterCharacter(body(8, 80, engine::Vector3()), "Other");

  ASSERT_TRUE(Await(GameState::SaveAsync(1, engine::Vector3())));
  ASSERT_TRUE(GameState::CurrentSave->CharaStatuses);
  std::map<std::int64_t, CharaStatusEntityT> saved;
  // emplace ignores a second record for the same id, so the size of 2 below means that both
  // characters were saved, not one of them twice.
  for (const auto& status : *GameState::CurrentSave->CharaStatuses) saved.emplace(status.CharaId, status);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[7].Param1, 70);
  // The imported status had no position; 1 and 3 come from the transform of the player's body.
  EXPECT_EQ(saved[7].PositionX, 1.0f);
  EXPECT_EQ(saved[7].PositionZ, 3.0f);
  EXPECT_EQ(saved[8].Param1, 80);
  // Takes this scene's objects out of the global state, so that a later test's save does not
  // collect from them.
  GlobalGameState::SetSceneObjects({});
}

TEST_F(GameStateSaveTest, ASaveAfterTenMinutesOfPlayHoldsTenMoreMinutes) {
  // 2400 steps of 0.25 seconds make 600 seconds. As 0.25 is exact in binary, the sum has no
  // rounding error and can be compared with ==.
  engine::Player::SetFrameStep(0.25);  // 2400 frames are ten minutes
  const engine::Vector3 position(1.0f, 2.0f, 3.0f);
  GameState::NewGame(0);
  GlobalGameState::StartPlayTimer();
  engine::Player::Step(2400);
  // The export includes the time of the running timer; no save has to happen first.
  EXPECT_EQ(ExportedSave(3, position).PlayTimeSeconds, 600.0f) << "a new game";
  ASSERT_TRUE(Await(GameState::SaveAsync(3, position)));

  ASSERT_TRUE(Await(GameState::LoadAsync(0)));
  // A load stops the timer, so play time stands still until it is started again.
  EXPECT_FALSE(GlobalGameState::IsPlayTimerRunning());
  GlobalGameState::StartPlayTimer();
  engine::Player::Step(2400);
  // 600 seconds from the save plus 600 from the new frames. A result of 600 would mean that the
  // loaded time was lost.
  EXPECT_EQ(ExportedSave(3, position).PlayTimeSeconds, 1200.0f) << "a loaded game";
}

TEST_F(GameStateSaveTest, ASaveHoldingACharacterTwiceKeepsItsFirstStatus) {
  GameSaveData object(0);
  CharaStatusEntityT first;
  first.CharaId = 5;
  first.Param1 = 1;
  CharaStatusEntityT second = first;
  // The records differ in this value alone, so it tells which of the two survived the load.
  second.Param1 = 2;
  object.CharaStatuses = {first, second};
  ASSERT_TRUE(GameState::LoadFrom(ReadBack(0, object)));
  const auto statuses = CharacterStatusRegistry::Instance()->ExportStatuses();
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_EQ(statuses[0].Param1, 1);
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
}

TEST_F(GameStateSaveTest, ASaveListingAnEventCharacterTwiceKeepsItsFirstEntry) {
  // Character 77 is listed for maps 3 and 4, which makes it a duplicate by character id even
  // though the maps differ. Character 78 shares map 3 with it and stays, so the map is not what
  // decides.
  GameSaveData object(0);
  object.PersistentEventCharacters = {PersistentEventCharacterT{3, 77, 1.0f}, PersistentEventCharacterT{4, 77, 2.0f},
                                      PersistentEventCharacterT{3, 78}};
  // The warning count below must cover this load alone.
  engine::Debug::ClearCaptured();
  ASSERT_TRUE(GameState::LoadFrom(ReadBack(0, object)));
  // A reference to the live list, so the checks after Remove see the shortened one.
  const auto& entries = PersistentEventCharacterRegistry::Entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].MapId, 3);
  EXPECT_EQ(entries[0].PositionX, 1.0f);
  EXPECT_EQ(entries[1].CharaId, 78);
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u);
  PersistentEventCharacterRegistry::Remove(77);
  ASSERT_EQ(entries.size(), 1u) << "one removal takes the character off the map";
  EXPECT_EQ(entries[0].CharaId, 78);
}

// A version-3 save has its body lists and rollback values worked out on load from its flags and
// character records. Loading the same object again as version 4 shows that the version alone
// decides this.
TEST_F(GameStateSaveTest, OldFormatSaveGetsItsBodyListsAndRollbackValuesRebuilt) {
  GameSaveData object(1);
  object.FormatVersion = 3;
  object.TextTableAEntries = {StringFlagT{GameState::MigrationKey, "1"}, StringFlagT{" ", "dropped"},
                              StringFlagT{"\u3000", "dropped"}};
  // Totals 5 with counters 7, 2 and none give rollback values 0, 3 and 5.
  object.SecondaryFlagCounters = {IntFlagT{"a", 5}, IntFlagT{"b", 5}, IntFlagT{"c", 5}, IntFlagT{"BodyGrantB", 1}};
  // The counter with the empty name must be dropped on load, in the same way as the blank names in
  // the text table above.
  object.FlagCounters = {IntFlagT{"a", 7}, IntFlagT{"b", 2}, IntFlagT{"", 9}};
  CharaStatusEntityT keeper;
  keeper.CharaId = 10000000002;  // body number 2
  // This flag gets body number 2 into the rebuilt lists. The idle record below has it unset, so
  // number 3 stays out.
  keeper.FlagB = true;
  CharaStatusEntityT idle;
  idle.CharaId = 20000000001;  // body number 3, neither flag set
  object.CharaStatuses = {keeper, idle};
  // 99 marks the stored lists. It must be gone after the version-3 load and still be there after
  // the version-4 load.
  object.BodyIdListA = {99};
  object.BodyIdListB = {99};
  object.Rollback->IdList = {99};

  auto save = ReadBack(1, object);
  ASSERT_TRUE(save);
  ASSERT_EQ(save->DataVersion(), 3);
  ASSERT_TRUE(GameState::LoadFrom(save));

  // The rebuilt order is fixed: first the constant ids, then 34 and 311, then the bodies taken
  // from the character records. All three lists get the same content.
  std::vector<std::int32_t> bodies = GameState::FixedIdList;
  bodies.insert(bodies.end(), {34, 311, 2});
  EXPECT_EQ(GameState::BodyIdListA, bodies);
  EXPECT_EQ(GameState::BodyIdListB, bodies);
  EXPECT_EQ(GameState::Rollback.IdList, bodies);
  // Total minus counter, not below zero: 5 - 7 gives 0, 5 - 2 gives 3, and without a counter the
  // total stays, 5 for c and 1 for BodyGrantB.
  const std::vector<IntFlagT> values{{"a", 0}, {"b", 3}, {"c", 5}, {"BodyGrantB", 1}};
  EXPECT_EQ(GameState::Rollback.IntFlags, values);
  // The load writes the rebuilt values into the save object too, not just into the store.
  EXPECT_EQ(save->Rollback->IntFlags, values);
  EXPECT_EQ(GameState::TextTableA.count(" "), 0u);
  EXPECT_EQ(GameState::TextTableA.count("\u3000"), 0u) << "a name of Unicode white space is blank too";
  EXPECT_EQ(GameState::Flags.Counters.count(""), 0u);
  ASSERT_TRUE(GameState::Rollback.StringFlags);
  EXPECT_EQ(GameState::Rollback.StringFlags->front().Name, GameState::MigrationKey);

  // A version-4 save keeps its lists as stored.
  object.FormatVersion = 4;
  ASSERT_TRUE(GameState::LoadFrom(ReadBack(1, object)));
  EXPECT_EQ(GameState::BodyIdListA, std::vector<std::int32_t>{99});
  EXPECT_EQ(GameState::Rollback.IdList, std::vector<std::int32_t>{99});
}

TEST_F(GameStateSaveTest, SavingALoadedSlotWritesSlotZeroAndMarksTheSlotWritten) {
  GameState::NewGame(0);
  Play();
  // The last argument is the target slot. The current save keeps slot 0 and no slot-0 file
  // appears, so a copy into a slot is separate from an ordinary save.
  ASSERT_TRUE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 3)));
  EXPECT_TRUE(GameState::IsSlotSaved(3));
  EXPECT_FALSE(GameState::IsSlotSaved(0));
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);  // the copy left the current save alone
  EXPECT_FALSE(fs::exists(SlotPath(0)));

  ASSERT_TRUE(GameState::Load(3));
  // Kept to prove further down that saving after loading slot 3 leaves its file byte for byte as
  // it was.
  const auto slot3 = testing::ReadBytes(SlotPath(3));
  // Empties the marks, so the checks that follow see only what the next saves add.
  GameState::ClearSavedSlots();
  const auto loaded = GameState::CurrentSave;
  ASSERT_TRUE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 2)));
  // Compares pointers: the current save must be the same object, not an equal copy.
  EXPECT_EQ(GameState::CurrentSave, loaded);
  EXPECT_TRUE(GameState::IsSlotSaved(2));
  EXPECT_FALSE(GameState::IsSlotSaved(3));

  SetMoney(55);
  // Slot 3 is the loaded one, yet SaveAsync writes slot 0 and makes that the current save. The
  // loads below then find 55 in slot 0 and still 1234 in slot 3.
  ASSERT_TRUE(Await(GameState::SaveAsync(1, engine::Vector3())));
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
  EXPECT_TRUE(GameState::IsSlotSaved(0));
  EXPECT_EQ(testing::ReadBytes(SlotPath(3)), slot3);
  ASSERT_TRUE(GameState::Load(0));
  EXPECT_EQ(GameState::Money, 55);
  ASSERT_TRUE(GameState::Load(3));
  EXPECT_EQ(GameState::Money, 1234);
}

TEST_F(GameStateSaveTest, SavesThatTheFlowsOnceCouldNotWriteOrCopy) {
  // A snapshot without lists exports as empty lists.
  GameState::Rollback = RollbackDataT();
  GameSaveData exported(0);
  GameState::Export(exported, 1, engine::Vector3());
  ASSERT_TRUE(exported.Rollback && exported.Rollback->IntFlags);
  EXPECT_TRUE(exported.Rollback->IntFlags->empty());

  // A new game for slot 2 was never read from a file; saving it still makes the slot-0 copy.
  GameState::NewGame(2);
  SetMoney(8);
  ASSERT_TRUE(Await(GameState::SaveAsync(1, engine::Vector3())));
  EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
  // The slot given to NewGame gets no file of its own; the save went to slot 0.
  EXPECT_FALSE(fs::exists(SlotPath(2)));

  // A copy into another slot keeps what the export does not write, the seen marks among them.
  GameState::CurrentSave->FlagStringSetA = {"seen_intro"};
  // A new game starts this at -1, so reading 6 after the load shows that the copy carried it over.
  GameState::CurrentSave->IntValue51 = 6;
  ASSERT_TRUE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 5)));
  ASSERT_TRUE(GameState::Load(5));
  EXPECT_TRUE(GameState::Flags.SeenMarks.contains("seen_intro"));
  EXPECT_EQ(GameState::CurrentSave->IntValue51, 6);
  EXPECT_EQ(GameState::Money, 8);
}

TEST_F(GameStateSaveTest, FailuresReachTheCallers) {
  // Nothing to save yet: the task faults.
  auto noSave = GameState::SaveAsync(1, engine::Vector3());
  // Steps the frames until the task ends, so that its status can be read before GetResult throws.
  ASSERT_TRUE(support::StepUntilDone([&] { return noSave.IsCompleted(); }, "the save task"));
  EXPECT_EQ(noSave.Status(), task::TaskStatus::Faulted);
  EXPECT_THROW(noSave.GetResult(), std::logic_error);

  GameState::NewGame(0);
  // Set in the store alone as a marker: if either failed load below touched the store, the 10
  // would be gone.
  GameState::Money = 10;
  // A missing slot answers false and leaves the store unchanged.
  EXPECT_FALSE(GameState::Load(5));
  EXPECT_FALSE(Await(GameState::LoadAsync(5)));
  EXPECT_EQ(GameState::Money, 10);
  EXPECT_FALSE(GameState::ContinueFromCachedSave());

  // The data folder is gone (a file stands in its place): no save is written and no slot marked.
  fs::remove_all(folder_);
  // The stream is a temporary and closes at the end of the statement, so the file is in place
  // before the save starts. With a file at this path the folder cannot be created again.
  std::ofstream(folder_) << "not a folder";
  EXPECT_FALSE(Await(GameState::SaveAsync(1, engine::Vector3())));
  EXPECT_FALSE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 4)));
  EXPECT_FALSE(GameState::IsSlotSaved(0));
  EXPECT_FALSE(GameState::IsSlotSaved(4));
  // The file has to go first, because a folder cannot be created where a file stands.
  fs::remove(folder_);
  fs::create_directories(folder_);
}

TEST_F(GameStateSaveTest, ExportTakesTheLearnedMaskFromTheFieldsCounterSource) {
  GameState::SoulSkillMask = 1;
  EXPECT_EQ(ExportedSave(1, engine::Vector3()).CounterValue, 1);  // outside a field scene: the store's own
  auto holder = engine::GameObject::Create("Field")->AddComponent<MaskHolder>();
  // Shares no bit with the store's own 1, so the export must take the source's mask in place of
  // the store's. Joining the two would give 0b111.
  holder->mask = 0b110;
  GlobalGameState::SetCounter(holder);
  EXPECT_EQ(ExportedSave(1, engine::Vector3()).CounterValue, 0b110);
}

// SaveForMapAsync gets no position. For an id it does not know, 12345, the whole last-map record
// of the first save stays; for map 3 the id changes and the old position is kept.
TEST_F(GameStateSaveTest, SaveForAnUnknownMapKeepsTheLastMapRecord) {
  GameState::NewGame(0);
  ASSERT_TRUE(Await(GameState::SaveAsync(77, engine::Vector3(4.0f, 5.0f, 6.0f))));
  ASSERT_TRUE(Await(GameState::SaveForMapAsync(12345)));
  EXPECT_EQ(GameState::GetLastMapInfo().MapIdText, "77");
  EXPECT_EQ(GameState::GetLastMapInfo().PositionY, 5.0f);
  ASSERT_TRUE(Await(GameState::SaveForMapAsync(3)));
  EXPECT_EQ(GameState::GetLastMapInfo().MapIdText, "3");
  EXPECT_EQ(GameState::GetLastMapInfo().PositionX, 4.0f);
}

// Slot 1 is written first and holds money 1, slot 4 holds 4. The cached time of slot 1 is then set
// one tick past that of slot 4, so continuing must pick slot 1 by save time, not by slot number or
// order of writing.
TEST_F(GameStateSaveTest, ContinueLoadsTheLatestCachedSave) {
  GameState::NewGame(0);
  SetMoney(1);
  ASSERT_TRUE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 1)));
  SetMoney(4);
  ASSERT_TRUE(Await(GameState::SaveToSlotAsync(1, engine::Vector3(), 4)));
  (*SaveManager::Slots())[1]->SaveTimeTicks = (*SaveManager::Slots())[4]->SaveTimeTicks + 1;
  // Clears the store's value, so the 1 found below can only come from the load.
  GameState::Money = 0;
  ASSERT_TRUE(GameState::ContinueFromCachedSave());
  EXPECT_EQ(GameState::CurrentSave->Slot(), 1);
  EXPECT_EQ(GameState::Money, 1);
}

// Values a save may hold that once stopped the load or the field start, one row each: each loads,
// a value the game cannot use is refused with one warning and the store takes the new-game value,
// the rest of the save loads as stored.
TEST_F(GameStateSaveTest, SavesOfValuesThatOnceFailedLoadCleanly) {
  // edit changes the base save built in the loop, check looks at the store after the load, and
  // warnings is the exact number expected, not an upper limit.
  struct Case {
    const char* what;
    std::function<void(GameSaveData&)> edit;
    std::function<void()> check;
    size_t warnings;
  };
  const auto day = [](std::int32_t number, std::int32_t phase) {
    // Captures by value, because check runs long after the call that made it has returned.
    return [=] {
      EXPECT_EQ(GameState::DayNumber, number);
      EXPECT_EQ(GameState::DayPhase, phase);
    };
  };
  // Day and phase are refused apart from each other: day -1 with phase 1 loads as day 1 with phase
  // 1, and day 3 with phase 2 keeps day 3 and gets phase 0.
  const Case cases[] = {
      {"a day past the week", [](GameSaveData& s) { s.FullCycleCount = 8; }, day(1, 0), 1},
      {"a negative day", [](GameSaveData& s) { s.FullCycleCount = -1, s.CycleParity = 1; }, day(1, 1), 1},
      {"a day phase other than 0 and 1", [](GameSaveData& s) { s.FullCycleCount = 3, s.CycleParity = 2; }, day(3, 0), 1},
      {"an old save whose total and counter are too far apart to subtract",
       [](GameSaveData& s) {
         // Version 3 makes the load compute total minus counter. 12 minus the smallest 32-bit
         // value is 2147483660, past the limit of 2147483647, so the result is held at the limit,
         // without a warning.
         s.FormatVersion = 3;
         s.SecondaryFlagCounters = {IntFlagT{"a", 12}};
         s.FlagCounters = {IntFlagT{"a", std::numeric_limits<std::int32_t>::min()}};
       },
       [] { EXPECT_EQ(GameState::Rollback.IntFlags, (std::vector<IntFlagT>{{"a", std::numeric_limits<std::int32_t>::max()}})); },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameSaveData object(1);
    object.FormatVersion = 8;
    object.FullCycleCount = 2;
    // No row edits this, so finding 5 after the load shows that a refused value did not stop the
    // rest from loading.
    object.SoulLevel = 5;
    // Runs after the base values are set, so a row can replace any of them.
    c.edit(object);
    engine::Debug::ClearCaptured();
    ASSERT_TRUE(GameState::LoadFrom(ReadBack(1, object)));
    c.check();
    EXPECT_EQ(GameState::SoulLevel, 5);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), c.warnings);
  }
}

}  // namespace
}  // namespace orvane
