#include "foundation/state/GameState.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/AffectionStore.h"
#include "gameplay/CharacterStatusRegistry.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/Combination.h"
#include "src/masterdata/tables8/Fixtures.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

CharaStatusEntityT Saved(std::int64_t id) {
  CharaStatusEntityT s;
  s.CharaId = id;
  s.Param1 = static_cast<std::int32_t>(id);
  s.FlagA = true;
  s.Param10 = 7;
  s.DailyFlagA = true;
  s.DailyFlagB = true;
  s.PositionX = 1.5f;
  s.PositionZ = -2.0f;
  s.GaugeMax = 80.0f;
  s.Value18 = 3.0f;
  s.GaugeCurrent = 40.0f;
  return s;
}

TEST(CharacterStatusRegistryTest, ImportAndExportKeepEveryFieldInOrder) {
  auto registry = CharacterStatusRegistry::Instance();
  const std::vector<CharaStatusEntityT> saved{Saved(30), Saved(10)};
  registry->ImportStatuses(saved);
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(registry->TryGetStatus(10, status));
  EXPECT_TRUE(status->KeepsPosition);
  EXPECT_EQ(status->RememberedPosition, engine::Vector3(1.5f, 0.0f, -2.0f));
  EXPECT_EQ(status->WeaponCorrectionKey, 7);
  EXPECT_EQ(registry->ExportStatuses(), saved);
  EXPECT_FALSE(registry->TryGetStatus(20, status));
  EXPECT_EQ(status, nullptr);
}

TEST(CharacterStatusRegistryTest, ASecondRecordOfAnIdFailsTheImportAfterTheFirst) {
  auto registry = CharacterStatusRegistry::Instance();
  EXPECT_THROW(registry->ImportStatuses({Saved(1), Saved(2), Saved(1), Saved(3)}), std::invalid_argument);
  EXPECT_EQ(registry->Statuses.size(), 2u);
}

TEST(CharacterStatusRegistryTest, DailyResetsTouchOnlyTheirFields) {
  auto registry = CharacterStatusRegistry::Instance();
  registry->ImportStatuses({Saved(1), Saved(2)});
  registry->ClearDailyFlagA();
  registry->ResetAllPositions();
  for (const auto& [id, status] : registry->Statuses) {
    EXPECT_FALSE(status->KeepsPosition);
    EXPECT_TRUE(status->CycleFlag);
    EXPECT_EQ(status->RememberedPosition, engine::Vector3());
    EXPECT_EQ(status->SubParameter3, 40.0f);
  }
  registry->ClearDailyFlagB();
  for (const auto& [id, status] : registry->Statuses) EXPECT_FALSE(status->CycleFlag);
  registry->Clear();
  EXPECT_TRUE(registry->Statuses.empty());
}

TEST(CharacterStatusRegistryTest, RegisteringKeepsTheOldRecordAndOneFoodEntry) {
  auto registry = CharacterStatusRegistry::Instance();
  auto first = std::make_shared<CharacterStatus>();
  first->IndividualValue1 = 1;
  registry->RegisterStatus(5, first);
  registry->RegisterStatus(5, std::make_shared<CharacterStatus>());
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(registry->TryGetStatus(5, status));
  EXPECT_EQ(status, first);
  ASSERT_EQ(registry->FoodEntries.size(), 1u);
  EXPECT_EQ(registry->FoodEntries[0].DishId, -1);
  EXPECT_FALSE(registry->ReplaceStatus(6, first));

  GameState::IsQuestActive = true;
  registry->ClearFoodData(false);
  EXPECT_EQ(registry->FoodEntries.size(), 1u) << "kept while a quest is active";
  GameState::IsQuestActive = false;
  registry->ClearFoodData(true);
  EXPECT_TRUE(registry->FoodEntries.empty()) << "no active body to keep";
}

// A body of character 7 made active, with a food entry whose current dish is dish 2 (rate 5 %).
struct MealScene {
  engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();

