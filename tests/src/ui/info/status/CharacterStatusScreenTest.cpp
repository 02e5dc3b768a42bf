// The character status page: modifier rows from the HUD pool in display order, plain or under the
// dish header, the buff section, rebuilds, and what a build shows without a player, a food entry, a
// HUD or a window; the body portrait beside it.
#include "ui/info/status/BodyPortraitPanel.h"
#include "ui/info/status/CharacterStatusScreen.h"
#include "ui/info/status/DishEffectRow.h"
#include "ui/info/status/DishHeaderPanel.h"
#include "ui/info/status/PlainEffectRow.h"
#include "ui/info/status/SpecialEffectSection.h"

#include "boot/AssetAddress.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/food/CombinationPanel.h"
#include "ui/hud/food/FoodBuffPanel.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/hud/windows/UiWindowFactory.h"
#include "ui/hud/windows/UiWindowPool.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/widgets/SkillInfoPanel.h"
#include "masterdata/tables/Combination.h"

#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables10/Fixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/serialization/PrefabFile.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace character_status_screen_test {

using namespace engine;
using namespace orvane;

// The four heights differ, so a content height tells which windows were counted. One plain row
// with the buff section gives 40 + 70 = 110, and a header with two dish rows gives 100 + 2 * 30 =
// 160.
constexpr float PlainHeight = 40.0f;
constexpr float DishRowHeight = 30.0f;
constexpr float HeaderHeight = 100.0f;
constexpr float SectionHeight = 70.0f;

// The cast gives null when the object has a plain transform, so this is meant for objects made as
// UI objects.
Ref<ui::RectTransform> RectOf(const Ref<GameObject>& object) {
    return Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(object->transformPtr()));
}

Ref<ui::TMP_Text> ChildText(const Ref<GameObject>& parent, const std::string& name) {
    auto child = testsupport::UiObject(name);
    child->transformPtr()->SetParent(parent->transformPtr(), false);
    return child->AddComponent<ui::TextMeshProUGUI>();
}

