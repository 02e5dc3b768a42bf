/*
 * Checks the registry that keeps one status for each character id, the food entries beside them,
 * the meal modifiers and the one active body. Saved records become statuses and are exported
 * again; registering a status also adds a food entry. Attaching a body requires a registered
 * status, then moves the body under the registry, releases the one before and, outside a quest,
 * updates the active id and rebuilds its parameters. Registry and game state are shared, so the
 * test that runs a table of cases puts both back after each case.
 */
#include "foundation/state/GameState.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/AffectionStore.h"
#include "gameplay/status/BodyReleaseHooks.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/status/HudPanelHooks.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/Combination.h"
#include "src/masterdata/tables8/Fixtures.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvane {
namespace {

// Builds a saved record with values away from their defaults, so that a field lost on import or
// export shows. The id is also stored in a 32-bit field, so it has to be small.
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
  // Id 30 comes before 10, so an export sorted by id would fail the comparison.
  const std::vector<CharaStatusEntityT> saved{Saved(30), Saved(10)};
  registry->ImportStatuses(saved);
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(registry->TryGetStatus(10, status));
  EXPECT_TRUE(status->KeepsPosition);
  EXPECT_EQ(status->RememberedPosition, engine::Vector3(1.5f, 0.0f, -2.0f));
  EXPECT_EQ(status->WeaponCorrectionKey, 7);
  EXPECT_EQ(registry->ExportStatuses(), saved);
  // The pointer still holds the status of id 10 before this call; a failed search must empty it.
  EXPECT_FALSE(registry->TryGetStatus(20, status));
  EXPECT_EQ(status, nullptr);
}

TEST(CharacterStatusRegistryTest, ASecondRecordOfAnIdIsPassedOverWithAWarning) {
  auto registry = CharacterStatusRegistry::Instance();
  // The repeated record differs in one field, 99 against 7, which tells the two apart after the
  // import.
  CharaStatusEntityT second = Saved(1);
  second.Param10 = 99;
  engine::Debug::ClearCaptured();
  // The repeated id stands before record 3. An import that stopped there would keep two statuses
  // instead of three.
  registry->ImportStatuses({Saved(1), Saved(2), second, Saved(3)});
  EXPECT_EQ(registry->Statuses.size(), 3u) << "the import goes on";
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(registry->TryGetStatus(1, status));
  EXPECT_EQ(status->WeaponCorrectionKey, 7) << "the first record stays";
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u);
}

TEST(CharacterStatusRegistryTest, DailyResetsTouchOnlyTheirFields) {
  auto registry = CharacterStatusRegistry::Instance();
  registry->ImportStatuses({Saved(1), Saved(2)});
  registry->ClearDailyFlagA();
  registry->ResetAllPositions();
  for (const auto& [id, status] : registry->Statuses) {
    EXPECT_FALSE(status->KeepsPosition);
    // This flag comes from the record's DailyFlagB, so clearing the other daily flag and the
    // positions must leave it set.
    EXPECT_TRUE(status->CycleFlag);
    EXPECT_EQ(status->RememberedPosition, engine::Vector3());
    // The saved gauge value of 40 is not a daily field and survives the reset.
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
  // The second registration of id 5 is ignored as a whole: it neither replaces the status nor adds
  // another food entry.
  registry->RegisterStatus(5, std::make_shared<CharacterStatus>());
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(registry->TryGetStatus(5, status));
  EXPECT_EQ(status, first);
  ASSERT_EQ(registry->FoodEntries.size(), 1u);
  // A new entry starts with -1, which means that there is no current dish.
  EXPECT_EQ(registry->FoodEntries[0].DishId, -1);
  // Replacing works only for an id that is already registered, and 6 is not.
  EXPECT_FALSE(registry->ReplaceStatus(6, first));

  GameState::IsQuestActive = true;
  registry->ClearFoodData(false);
  EXPECT_EQ(registry->FoodEntries.size(), 1u) << "kept while a quest is active";
  GameState::IsQuestActive = false;
  // True asks to keep the active character's entry. With no active body there is nobody to keep it
  // for, so the list is emptied.
  registry->ClearFoodData(true);
  EXPECT_TRUE(registry->FoodEntries.empty()) << "no active body to keep";
}

// A body of character 7 made active, with a food entry whose current dish is dish 2 (rate 5 %).
struct MealScene {
  engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();

  MealScene() {
    // Rates in the table are percentages: 40 and 5 are read as 0.4 and 0.05.
    std::vector<t8::Native<Combination>> rows(2);
    rows[0].Id = 1, rows[0].Rate = 40;
    rows[1].Id = 2, rows[1].Rate = 5;
    host = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {t8::Table<Combination>(mdtest::DataFolder(), rows)})}));
    auto body = engine::GameObject::Create("Body");
    auto model = engine::GameObject::Create("Model");
    model->transform()->SetParent(body->transform().get(), false);
    // The component with the id sits on a child object, so the registry has to search below the
    // body to learn the active id.
    model->AddComponent<CharacterComponent>()->Calculator->SetCharacterId(7);
    registry->RegisterStatus(7, std::make_shared<CharacterStatus>());
    // Registering has just added the entry for character 7, so the last entry is the right one.
    registry->FoodEntries.back().DishId = 2;
    // The field is set directly and not through the attach call, so nothing is moved, no id is
    // written and no modifier is recomputed.
    registry->ActiveBody = body;
  }
  engine::Ref<MasterDataHost> host;
};