  MealScene() {
    std::vector<t8::Native<Combination>> rows(2);
    rows[0].Id = 1, rows[0].Rate = 40;
    rows[1].Id = 2, rows[1].Rate = 5;
    host = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {t8::Table<Combination>(mdtest::DataFolder(), rows)})}));
    auto body = engine::GameObject::Create("Body");
    auto model = engine::GameObject::Create("Model");
    model->transform()->SetParent(body->transform().get(), false);
    model->AddComponent<CharacterComponent>()->Calculator->SetCharacterId(7);
    registry->RegisterStatus(7, std::make_shared<CharacterStatus>());
    registry->FoodEntries.back().DishId = 2;
    registry->ActiveBody = body;
  }
  engine::Ref<MasterDataHost> host;
};

TEST(CharacterStatusRegistryTest, MealModifiersStartNeutralWithKindEightAtOne) {
  auto registry = CharacterStatusRegistry::Instance();
  for (int32_t kind = 4; kind <= 14; ++kind) {
    const MealModifierSlot& slot = registry->MealModifier(kind);
    EXPECT_EQ(slot.DishId, kind == 8 ? -1 : 0) << kind;
    EXPECT_EQ(slot.Rate, kind == 8 ? 1.0f : 0.0f) << kind;
  }
  EXPECT_THROW(registry->MealModifier(3), std::out_of_range);
  EXPECT_THROW(registry->MealModifier(15), std::out_of_range);
}

TEST(CharacterStatusRegistryTest, MealRateIsTheCurrentDishsRateForASetKind) {
  MealScene s;
  EXPECT_EQ(s.registry->ActiveCharacterId(), 7);
  EXPECT_EQ(s.registry->GetMealEffectRate(10), 0.0f) << "slot not set";
  s.registry->MealModifier(10).Rate = 0.1f;
  EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(10), 0.05f);
  s.registry->MealModifier(8).Rate = 1.0f;
  EXPECT_EQ(s.registry->GetMealEffectRate(8), 0.0f) << "kind 8 at its neutral rate";
  s.registry->MealModifier(8).Rate = 1.2f;
  EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(8), 0.05f);
  EXPECT_EQ(s.registry->GetMealEffectRate(3), 0.0f);
  EXPECT_EQ(s.registry->GetMealEffectRate(15), 0.0f);

  s.registry->FoodEntries.back().DishId = -1;
  EXPECT_EQ(s.registry->GetMealEffectRate(10), 0.0f) << "no current dish";
  s.registry->FoodEntries.back().DishId = 2;
  s.registry->ActiveBody = {};
  EXPECT_EQ(s.registry->ActiveCharacterId(), -1);
  EXPECT_EQ(s.registry->GetMealEffectRate(10), 0.0f) << "no active body";
}

TEST(CharacterStatusRegistryTest, KeepingTheCurrentFoodDataKeepsTheActiveCharactersEntry) {
  MealScene s;
  s.registry->RegisterStatus(9, std::make_shared<CharacterStatus>());
  s.registry->ClearFoodData(true);
  ASSERT_EQ(s.registry->FoodEntries.size(), 1u);
  EXPECT_EQ(s.registry->FoodEntries[0].CharaId, 7);
}

TEST(AffectionStoreTest, LoadingPutsSavedValuesOverTheMasterEntries) {
  auto dir = mdtest::DataFolder();
  std::vector<t8::Native<AffectionData>> rows(2);
  rows[0].CharaId = 7;
  rows[0].InitialValue = 20;
  rows[1].CharaId = 3;
  rows[1].InitialValue = 40;
  auto host = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {t8::Table<AffectionData>(dir, rows)})}));
  ASSERT_TRUE(MasterDataHost::HasInstance());

  AffectionStore::Entries.push_back(AffectionT{99, 1});
  AffectionStore::Reset();
  EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 20}, {3, 40}}));

  GameSaveData save(0);
  save.Affections = std::vector<AffectionT>{{3, 150}, {11, 5}};
  AffectionStore::LoadFromSave(save);
  EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 20}, {3, 150}, {11, 5}}));
  save.Affections.reset();
  AffectionStore::LoadFromSave(save);
  EXPECT_EQ(AffectionStore::Entries.size(), 2u);
}

}  // namespace
}  // namespace orvane