// The windows are loaded through a catalog and prefab files written to a data folder, so a build
// passes through the real factory and pool. The registry is filled with one active body and its
// food entry.
class CharacterStatusScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetFrameRate(60);
        dir_ = mdtest::DataFolder();
        nlohmann::json entries = nlohmann::json::array();
        entries.push_back(RowPrefab<PlainEffectRow>(CharacterStatusScreen::PlainRowWindow, PlainHeight));
        entries.push_back(RowPrefab<DishEffectRow>(CharacterStatusScreen::DishRowWindow, DishRowHeight));
        entries.push_back(HeaderPrefab());
        entries.push_back(SectionPrefab());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. The catalog is therefore complete on disk before Addressables is initialized
        // on the next line.
        std::ofstream(dir_ / "catalog.json") << nlohmann::json{{"entries", entries}}.dump();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // Messages from the setup are dropped, so that a load failure found later belongs to the
        // test itself.
        Debug::ClearCaptured();

        auto hudObject = GameObject::Create("Hud");
        // The HUD is created before the page. The first test expects the page in
        // hud_->infoPageState although nothing here assigns it, so the page needs a HUD to find
        // when it is added.
        hud_ = hudObject->AddComponent<HudRoot>();
        hud_->windowPool = hudObject->AddComponent<UiWindowPool>();
        hud_->windowPool->factory = hudObject->AddComponent<UiWindowFactory>();

        auto pageObject = testsupport::UiObject("StatusPage");
        page_ = pageObject->AddComponent<CharacterStatusScreen>();
        // A view lower than two rows, so that two rows can scroll.
        auto scrollObject = testsupport::UiObject("Scroll");
        RectOf(scrollObject)->set_sizeDelta(Vector2(320, PlainHeight + 10));
        page_->scrollView = scrollObject->AddComponent<ui::ScrollRect>();
        auto contentObject = testsupport::UiObject("Content");
        contentObject->transformPtr()->SetParent(scrollObject->transformPtr(), false);
        page_->content = RectOf(contentObject);
        // No build in these tests comes to a height of 999. A check of the content height, even
        // one for 0, therefore shows that the build has written it.
        page_->content->set_sizeDelta(Vector2(320, 999));
        page_->scrollView->set_content(page_->content);
        page_->controlIndicator = GameObject::Create("Indicator");

        registry_ = CharacterStatusRegistry::Instance();
        body_ = GameObject::Create("Body");
        effects_ = body_->AddComponent<TimedEffectRegistry>();
        auto setup = body_->AddComponent<StatusSetup>();
        setup->TimedEffects = effects_;
        // The calculator's character id matches the food entry's CharaId of 5, which ties the
        // active body to that entry. With NoDish the page uses plain rows; a test sets another
        // DishId to get the dish layout.
        setup->Calculator->SetCharacterId(5);
        registry_->ActiveBody = body_;
        registry_->ActiveBodyComponent = setup;
        CharacterFoodDataT food;
        food.CharaId = 5, food.DishId = Combination::NoDish;
        registry_->FoodEntries = {food};
    }

    // A window prefab under the UI prefab address of the name, dumped from a live object.
    nlohmann::json Dump(const Ref<GameObject>& root, const std::string& name) {
        // The catalog stores the path relative to the data folder, while the file is written below
        // dir_. Both must be built from the same name.
        const std::string file = "prefabs/" + name + ".json";
        std::filesystem::create_directories(dir_ / "prefabs");
        std::ofstream(dir_ / file) << PrefabFile::Dump(*root).dump();
        // The live template is removed as soon as it has been written. Left in the scene, it would
        // be found by searches such as the one that counts visible sections.
        Object::DestroyImmediate(root.get());
        return {{"address", AssetAddress::UiPrefab(name)}, {"type", "GameObject"}, {"file", file}};
    }

    // One template serves both row types because they use the same field names: rect, label,
    // valueText and linked.
    template <class Row>
    nlohmann::json RowPrefab(const std::string& name, float height) {
        auto root = testsupport::UiObject(name);
        RectOf(root)->set_sizeDelta(Vector2(300, height));
        auto row = root->AddComponent<Row>();
        row->rect = RectOf(root);
        row->label = ChildText(root, "Label");
        row->valueText = ChildText(root, "Value");
        auto linked = testsupport::UiObject("Marker");
        // The marker is placed under the root so that it is part of the dumped prefab. It is an
        // object of its own, with an active flag separate from the row's.
        linked->transformPtr()->SetParent(root->transformPtr(), false);
        row->linked = linked->AddComponent<ui::Image>();
        return Dump(root, name);
    }

    nlohmann::json HeaderPrefab() {
        auto root = testsupport::UiObject("Header");
        RectOf(root)->set_sizeDelta(Vector2(300, HeaderHeight));
        auto header = root->AddComponent<DishHeaderPanel>();
        header->rect = RectOf(root);
        header->nameText = ChildText(root, "Name");
        // The address comes from the window constant, not from the root object's name, so the page
        // finds the prefab under the name it asks for.
        return Dump(root, CharacterStatusScreen::DishHeaderWindow);
    }

    nlohmann::json SectionPrefab() {
        auto root = testsupport::UiObject("Section");
        RectOf(root)->set_sizeDelta(Vector2(300, SectionHeight));
        auto section = root->AddComponent<SpecialEffectSection>();
        section->rect = RectOf(root);
        section->nameText = ChildText(root, "Name");
        return Dump(root, CharacterStatusScreen::SpecialSectionWindow);
    }

    // A rate stays in the registry until it is set again. A test that builds twice must therefore
    // reset the kinds it no longer wants to see.
    void SetRate(int32_t kind, float rate) { registry_->MealModifier(kind).Rate = rate; }

    void Build() {
        // The view starts at the bottom, so a position of 1 after the build shows that the build
        // scrolled to the top. The view is 50 high and two plain rows take 80, so there is
        // something to scroll.
        page_->scrollView->set_verticalNormalizedPosition(0.0f);
        task::Task<void> build = page_->BuildAsync();
        // A failed ASSERT in a helper returns from the helper only, so after a timeout the calling
        // test carries on and its own checks run on an unfinished page.
        ASSERT_TRUE(Player::RunUntil([&] { return build.IsCompleted(); }, 300));
        build.GetResult();
    }

    float ContentHeight() const { return page_->content->sizeDelta().y; }

    template <class Row>
    static std::vector<std::string> ShownValues(const std::vector<Ref<Row>>& rows) {
        std::vector<std::string> values;
        // Rows that are null or inactive are skipped, since the page keeps surplus pooled rows in
        // its list. The order of the list is kept, so the result also checks the display order.
        for (const Ref<Row>& row : rows)
            if (row && row->gameObject()->activeSelf()) values.push_back(row->valueText->text());
        return values;
    }

    std::filesystem::path dir_;
    Ref<HudRoot> hud_;
    Ref<CharacterStatusScreen> page_;
    Ref<CharacterStatusRegistry> registry_;
    Ref<GameObject> body_;
    Ref<TimedEffectRegistry> effects_;
};