TEST(CharacterStatusRegistryTest, MealModifiersStartNeutralWithKindEightAtOne) {
  auto registry = CharacterStatusRegistry::Instance();
  // Slots exist for kinds 4 to 14. Kind 8 rests at a rate of 1 with dish -1, the others at rate 0
  // with dish 0; a kind outside the range throws.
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
  // The slot's rate acts only as a switch. With 0.1 in the slot the answer is still 0.05, the 5 %
  // of the current dish.
  s.registry->MealModifier(10).Rate = 0.1f;
  EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(10), 0.05f);
  // For kind 8 the switch is off at 1.0 and not at 0, so it takes 1.2 below to turn it on.
  s.registry->MealModifier(8).Rate = 1.0f;
  EXPECT_EQ(s.registry->GetMealEffectRate(8), 0.0f) << "kind 8 at its neutral rate";
  s.registry->MealModifier(8).Rate = 1.2f;
  EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(8), 0.05f);
  // A kind without a slot answers 0 here, whereas asking for the slot itself throws.
  EXPECT_EQ(s.registry->GetMealEffectRate(3), 0.0f);
  EXPECT_EQ(s.registry->GetMealEffectRate(15), 0.0f);

  s.registry->FoodEntries.back().DishId = -1;
  EXPECT_EQ(s.registry->GetMealEffectRate(10), 0.0f) << "no current dish";
  // The dish is put back before the body is removed, so the last check has a single cause for its
  // 0.
  s.registry->FoodEntries.back().DishId = 2;
  s.registry->ActiveBody = {};
  EXPECT_EQ(s.registry->ActiveCharacterId(), -1);
  EXPECT_EQ(s.registry->GetMealEffectRate(10), 0.0f) << "no active body";
}

TEST(CharacterStatusRegistryTest, KeepingTheCurrentFoodDataKeepsTheActiveCharactersEntry) {
  MealScene s;
  // A second entry is needed to show a choice: the one for 9 goes, the one for 7 stays.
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
  // The store is given no tables; it finds them through the host instance, which must exist before
  // the reset.
  ASSERT_TRUE(MasterDataHost::HasInstance());

  // An entry the table lacks is planted, so the check shows that a reset drops old entries and
  // does not merely add to them.
  AffectionStore::Entries.push_back(AffectionT{99, 1});
  AffectionStore::Reset();
  EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 20}, {3, 40}}));

  GameSaveData save(0);
  save.Affections = std::vector<AffectionT>{{3, 150}, {11, 5}};
  AffectionStore::LoadFromSave(save);
  EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 20}, {3, 150}, {11, 5}}));
  // A save without any affection list still causes a reset: the entry for 11 disappears and the
  // two master entries remain.
  save.Affections.reset();
  AffectionStore::LoadFromSave(save);
  EXPECT_EQ(AffectionStore::Entries.size(), 2u);
}

}  // namespace
}  // namespace orvane

#include "character/status/StatusSetup2.h"
#include "field/objects/PrefabRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/BattleTableLookup.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/tables/WeaponData.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/HudRoot.h"
#include "src/masterdata/tables10/Fixture.h"

#include "engine/Engine.h"

namespace orvane {
namespace registry_body_test {

using engine::GameObject;
using engine::Ref;

// The effect rows of each group, built on request.
class StubEffectTables : public engine::MonoBehaviour, public IEffectTableLookup {
public:
  std::map<int32_t, std::vector<ItemEffectData>> Groups;
  ItemData GetItemRow(int32_t) override { return {}; }
  ItemEffectData GetEffectRow(int32_t) override { return {}; }
  // Asking for an unknown group adds an empty list, so the returned reference is valid for any id.
  // A map keeps such references valid when more groups are added.
  const std::vector<ItemEffectData>& GetEffectRows(int32_t groupId) override { return Groups[groupId]; }
};

// A body component that counts the rebuilds of its parameters.
class CountingComponent : public CharacterComponent {
public:
  int Rebuilds = 0;
  // Only counts the call and reports success, so a test can tell how often the registry asked for
  // a rebuild without needing real soul data.
  bool ApplySoulStatus(StatusSetup2&) override {
    ++Rebuilds;
    return true;
  }
};

// The kind is passed as a plain number so that tests can also use kinds that have no modifier
// slot, such as 3 and 15.
masterdata::ItemEffectDataT Effect(int32_t id, int32_t group, int32_t kind, int32_t amount) {
  masterdata::ItemEffectDataT e;
  e.Id = id, e.GroupId = group, e.Kind = static_cast<masterdata::ItemEffectKind>(kind), e.Amount = amount;
  return e;
}

masterdata::FoodDataT Food(int32_t id, int32_t group) {
  masterdata::FoodDataT f;
  f.Id = id, f.EffectGroupId = group;
  return f;
}

// A scene with a prefab registry whose scene root takes released bodies, the effect tables (dish 1:
// kind 6 at 10 %; dish 2: kind 6 at 5 %, kinds 3, 8 (120 %) and 15), meal 4 at 40 %, the soul's status
// set-up, and bodies of characters with registered statuses.
struct BodyScene {
  Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
  Ref<GameObject> sceneRoot = GameObject::Create("SceneRoot");
  Ref<PrefabRegistry> prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
  Ref<StubEffectTables> tables;
  Ref<MasterDataHost> host;

  BodyScene() {
    // A released body is placed under the object found by this name. Without the entry there would
    // be no scene root to move it to.
    prefabs->Entries[PrefabRegistry::SceneRootName] = sceneRoot;
    GlobalGameState::SetPrefabs(prefabs);
    auto lookup = GameObject::Create("Tables");
    tables = lookup->AddComponent<StubEffectTables>();
    // The effect tables are set by hand; the registry reaches the stub through the lookup and
    // never gets it directly.
    lookup->AddComponent<BattleTableLookup>()->EffectTables = tables;
    auto dir = mdtest::DataFolder();
    std::vector<t10::Native<Combination>> meals(1);
    meals[0].Id = 4, meals[0].Rate = 40;
    // The food rows link a dish to its effect group, dish 1 to 11 and dish 2 to 12, while the
    // combination row supplies the rate of a current meal.
    host = t10::Host({t10::Table<FoodData>(dir, {Food(1, 11), Food(2, 12)}), t10::Table<Combination>(dir, meals)});
    const auto effects = t10::Rows<ItemEffectData>(
        {Effect(1, 11, 6, 10), Effect(2, 12, 6, 5), Effect(3, 12, 3, 50), Effect(4, 12, 8, 120), Effect(5, 12, 15, 9)});
    tables->Groups[11] = {effects[0]};
    tables->Groups[12] = {effects[1], effects[2], effects[3], effects[4]};
    GlobalGameState::SetStatusSetup(GameObject::Create("Soul")->AddComponent<StatusSetup2>());
  }

  // A registered HUD whose panel host's first instance is a hidden gauge; returns the gauge.
  Ref<GameObject> HudWithHiddenGauge() {
    auto hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
    hud->hudPanel = GameObject::Create("Panel")->AddComponent<AutoHudPanel>();
    auto gauge = GameObject::Create("Gauge");
    // The gauge starts hidden, so finding it active later proves that the registry had it shown.
    gauge->SetActive(false);
    hud->hudPanel->panelInstanceA = gauge;
    GlobalGameState::SetHud(hud);
    return gauge;
  }