TEST_F(CharacterStatusScreenTest, ThePageRegistersInTheHudAndItsWindowsJoinIt) {
    EXPECT_EQ(hud_->infoPageState, page_);
    EXPECT_EQ(CharacterStatusScreen::Current(), page_);
    // Kinds 4 and 6 have rates and kind 5 has none. The second row must then carry label 2, not
    // label 1, which shows that a label follows its kind and not the row's position.
    SetRate(4, 0.1f);
    SetRate(6, 0.3f);
    Build();
    ASSERT_EQ(page_->PlainRows().size(), 2u);
    // The rows hang under the page itself, while the sum of their heights is written to the scroll
    // content.
    EXPECT_EQ(page_->PlainRows()[0]->transformPtr()->parent().get(), page_->transformPtr());
    EXPECT_EQ(page_->PlainRows()[0]->label->text(), CharacterTextKeys::GetMenuText(CharacterStatusScreen::LabelKeys[0]));
    EXPECT_EQ(page_->PlainRows()[1]->label->text(), CharacterTextKeys::GetMenuText(CharacterStatusScreen::LabelKeys[2]));
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"10%", "30%"}));
    EXPECT_FLOAT_EQ(ContentHeight(), 2 * PlainHeight);
    EXPECT_FLOAT_EQ(page_->scrollView->verticalNormalizedPosition(), 1.0f) << "scrolled to the top";
    EXPECT_FALSE(page_->DishHeader());
}

// A build asks the HUD's buff and combination panels to refresh: without a food panel the buff panel
// goes to its place for a meal without a dish, and the combination panel's value block to its own.
TEST_F(CharacterStatusScreenTest, ABuildRefreshesTheHudsFoodPanels) {
    auto groupObject = GameObject::Create("FoodEffects");
    hud_->foodEffectGroup = groupObject->AddComponent<FoodEffectHudGroup>();
    auto buffObject = testsupport::UiObject("Buff");
    auto buff = buffObject->AddComponent<FoodBuffPanel>();
    buff->rect = RectOf(buffObject);
    // The starting height is far from the expected one, so the refresh is visible. The x of 12
    // must survive it, as only y is set.
    buff->rect->set_anchoredPosition(Vector2(12, -300));
    auto comboObject = testsupport::UiObject("Combination");
    auto combination = comboObject->AddComponent<CombinationPanel>();
    auto valueObject = testsupport::UiObject("Value");
    valueObject->transformPtr()->SetParent(comboObject->transformPtr(), false);
    combination->valueRect = RectOf(valueObject);
    // Neither panel was assigned to the group by the test. They are expected to have registered
    // themselves when added, so the group has to exist first.
    ASSERT_EQ(hud_->foodEffectGroup->buffPanel, buff);
    ASSERT_EQ(hud_->foodEffectGroup->combinationPanel, combination);

    Build();
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(12, FoodBuffPanel::FallbackY));
    EXPECT_EQ(combination->valueRect->anchoredPosition(), Vector2(3, -65));
}

TEST_F(CharacterStatusScreenTest, NoModifierAndNoDishBuildsNoRow) {
    Build();
    EXPECT_TRUE(page_->PlainRows().empty());
    EXPECT_TRUE(page_->DishRows().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), 0.0f);
}

TEST_F(CharacterStatusScreenTest, ADishWithoutModifiersShowsOnlyItsHeader) {
    registry_->FoodEntries[0].DishId = 3;
    // The negative rate must not produce a row, so the header stands alone and the content height
    // is exactly its 100.
    SetRate(5, -0.2f);
    Build();
    ASSERT_TRUE(page_->DishHeader());
    EXPECT_TRUE(page_->DishHeader()->gameObject()->activeSelf());
    EXPECT_TRUE(page_->DishRows().empty());
    EXPECT_TRUE(page_->PlainRows().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), HeaderHeight);
}

TEST_F(CharacterStatusScreenTest, TheFactorKindShowsItsRateMinusOneAndKeepsTheDisplayOrder) {
    registry_->FoodEntries[0].DishId = 3;
    // Kind 8 is a factor whose neutral value is 1, so it is shown as the rate minus one. 1.0 gives
    // 0 and no row, while 1.25 below gives 0.25 and reads 25%.
    SetRate(8, 1.0f);
    Build();
    EXPECT_TRUE(page_->DishRows().empty()) << "a factor of 1 changes nothing";

    page_->HideAll();
    SetRate(8, 1.25f);
    SetRate(13, 0.5f);
    Build();
    EXPECT_EQ(ShownValues(page_->DishRows()), (std::vector<std::string>{"50%", "25%"})) << "kind 13 before kind 8";
    // Kind 8 stands at display index 9, not at 8 - 4 = 4, and kind 13 comes before it. The label
    // keys and the modifier list share this order, so a change to one has to be made in the other.
    EXPECT_EQ(page_->DishRows()[1]->label->text(), CharacterTextKeys::GetMenuText(CharacterStatusScreen::LabelKeys[9]));
    EXPECT_FLOAT_EQ(ContentHeight(), HeaderHeight + 2 * DishRowHeight);
    ASSERT_EQ(page_->Modifiers().size(), 11u);
    EXPECT_FLOAT_EQ(page_->Modifiers()[9].Rate, 0.25f);
}

TEST_F(CharacterStatusScreenTest, AShorterRebuildHidesTheRowsItDoesNotUse) {
    SetRate(4, 0.1f);
    SetRate(5, 0.2f);
    SetRate(6, 0.3f);
    Build();
    // HideAll makes the shown windows idle again, so the next build can take them from the pool
    // instead of making new ones.
    page_->HideAll();
    EXPECT_TRUE(ShownValues(page_->PlainRows()).empty());
    SetRate(4, 0.0f);
    SetRate(6, 0.0f);
    Build();
    // The list still holds three rows although one is needed. Code that reads PlainRows must look
    // at the active flag and not at the size.
    EXPECT_EQ(page_->PlainRows().size(), 3u) << "the pooled windows are reused";
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"20%"}));
    EXPECT_FLOAT_EQ(ContentHeight(), PlainHeight);

    // Without HideAll the shown windows are not idle: new ones are made, the surplus hidden.
    SetRate(4, 0.4f);
    Build();
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"40%", "20%"}));
    for (const auto& row : page_->PlainRows()) {
        if (!row->gameObject()->activeSelf()) {
            // activeSelf is the marker's own flag and would stay true under a hidden parent. The
            // check therefore shows that the page switches the marker off itself.
            EXPECT_FALSE(row->linked->gameObject()->activeSelf());
        }
    }
    EXPECT_FLOAT_EQ(ContentHeight(), 2 * PlainHeight);
}

TEST_F(CharacterStatusScreenTest, ABuildStartedWhileAnotherWaitsForItsWindowsCountsItsRowsOnce) {
    // The page shown twice in one frame (the menu's first load): the later build owns the page.
    SetRate(5, 0.2f);
    // Neither task is awaited before the next starts, so both builds overlap while their windows
    // load. If the earlier one still added its row, the values would read 20% twice and the height
    // would be 80.
    task::Task<void> first = page_->BuildAsync();
    task::Task<void> second = page_->BuildAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 300));
    first.GetResult();
    second.GetResult();
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"20%"}));
    EXPECT_FLOAT_EQ(ContentHeight(), PlainHeight);
}