  // A body whose character component (on a child) carries the id, body kind and weapon value.
  Ref<GameObject> Body(int64_t id, int32_t weaponValue = 30, int32_t kind = 0, bool registered = true) {
    // The component goes on a child, which lets tests tell a move of the whole body from a move of
    // the model.
    auto body = GameObject::Create("Body" + std::to_string(id));
    auto model = GameObject::Create("Model");
    model->transform()->SetParent(body->transform().get(), false);
    auto component = model->AddComponent<CountingComponent>();
    component->Calculator->SetCharacterId(id);
    component->Calculator->SetCatalogueKind(kind);
    masterdata::WeaponDataT weapon;
    // The weapon value is stored as the weapon's special skill id, the number the registry notes
    // as text once a body is attached.
    weapon.Id = 1, weapon.SpecialSkillId = weaponValue;
    component->Calculator->SetWeaponRow(t10::Rows<WeaponData>({weapon}).front());
    // Leaving this out gives a body that cannot be attached, because the registry has no status
    // for its id.
    if (registered) registry->RegisterStatus(id, std::make_shared<CharacterStatus>());
    return body;
  }
  ~BodyScene() {
    // Each scene hosts its own tables, so these are removed before the next scene in the same test
    // sets up others.
    if (host) engine::Object::DestroyImmediate(host->gameObject().get());
  }
  int Rebuilds(const Ref<GameObject>& body) const {
    // The argument includes inactive objects, so the count can also be read from a body that has
    // been hidden.
    return body->GetComponentInChildren<CountingComponent>(true)->Rebuilds;
  }
};

TEST(CharacterStatusRegistryBodies, AttachAndDetachMoveTheBodyAndKeepTheBookkeeping) {
  BodyScene s;
  auto quest = QuestProgress::Create();
  auto gauge = s.HudWithHiddenGauge();

  auto first = s.Body(7);
  // Attaching the first body checks the whole chain: parent, component, active id, used mark and
  // one rebuild.
  s.registry->AttachActiveBody(first);
  EXPECT_EQ(s.registry->ActiveBody, first);
  EXPECT_EQ(s.registry->ActiveBodyComponent, first->GetComponentInChildren<CharacterComponent>(true));
  EXPECT_EQ(first->transform()->parent(), s.registry->transform()) << "kept under the registry";
  EXPECT_EQ(GameState::ActiveBodyId, 7);
  std::shared_ptr<CharacterStatus> status;
  ASSERT_TRUE(s.registry->TryGetStatus(7, status));
  EXPECT_TRUE(status->HasBeenUsed);
  EXPECT_EQ(s.Rebuilds(first), 1) << "the meal modifiers are recomputed and the parameters rebuilt";

  // The pose is applied to the character component's transform and not to the body's root, which
  // is why the model is read below.
  s.registry->SetActiveBodyPose(engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0));
  const auto model = s.registry->ActiveBodyComponent->transform();
  EXPECT_EQ(model->position(), engine::Vector3(1, 2, 3));
  EXPECT_NEAR(model->eulerAngles().y, 90.0f, 1e-3f);

  // A paused quest: the old body is hidden, the flag cleared and the HUD status shown.
  quest->SetChangePending(true);
  auto second = s.Body(8);
  // Attaching a second body also releases the first. The pending change adds three effects to
  // that: the old body is hidden, the flag is cleared and the gauge is shown.
  s.registry->AttachActiveBody(second);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(quest->ChangePending());
  EXPECT_TRUE(gauge->activeSelf());
  EXPECT_EQ(first->transform()->parent(), s.sceneRoot->transform()) << "released under the scene root";
  EXPECT_EQ(GameState::ActiveBodyId, 8);

  // Bodies the registry cannot keep change nothing.
  auto unregistered = s.Body(9, 30, 0, false);
  auto bare = GameObject::Create("Bare");
  // The three bodies fail for different reasons: no status for the id, no character component, no
  // object at all. The checks must come before the current body is released, or the second body
  // would already be gone when the exception is thrown.
  for (const auto& body : {unregistered, bare, Ref<GameObject>()}) {
    EXPECT_THROW(s.registry->AttachActiveBody(body), std::invalid_argument);
    EXPECT_EQ(s.registry->ActiveBody, second);
    EXPECT_EQ(second->transform()->parent(), s.registry->transform());
    EXPECT_EQ(GameState::ActiveBodyId, 8);
  }