TEST_F(CharacterStatusScreenTest, TheBuffSectionShowsWhileTheBodyCarriesItsBuff) {
    SetRate(7, 0.5f);
    Build();
    EXPECT_FALSE(page_->SpecialSection());
    // Indexing creates the entry, and its presence under the key -1 is what counts as carrying the
    // buff. No value has to be filled in.
    effects_->SingleEffects[-1];
    page_->HideAll();
    Build();
    ASSERT_TRUE(page_->SpecialSection());
    EXPECT_TRUE(page_->SpecialSection()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ContentHeight(), PlainHeight + SectionHeight);
    page_->HideAll();
    EXPECT_FALSE(page_->SpecialSection()->gameObject()->activeSelf());
}

TEST_F(CharacterStatusScreenTest, TwoBuildsInOneFrameWithTheBuffShowOneSection) {
    // The menu's first load shows the page twice: the earlier build's section window goes back to the pool.
    effects_->SingleEffects[-1];
    task::Task<void> first = page_->BuildAsync();
    task::Task<void> second = page_->BuildAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 300));
    first.GetResult();
    second.GetResult();
    int shown = 0;
    // The search covers the whole scene and not just the section the page knows. A window left
    // visible by the earlier build would be counted here even though the page has lost track of
    // it.
    for (const Ref<SpecialEffectSection>& section : Object::FindObjectsOfType<SpecialEffectSection>(false))
        if (section->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(ContentHeight(), SectionHeight);
}

TEST_F(CharacterStatusScreenTest, TheBuffSectionNeedsAnExtendedCharacter) {
    // This body has the same character id and the buff is still registered, but its component is
    // not a StatusSetup. TryGetActiveCharacter then returns false and leaves the reference empty,
    // so no section is built.
    auto plain = GameObject::Create("Plain")->AddComponent<CharacterComponent>();
    plain->Calculator->SetCharacterId(5);
    registry_->ActiveBodyComponent = plain;
    effects_->SingleEffects[-1];
    Build();
    EXPECT_FALSE(page_->SpecialSection());
    Ref<StatusSetup> character;
    EXPECT_FALSE(CharacterStatusScreen::TryGetActiveCharacter(character));
    EXPECT_FALSE(character);
}

TEST_F(CharacterStatusScreenTest, TheControlIndicatorFollowsThePlayersCharacter) {
    auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    auto player = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    // The page finds the player through the directory under this name. Being registered is not
    // enough: the indicator stays off until the player controls a character.
    directory->Registry->RegisterObject(player, PlayerController::ObjectName);
    Build();
    EXPECT_FALSE(page_->controlIndicator->activeSelf());
    player->ControlledCharacter = GameObject::Create("Hero")->AddComponent<chartest::TestCharacter>();
    Build();
    EXPECT_TRUE(page_->controlIndicator->activeSelf());
}

TEST_F(CharacterStatusScreenTest, WithoutAPlayerAFoodEntryOrAWindowTheBuildShowsWhatExists) {
    registry_->FoodEntries.clear();
    SetRate(4, 0.1f);
    SetRate(5, 0.2f);
    // The indicator is switched on by hand so that finding it off shows that the build did it.
    page_->controlIndicator->SetActive(true);
    Build();
    EXPECT_FALSE(page_->controlIndicator->activeSelf()) << "no registered player";
    EXPECT_FALSE(page_->CurrentFoodEntry());
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"10%", "20%"})) << "plain rows without an entry";

    // The two rows of the first build go back to the pool before the address is made to fail. The
    // second build can reuse them, and only the third row, for kind 6, needs a load that fails.
    page_->HideAll();
    addressables::Addressables::SetFailingKey(AssetAddress::UiPrefab(CharacterStatusScreen::PlainRowWindow));
    SetRate(6, 0.3f);
    Build();
    EXPECT_EQ(ShownValues(page_->PlainRows()), (std::vector<std::string>{"10%", "20%"}))
        << "the pooled rows are shown; the window that cannot be made ends the list";
    // The height counts the two rows shown and not the three wanted, so the failed window leaves
    // no gap. The later steps of the build still run, as the scroll position at the top shows.
    EXPECT_FLOAT_EQ(ContentHeight(), 2 * PlainHeight);
    EXPECT_TRUE(Debug::Contains(LogType::Error, UiWindowFactory::LoadFailedLog));
    EXPECT_FLOAT_EQ(page_->scrollView->verticalNormalizedPosition(), 1.0f);
}