  s.registry->DetachActiveBody(false);
  EXPECT_FALSE(s.registry->ActiveBody);
  EXPECT_FALSE(s.registry->ActiveBodyComponent);
  EXPECT_EQ(second->transform()->parent(), s.sceneRoot->transform());
  EXPECT_EQ(GameState::ActiveBodyId, 8) << "kept when not asked to clear";
  // A released body can be attached again; it is needed once more for the detach without a prefab
  // registry.
  s.registry->AttachActiveBody(second);
  GlobalGameState::SetPrefabs({});
  s.registry->DetachActiveBody(true);
  EXPECT_FALSE(second->transform()->parent()) << "without a prefab registry the body stays at the top";
  // True asks for the active id to be cleared, and -1 stands for nobody.
  EXPECT_EQ(GameState::ActiveBodyId, -1);
  s.registry->DetachActiveBody(true);  // nothing active: nothing happens
  s.registry->SetActiveBodyPose(engine::Vector3(), engine::Vector3());
}

TEST(CharacterStatusRegistryBodies, WithoutTheFieldAndHudHooksAReleasedBodyStaysAtTheTopAndNoPanelShows) {
  BodyScene s;
  auto quest = QuestProgress::Create();
  auto gauge = s.HudWithHiddenGauge();
  struct Unset {
    // The exchange empties the hook and keeps its old value in one step. The destructor puts both
    // hooks back even when the test leaves early, since they are shared with other tests.
    BodyReleaseHooks::SceneRootFn* root = std::exchange(BodyReleaseHooks::SceneRoot, nullptr);
    HudPanelHooks::ShowFn* show = HudPanelHooks::SetShow(nullptr);
    ~Unset() {
      BodyReleaseHooks::SceneRoot = root;
      HudPanelHooks::SetShow(show);
    }
  } unset;

  auto first = s.Body(7);
  s.registry->AttachActiveBody(first);
  quest->SetChangePending(true);
  // With neither hook set the change of bodies still completes: the pending flag is cleared, and
  // only the gauge and the new parent are left out.
  s.registry->AttachActiveBody(s.Body(8));
  EXPECT_FALSE(quest->ChangePending());
  EXPECT_FALSE(gauge->activeSelf());
  EXPECT_FALSE(first->transform()->parent()) << "the scene root is not reached";
  // The HUD is registered globally, so it is taken out again before another test can find it.
  GlobalGameState::SetHud({});
}

TEST(CharacterStatusRegistryBodies, MealsWeaponKeysQuestsAndPauses) {
  struct Case {
    const char* what;
    std::function<void(BodyScene&)> run;
  };
  const Case cases[] = {
      {"two dishes granting kind 6: the larger rate, the later dish",
       [](BodyScene& s) {
         auto body = s.Body(7);
         s.registry->AttachActiveBody(body);
         s.registry->AddEatenDish(1);
         s.registry->AddEatenDish(2);
         EXPECT_EQ(s.registry->GetLastEatenDish(), 2);
         // Amounts are percentages, so 10 becomes 0.1 and 120 becomes 1.2. For kind 6 dish 1
         // offers 0.1 and dish 2 only 0.05: the larger rate stays, yet the dish noted is 2, the
         // one applied last.
         s.registry->RecomputeMealModifiers();
         EXPECT_EQ(s.registry->MealModifier(6).DishId, 2);
         EXPECT_FLOAT_EQ(s.registry->MealModifier(6).Rate, 0.1f);
         EXPECT_FLOAT_EQ(s.registry->MealModifier(8).Rate, 1.2f);
         // A fresh slot holds dish 0, so the -1 shows that the recompute has written to this slot
         // too.
         EXPECT_EQ(s.registry->MealModifier(5).DishId, -1) << "untouched kinds are reset";
         EXPECT_EQ(s.registry->MealModifier(5).Rate, 0.0f);
         // Eating a dish rebuilds nothing by itself; the new effects count only after a recompute.
         EXPECT_EQ(s.Rebuilds(body), 2) << "the attach and the recompute rebuild the parameters";
       }},
      {"rates of kinds 3, 8 and 15 with a current meal",
       [](BodyScene& s) {
         s.registry->AttachActiveBody(s.Body(7));
         s.registry->AddEatenDish(2);
         s.registry->RecomputeMealModifiers();
         // The current meal is separate from the list of eaten dishes. Slots 6 and 8 were set by
         // dish 2, but the rate answered is the 40 % of meal 4.
         s.registry->FindCurrentFoodData()->DishId = 4;
         EXPECT_EQ(s.registry->GetMealEffectRate(3), 0.0f);
         EXPECT_EQ(s.registry->GetMealEffectRate(15), 0.0f);
         EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(8), 0.4f) << "kind 8 set above its neutral 1.0";
         EXPECT_FLOAT_EQ(s.registry->GetMealEffectRate(6), 0.4f);
         EXPECT_EQ(s.registry->GetMealEffectRate(7), 0.0f) << "a slot no dish set";
       }},
      {"a quest keeps the active id and applies no dish",
       [](BodyScene& s) {
         // An id that belongs to no body here is planted, so any write by the attach or the detach
         // would be seen.
         GameState::ActiveBodyId = 3;
         GameState::IsQuestActive = true;
         auto body = s.Body(7);
         s.registry->AttachActiveBody(body);
         EXPECT_EQ(GameState::ActiveBodyId, 3);
         s.registry->AddEatenDish(1);
         // A rate is put into the slot so that the 0 checked below can only come from the reset.
         s.registry->MealModifier(6).Rate = 0.5f;
         s.registry->RecomputeMealModifiers();
         EXPECT_EQ(s.registry->MealModifier(6).Rate, 0.0f) << "reset, no dish applied";
         // During a quest neither the attach nor the recompute rebuilds the parameters.
         EXPECT_EQ(s.Rebuilds(body), 0);
         s.registry->DetachActiveBody(true);
         EXPECT_EQ(GameState::ActiveBodyId, 3);
       }},
      {"weapon keys once, and never for the excluded body or kind 1",
       [](BodyScene& s) {
         // Two bodies share the value 30, which is noted once. The excluded body brings 40 and the
         // body of kind 1 brings 50, and neither may appear in the list.
         s.registry->AttachActiveBody(s.Body(7, 30));
         s.registry->AttachActiveBody(s.Body(8, 30));
         s.registry->AttachActiveBody(s.Body(CharacterStatusRegistry::UnseenWeaponBodyId, 40));
         s.registry->AttachActiveBody(s.Body(9, 50, 1));
         EXPECT_EQ(GameState::PossessedBodyNames, std::vector<std::string>{"30"});
       }},
      {"ClearFoodData does nothing during a quest pause",
       [](BodyScene& s) {
         auto quest = QuestProgress::Create();
         quest->SetChangePending(true);
         // The body is built only for its registration, which adds the one food entry; it is never
         // attached.
         s.Body(7);
         s.registry->ClearFoodData(false);
         EXPECT_EQ(s.registry->FoodEntries.size(), 1u);
         quest->SetChangePending(false);
         s.registry->ClearFoodData(false);
         EXPECT_TRUE(s.registry->FoodEntries.empty());
       }},
      {"reads answer -1, 0 or none without an active body or dishes",
       [](BodyScene& s) {
         EXPECT_EQ(s.registry->GetLastEatenDish(), -1);
         EXPECT_EQ(s.registry->FindCurrentFoodData(), nullptr);
         // Reading without an active body gives a neutral answer, but adding a dish throws,
         // because there is no entry to add it to.
         EXPECT_THROW(s.registry->AddEatenDish(1), std::logic_error);
         s.registry->AttachActiveBody(s.Body(7));
         EXPECT_EQ(s.registry->GetLastEatenDish(), -1) << "an empty dish list";
         // The body stays active while its entry is removed, which is a different path from the
         // empty dish list above and must give the same -1.
         s.registry->FoodEntries.clear();
         EXPECT_EQ(s.registry->GetLastEatenDish(), -1) << "no entry";
       }},
  };
  // Every case gets a new scene, but the registry behind it is the same instance, so what a case
  // leaves there has to be removed by hand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BodyScene s;
    c.run(s);
    // Back to a fresh registry for the next case.
    GameState::IsQuestActive = false;
    // The quest flag has to be off by now: during a quest a detach keeps the active id, and the 3
    // planted by one case would reach the next.
    s.registry->DetachActiveBody(true);
    s.registry->Clear();
    s.registry->FoodEntries.clear();
    s.registry->MealModifiers = {};
    // Writes the neutral values back by hand. A recompute leaves dish -1 in slots no dish has set,
    // which is not the state a fresh registry starts from.
    for (int32_t kind = 4; kind <= 14; ++kind) s.registry->MealModifier(kind) = {kind == 8 ? -1 : 0, kind == 8 ? 1.0f : 0.0f};
    GameState::PossessedBodyNames.clear();
    // Cases that create a quest leave it as the current one, and a pending change in it would
    // alter the next attach.
    GlobalGameState::SetCurrentQuest(nullptr);
  }
}

}  // namespace registry_body_test
}  // namespace orvane