TEST_F(CharacterStatusScreenTest, WithoutAHudTheBuildOpensNothing) {
    // Destroying the HUD object takes the window pool with it. The build must still finish and set
    // the height to 0, even though kind 4 has a rate to show.
    Object::DestroyImmediate(hud_->gameObject().get());
    SetRate(4, 0.1f);
    Build();
    EXPECT_TRUE(page_->PlainRows().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), 0.0f);
}

// This fixture loads the portrait through a catalog of its own, with one sprite entry. The panel's
// objects start in states opposite to the expected ones wherever the test looks for a change.
class BodyPortraitPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetFrameRate(60);
        dir_ = mdtest::DataFolder();
        // The address is built from the name Hero, so it has to match the PortraitName in the body
        // row of the test. The sprite itself is called HeroPortrait, which tells the loaded asset
        // from the requested name.
        const std::string address = AssetAddress::LocalizedImage("Hero", 0);
        std::filesystem::create_directories(dir_ / "sprites");
        std::ofstream(dir_ / "sprites/Hero.json") << R"({"type": "Sprite", "name": "HeroPortrait", "fields": {}})";
        std::ofstream(dir_ / "catalog.json") << nlohmann::json{
            {"entries", {{{"address", address}, {"type", "Sprite"}, {"file", "sprites/Hero.json"}}}}}.dump();
        MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();

        auto object = testsupport::UiObject("Portrait");
        // The object is inactive while its fields are being filled, so that the panel's first
        // activation happens in the test, with its references in place.
        object->SetActive(false);
        panel_ = object->AddComponent<BodyPortraitPanel>();
        for (auto* slot : {&panel_->objectA, &panel_->objectB, &panel_->objectC, &panel_->objectD, &panel_->portraitObject})
            *slot = GameObject::Create("Part");
        // Of the four lettered objects, objectB alone starts hidden, and it alone must be shown
        // after activation. The other three start visible and must be hidden.
        panel_->objectB->SetActive(false);
        panel_->portraitImage = testsupport::UiObject("Image")->AddComponent<ui::Image>();
        panel_->animation = testsupport::UiObject("Animation")->AddComponent<ui::Image>();
        panel_->animation->set_enabled(false);
    }

    std::filesystem::path dir_;
    Ref<BodyPortraitPanel> panel_;
};

TEST_F(BodyPortraitPanelTest, ShowsTheActiveBodysPortraitAndHidesItWithoutOne) {
    auto status = GameObject::Create("Body")->AddComponent<CharacterComponent>();
    masterdata::BodyDataT row;
    row.Id = 8, row.PortraitName = "Hero";
    status->Calculator->Setup(t10::Rows<BodyData>({row}).front(), 0);
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = status;

    // No frame is stepped between the activation and the checks, so the portrait has to be loaded
    // and assigned within this call.
    panel_->gameObject()->SetActive(true);
    EXPECT_TRUE(panel_->animation->enabled());
    EXPECT_TRUE(panel_->objectB->activeSelf());
    EXPECT_FALSE(panel_->objectA->activeSelf());
    EXPECT_FALSE(panel_->objectC->activeSelf());
    EXPECT_FALSE(panel_->objectD->activeSelf());
    EXPECT_TRUE(panel_->portraitObject->activeSelf());
    ASSERT_TRUE(panel_->portraitImage->sprite());
    EXPECT_EQ(panel_->portraitImage->sprite()->name(), "HeroPortrait");

    panel_->gameObject()->SetActive(false);
    EXPECT_FALSE(panel_->animation->enabled());
    // The body is removed while the panel is off, so the panel learns of it at the next
    // activation. The portrait object, shown before, must then be hidden.
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    panel_->gameObject()->SetActive(true);
    EXPECT_FALSE(panel_->portraitObject->activeSelf());
}

}  // namespace character_status_screen_test
