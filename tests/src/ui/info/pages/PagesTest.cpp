// The character pages on a small player: the status page's growth cost at the cap and below it,
// the learned soul skills of a mask, the simple and full gauges; the skill pages' rows, their quest
// objects and a missing status; the equipment page's lines for one- and two-category characters.
#include "ui/info/pages/EquipmentPage.h"
#include "ui/info/pages/SkillPages.h"
#include "ui/info/pages/StatusPage.h"

#include "character/status/StatusSetup2.h"
#include "field/stage/SoulSkillFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/PassiveSkill.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulSkill.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/special_skill.h"
#include "ui/info/pages/ModelPreviewSpawner.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/menu/catalogue/CommonText.h"

#include "src/ui/info/pages/PagesFixture.h"
#include "src/ui/menu/MenuContentFixture.h"
#include "support/UiObjects.h"

#include "ui/Button.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

namespace pages_test {

using namespace pagestest;

// The fixture fills the data and text tables with a few rows whose values can be recognised on the
// pages. Many values are reached in two steps: a row gives a text key, and a text table turns the
// key into the words shown, as from body 50 to BodyName50 to Knight. Where no text is found, the
// pages show MissingTextFallback.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<masterdata::SoulLevelGrowthDataT> levels(2);
        // Rows exist for levels 4 and 10 only. A character at level 3 therefore has a next row,
        // while one at level 4 has none, because level 5 is absent.
        levels[0].Id = 4, levels[0].Level = 4, levels[0].RequiredExperience = 400;
        levels[1].Id = 10, levels[1].Level = 10, levels[1].RequiredExperience = 900;
        content.Rows<SoulLevelGrowthData>(levels);
        std::vector<masterdata::SoulSkillT> skills(4);
        // PrimaryA occurs twice, in rows 2 and 4 with PrimaryB between them, so one learned flag
        // can bring in two rows that are not neighbours.
        const masterdata::SoulSkillKind kinds[] = {masterdata::SoulSkillKind::PrimaryC, masterdata::SoulSkillKind::PrimaryA,
                                                   masterdata::SoulSkillKind::PrimaryB, masterdata::SoulSkillKind::PrimaryA};
        for (int i = 0; i < 4; ++i) skills[i].Id = i + 1, skills[i].Kind = kinds[i];
        content.Rows<SoulSkill>(skills);
        masterdata::BodyDataT body;
        body.Id = 50, body.CategoryKey = "BodyName50", body.DescriptionKey = "Remark50";
        content.Rows<BodyData>({body});
        masterdata::KindWeaponT kind;
        // This is the one weapon type known here. A weapon of kind 1 and variant 2 matches it;
        // kind 1 with variant 9 finds no row and gets the fallback text.
        kind.Id = 1, kind.WeaponKind = 1, kind.WeaponGroup = 2, kind.NameKey = "LongSword";
        content.Rows<KindWeapon>({kind});
        std::vector<masterdata::PassiveSkillT> passives(2);
        passives[0].Id = 11, passives[1].Id = 12;
        content.Rows<PassiveSkill>(passives);
        masterdata::special_skillT special;
        special.Id = 30, special.NameKey = "Slash";
        content.Rows<special_skill>({special});
        content.Table(std::string(CharacterTextKeys::UiLabelTable),
                      {{std::string(EquipmentModel::WeaponKindLabelKey), "Kind"},
                       {std::string(EquipmentModel::BodyLabelKey), "Body"},
                       {std::string(SoulStatusModel::IntGaugeLabelKey), "Life"},
                       {std::string(CharacterTextKeys::PageLabelKeyD), "Grade"},
                       {"PageLabelE3", "Grade 3"}});
        content.Table(std::string(CharacterTextKeys::BodyDetailTable), {{"Sword", "A sword"}});
        content.Table(std::string(CharacterTextKeys::BodyTextTable), {{"LongSword", "Long sword"}});
        content.Table(std::string(CharacterTextKeys::MenuTextTable), {{"BodyName50", "Knight"}});
        content.Table(std::string(CharacterTextKeys::SkillNameTable), {{"Slash", "Slash!"}});
        content.Table(std::string(CommonText::Table), {{"Remark50", "Remarks"}});
        content.Start();
    }
    void TearDown() override {
        // These values are static and outlive the fixture. Left set, a soul status or a running
        // quest would reach the next test.
        GlobalGameState::SetStatusSetup({});
        GlobalGameState::SetCounter({});
        GameState::IsQuestActive = false;
    }

    // The player's soul status on the controller's object.
    Ref<StatusSetup2> AddSoul(PlayerRig& rig, int32_t level, int32_t maxLevel, int32_t points) {
        // The controller's object stays inactive from here on, so the models and pages under test
        // have to find the player without needing an active object.
        rig.player->gameObject()->SetActive(false);
        auto soul = rig.player->gameObject()->AddComponent<StatusSetup2>();
        // The second argument of a stat is its upper bound and the third its current value. The
        // current values differ so that they can be told apart on the page: 80, 0.5 and 20 appear
        // among the stat pairs, the gauge's 40 does not.
        soul->Level = std::make_shared<SoulLevelStat>(1, maxLevel, level);
        soul->Experience = std::make_shared<SoulExperienceStat>(0, 99999, points);
        soul->WearStat = std::make_shared<SoulPointStat>(0, 100, 20);
        soul->Status = std::make_shared<LifeStat>(0, 100, 80);
        soul->Stamina = std::make_shared<StaminaStat>(0.0f, 1.0f, 0.5f);
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, 40);
        GlobalGameState::SetStatusSetup(soul);
        return soul;
    }
    static void GiveStats(CharacterComponent& status) {
        // Current value and maximum differ because the views use both: the gauge panel shows
        // 250/300, the equipment page shows the maximum 300 alone.
        status.Status = std::make_shared<LifeStat>(0, 300, 250);
        status.Stamina = std::make_shared<StaminaStat>(0.0f, 2.0f, 1.5f);
        status.Strength = std::make_shared<StrengthStat>(0, 999, 44);
        status.Trunk = std::make_shared<TrunkStat>(0, 999, 55);
    }
    Ref<StatusGaugePanel> Gauges() {
        auto panel = testsupport::UiObject("Gauges")->AddComponent<StatusGaugePanel>();
        panel->IntGaugeText = testsupport::UiObject("Life")->AddComponent<ui::TextMeshProUGUI>();
        panel->IntGaugeSlider = testsupport::UiObject("LifeSlider")->AddComponent<ui::Slider>();
        return panel;
    }
    // Builds a list panel with its header texts, a scroll area and one template for each of two
    // row types. A refresh turns plain key and value lines into StatRows and skills into
    // SkillRows.
    Ref<SkillListPanel> List() {
        auto panel = testsupport::UiObject("List")->AddComponent<SkillListPanel>();
        panel->TitleText = testsupport::UiObject("Title")->AddComponent<ui::TextMeshProUGUI>();
        panel->LevelText = testsupport::UiObject("Level")->AddComponent<ui::TextMeshProUGUI>();
        panel->CostText = testsupport::UiObject("Cost")->AddComponent<ui::TextMeshProUGUI>();
        panel->DetailText = testsupport::UiObject("Detail")->AddComponent<ui::TextMeshProUGUI>();
        auto container = testsupport::UiObject("Rows");
        panel->ListContainer = container->AddComponent<ui::ScrollRect>();
        panel->ListContainer->set_content(Ref<ui::RectTransform>(ui::EnsureRectTransform(container.get())));
        auto row = testsupport::UiObject("StatRow");
        auto stat = row->AddComponent<StatRow>();
        // The label sits on the template object itself, so a row made from the template carries
        // its own text. A label on a separate object would be shared by all the copies.
        stat->KeyText = row->AddComponent<ui::TextMeshProUGUI>();
        panel->StatRowPrefab = stat;
        auto skill = testsupport::UiObject("SkillRow")->AddComponent<SkillRow>();
        skill->NameText = skill->gameObject()->AddComponent<ui::TextMeshProUGUI>();
        panel->NormalRowPrefab = skill;
        return panel;
    }
    std::vector<std::string> Keys(const SkillListPanel& panel) {
        std::vector<std::string> keys;
        for (const auto& row : panel.StatRows) keys.push_back(row->KeyText->text());
        return keys;
    }

    menu_content_fixture::MenuContent content;
};

TEST_F(PagesTest, TheGrowthCostIsTheNextLevelsPointsLeftAndZeroAtTheCapOrWithoutARow) {
    struct Case {
        int32_t level, maxLevel, points, cost;
    };
    // Level 3 with 150 points needs 400 - 150 = 250 more for level 4. Level 10 is at its cap, so
    // the cost is 0 and not the 750 that its own row would give. Level 4 is below the cap, but
    // there is no row for level 5, so the cost is 0 again.
    for (const Case& c : {Case{3, 10, 150, 250}, Case{10, 10, 150, 0}, Case{4, 10, 150, 0}}) {
        PlayerRig rig(1);
        const Ref<StatusSetup2> soul = AddSoul(rig, c.level, c.maxLevel, c.points);
        SoulStatusModel model;
        model.Refresh();
        EXPECT_EQ(model.Status, soul);
        EXPECT_EQ(model.GrowthCost, c.cost) << c.level;
        EXPECT_TRUE(model.ControlsBody);
    }
}

TEST_F(PagesTest, TheLearnedSoulSkillsAreTheRowsOfTheFlagsInTheMaskInTableOrder) {
    PlayerRig rig(1);
    AddSoul(rig, 3, 10, 0);
    auto flags = GameObject::Create("Field")->AddComponent<SoulSkillFlags>();
    GlobalGameState::SetCounter(flags);
    SoulStatusModel model;
    model.Refresh();
    // The flags object is in place, but the test has set no bit yet.
    EXPECT_TRUE(model.LearnedSoulSkills.empty());

    // 5 is binary 101, the flags 1 and 4. Between them they cover PrimaryA and PrimaryC, so rows
    // 1, 2 and 4 are kept and row 3, the PrimaryB one, is left out.
    flags->Bits = 5;
    model.Refresh();
    std::vector<int32_t> ids;
    for (const SoulSkill& row : model.LearnedSoulSkills) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4}));
    ASSERT_EQ(model.StatPairs.size(), 3u);
    // The three pairs come from the current values set in AddSoul: life as a whole number, stamina
    // with its decimal and wear as a percentage.
    EXPECT_EQ(model.StatPairs[0], (std::pair<std::string, std::string>{"Life", "80"}));
    EXPECT_EQ(model.StatPairs[1].second, "0.5");
    EXPECT_EQ(model.StatPairs[2].second, "20%");
    // The result holds flag values, not bit positions, which would be 0 and 2.
    EXPECT_EQ(SoulStatusModel::LearnedFlags(5), (std::vector<int32_t>{1, 4}));
}

TEST_F(PagesTest, TheStatusPageShowsTheBodyWithItsEffectsOrThePlayersOwnValues) {
    // The player is registered but controls no character, so the first refresh has only the soul
    // status to show.
    PlayerRig rig(1, false);
    AddSoul(rig, 3, 10, 150);
    auto page = GameObject::Create("StatusPage")->AddComponent<StatusPage>();
    page->Panels = GameObject::Create("Panels")->AddComponent<StatusPanelSet>();
    page->Panels->GaugePanel = Gauges();
    page->Panels->ListPanel = List();
    page->Refresh();
    EXPECT_EQ(page->Panels->GaugePanel->IntGaugeText->text(), "80") << "no controlled body: the simple view";
    // The simple view shows the current value alone, and the slider's maximum is that same 80, not
    // the stat's upper bound of 100.
    EXPECT_FLOAT_EQ(page->Panels->GaugePanel->IntGaugeSlider->maxValue(), 80.0f);
    EXPECT_EQ(page->Panels->ListPanel->LevelText->text(), "3");
    EXPECT_EQ(page->Panels->ListPanel->CostText->text(), "250");
    EXPECT_EQ(page->Panels->ListPanel->StatRows.size(), 3u);

    auto body = GameObject::Create("Body")->AddComponent<CharacterComponent>();
    GiveStats(*body);
    // This character has no component bundle, so the 250/300 below cannot come from it. It makes
    // the player one who controls a body; the values are those of the screen's CurrentStatus.
    rig.player->ControlledCharacter = GameObject::Create("Hero")->AddComponent<chartest::TestCharacter>();
    page->Screen = GameObject::Create("Screen")->AddComponent<ModelPreviewSpawner>();
    page->Screen->CurrentStatus = body;
    page->Refresh();
    EXPECT_EQ(page->Panels->GaugePanel->IntGaugeText->text(), "250/300");
}

TEST_F(PagesTest, WithoutAPlayerThePagesChangeNothing) {
    auto page = GameObject::Create("StatusPage")->AddComponent<StatusPage>();
    page->Panels = GameObject::Create("Panels")->AddComponent<StatusPanelSet>();
    page->Panels->GaugePanel = Gauges();
    page->Panels->ListPanel = List();
    // No rig is built in this test, so there is no player to find. The word is a marker: a refresh
    // that wrote anything here, even the fallback text, would replace it.
    page->Panels->ListPanel->LevelText->set_text("kept");
    page->Refresh();
    EXPECT_EQ(page->Panels->ListPanel->LevelText->text(), "kept");

    auto equipment = GameObject::Create("Equipment")->AddComponent<EquipmentPage>();
    equipment->View = GameObject::Create("View")->AddComponent<EquipmentView>();
    equipment->Refresh();
    EXPECT_TRUE(equipment->Model->Lines.empty());

    auto normal = GameObject::Create("Normal")->AddComponent<NormalSkillPage>();
    normal->View = GameObject::Create("NormalView")->AddComponent<NormalSkillView>();
    normal->View->ListPanel = List();
    normal->View->ListPanel->TitleText->set_text("kept");
    normal->Refresh();
    // A refresh creates the table even without a player, while the view stays as it was.
    ASSERT_TRUE(normal->Table);
    EXPECT_EQ(normal->View->ListPanel->TitleText->text(), "kept");
}

TEST_F(PagesTest, SkillPagesListTheRowsAndHideTheirQuestObjectsDuringAQuest) {
    PlayerRig rig(7);
    GiveStats(*rig.status);
    auto screen = GameObject::Create("Screen")->AddComponent<ModelPreviewSpawner>();
    // The pages read the status through the screen. It is set by hand here, so no active body has
    // to be registered and RefreshEffects is not needed.
    screen->CurrentStatus = rig.status;
    auto normal = GameObject::Create("Normal")->AddComponent<NormalSkillPage>();
    normal->Screen = screen;
    normal->View = GameObject::Create("NormalView")->AddComponent<NormalSkillView>();
    normal->View->GaugePanel = Gauges();
    normal->View->ListPanel = List();
    normal->View->QuestHidden = {GameObject::Create("QuestA"), GameObject::Create("QuestB")};
    auto special = GameObject::Create("Special")->AddComponent<SpecialSkillPage>();
    special->Screen = screen;
    special->View = GameObject::Create("SpecialView")->AddComponent<SpecialSkillView>();
    // This view is given nothing but its quest objects, so the refresh has to switch them without
    // a panel to write to.
    special->View->QuestHidden = {GameObject::Create("QuestC"), GameObject::Create("QuestD")};

    GameState::IsQuestActive = true;
    normal->Refresh();
    special->Refresh();
    // The two rows match the two passive skills in the table, 11 and 12. No text table has an
    // entry for the title, hence the fallback.
    EXPECT_EQ(normal->View->ListPanel->SkillRows.size(), 2u);
    EXPECT_EQ(normal->View->ListPanel->TitleText->text(), CharacterTextKeys::MissingTextFallback);
    EXPECT_EQ(normal->View->GaugePanel->IntGaugeText->text(), "250/300");
    // Special skill 30 is in the table, but this rig was given no weapon, and the list stays
    // empty.
    EXPECT_TRUE(special->Table->Entries.empty());
    for (const auto& object : normal->View->QuestHidden) EXPECT_FALSE(object->activeSelf());
    for (const auto& object : special->View->QuestHidden) EXPECT_FALSE(object->activeSelf());

    // The same refresh has to switch the objects on again. A page that only ever hid them would
    // pass the first half and fail here.
    GameState::IsQuestActive = false;
    normal->Refresh();
    special->Refresh();
    for (const auto& object : normal->View->QuestHidden) EXPECT_TRUE(object->activeSelf());
    for (const auto& object : special->View->QuestHidden) EXPECT_TRUE(object->activeSelf());
}

TEST_F(PagesTest, TheEquipmentLinesOfOneAndTwoCategoryCharacters) {
    struct Case {
        int64_t id;
        int32_t subKind;
        std::vector<std::string> keys;
        std::string typeText;
    };
    const std::string fallback(CharacterTextKeys::MissingTextFallback);
    for (const Case& c : {Case{1, 2, {"Kind", fallback, "Body", "Grade", fallback, "Remarks"}, "Long sword"},
                          Case{1, 9, {"Kind", fallback, "Body", "Grade", fallback, "Remarks"}, fallback},
                          Case{8, 2, {"Kind", "Body", "Grade", "Remarks"}, ""}}) {
        PlayerRig rig(c.id);
        GiveStats(*rig.status);
        rig.SetWeapon(30, 1, c.subKind);
        rig.status->Calculator->SetBodyId(50);
        // Rarity 3 leads to the label PageLabelE3 and so to the text Grade 3.
        rig.status->Calculator->SetRarityId(3);
        rig.status->StatusRecord = std::make_shared<CharacterStatus>();
        // The two ids are set against table order, so the expected 12, 11 shows that the slots
        // decide the order.
        rig.status->StatusRecord->PassiveSkillId1 = 12;
        rig.status->StatusRecord->PassiveSkillId3 = 11;

        EquipmentModel model;
        model.Build(rig.status);
        std::vector<std::string> keys;
        for (const auto& line : model.Lines) keys.push_back(line.first);
        EXPECT_EQ(keys, c.keys) << c.id << " " << c.subKind;
        EXPECT_EQ(model.Lines[0].second, "A sword");
        EXPECT_EQ(model.Lines.back().second, "") << "the remark is a header line";
        if (!c.typeText.empty()) {
            EXPECT_EQ(model.Lines[1].second, c.typeText);
            EXPECT_EQ(model.Lines[2].second, "Knight");
            EXPECT_EQ(model.Lines[3].second, "Grade 3");
            EXPECT_EQ(model.Lines[4].second, "Slash!");
        }
        std::vector<int32_t> passives;
        for (const PassiveSkill& row : model.PassiveSkills) passives.push_back(row->Id());
        EXPECT_EQ(passives, (std::vector<int32_t>{12, 11})) << "id 0 is skipped";
        EXPECT_EQ(model.IntGaugeMaximumText, "300");
        // A maximum of 2.0 is written without decimals. The two stats after it show their current
        // values, 44 and 55, and not their upper bound of 999.
        EXPECT_EQ(model.RealGaugeMaximumText, "2");
        EXPECT_EQ(model.IntStatAText, "44");
        EXPECT_EQ(model.IntStatBText, "55");
        EXPECT_EQ(model.TwoCategoryCharacter, c.id == 8);
    }
}

TEST_F(PagesTest, TheEquipmentPageShowsTheDescriptionAndPlainLines) {
    PlayerRig rig(1);
    GiveStats(*rig.status);
    rig.SetWeapon(30, 1, 2);
    rig.status->Calculator->SetBodyId(50);
    auto screen = GameObject::Create("Screen")->AddComponent<ModelPreviewSpawner>();
    screen->CurrentStatus = rig.status;
    auto page = GameObject::Create("Equipment")->AddComponent<EquipmentPage>();
    page->Screen = screen;
    page->View = GameObject::Create("View")->AddComponent<EquipmentView>();
    page->View->ListPanel = List();
    // Position counts in this list: the first text gets the life maximum of 300 and the fourth the
    // trunk value of 55.
    page->View->ValueTexts = {testsupport::UiObject("A")->AddComponent<ui::TextMeshProUGUI>(),
                              testsupport::UiObject("B")->AddComponent<ui::TextMeshProUGUI>(),
                              testsupport::UiObject("C")->AddComponent<ui::TextMeshProUGUI>(),
                              testsupport::UiObject("D")->AddComponent<ui::TextMeshProUGUI>()};
    page->Refresh();
    EXPECT_EQ(page->View->ValueTexts[0]->text(), "300");
    EXPECT_EQ(page->View->ValueTexts[3]->text(), "55");
    // The remark of body 50 does have a text, so the fallback here shows that the description is a
    // separate text. The remark is a line of the list instead.
    EXPECT_EQ(page->View->ListPanel->DetailText->text(), CharacterTextKeys::MissingTextFallback);
    EXPECT_EQ(page->View->ListPanel->StatRows.size(), page->Model->Lines.size());
}

TEST_F(PagesTest, AClonedPageKeepsItsOwnViewPanelsAndQuestObjects) {
    PlayerRig rig(1);
    GiveStats(*rig.status);
    rig.SetWeapon(30, 1, 2);
    auto screen = GameObject::Create("Screen")->AddComponent<ModelPreviewSpawner>();
    screen->CurrentStatus = rig.status;
    auto root = GameObject::Create("Pages");
    // Puts an object below the root and hands it back for use in the same expression. Objects
    // below the root are copied with it, and references to them are redirected to the copies;
    // objects outside stay shared.
    auto under = [&root](const Ref<GameObject>& child) {
        child->transform()->SetParent(root->transformPtr(), false);
        return child;
    };
    auto equipment = root->AddComponent<EquipmentPage>();
    equipment->Screen = screen;
    equipment->View = under(GameObject::Create("EquipmentView"))->AddComponent<EquipmentView>();
    equipment->View->ListPanel = List();
    // Only the panel's own object moves below the root. Its texts, container and row templates
    // stay outside, so the clone's panel refers to the same ones. The checks at the end therefore
    // look at StatRows, which each panel keeps for itself.
    under(equipment->View->ListPanel->gameObject());
    equipment->View->ValueTexts = {under(testsupport::UiObject("A"))->AddComponent<ui::TextMeshProUGUI>()};
    equipment->View->QuestHidden = {under(GameObject::Create("QuestA")), under(GameObject::Create("QuestB"))};
    auto normal = root->AddComponent<NormalSkillPage>();
    normal->Screen = screen;
    normal->View = under(GameObject::Create("NormalView"))->AddComponent<NormalSkillView>();
    normal->View->QuestHidden = {under(GameObject::Create("QuestC"))};

    const Ref<GameObject> clone = Object::Instantiate(root);
    const Ref<EquipmentPage> copy = clone->GetComponent<EquipmentPage>();
    ASSERT_TRUE(copy->View);
    EXPECT_NE(copy->View, equipment->View);
    EXPECT_EQ(copy->View->transform()->parent().get(), clone->transformPtr());
    EXPECT_EQ(copy->Screen, screen) << "an outside reference stays";
    ASSERT_EQ(copy->View->QuestHidden.size(), 2u);
    // References held in a list have to be redirected too. Checking the second element shows that
    // the work does not stop at the first.
    EXPECT_EQ(copy->View->QuestHidden[1]->transform()->parent().get(), clone->transformPtr());
    // Two pages sit on the same root, and each one's view has to lead to its own copy.
    const Ref<NormalSkillPage> normalCopy = clone->GetComponent<NormalSkillPage>();
    ASSERT_TRUE(normalCopy->View);
    EXPECT_EQ(normalCopy->View->transform()->parent().get(), clone->transformPtr());

    GameState::IsQuestActive = true;
    // Only the clone is refreshed. If it still shared its view or panel with the original, the
    // hidden quest object and the new rows would show up there too, which the last two checks rule
    // out.
    copy->Refresh();
    EXPECT_EQ(copy->View->ValueTexts[0]->text(), "300");
    EXPECT_EQ(copy->View->ListPanel->StatRows.size(), copy->Model->Lines.size());
    EXPECT_FALSE(copy->View->QuestHidden[0]->activeSelf());
    EXPECT_TRUE(equipment->View->QuestHidden[0]->activeSelf()) << "the original is left alone";
    EXPECT_TRUE(equipment->View->ListPanel->StatRows.empty());
}

TEST_F(PagesTest, TheTwoButtonEntryAnswersThroughItsButtons) {
    auto entry = testsupport::UiObject("Entry")->AddComponent<TwoButtonEntry>();
    entry->Title = testsupport::UiObject("Title")->AddComponent<ui::TextMeshProUGUI>();
    entry->YesButton = testsupport::UiObject("Yes")->AddComponent<ui::Button>();
    entry->NoButton = testsupport::UiObject("No")->AddComponent<ui::Button>();
    std::vector<bool> answers;
    entry->Setup("Save", "Really?", {}, [&](bool yes) { answers.push_back(yes); });
    // The second Setup passes an equal callback. If listeners piled up, each click would answer
    // twice and the result would be true, true, false, false.
    entry->Setup("Save", "Really?", {}, [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(entry->Title->text(), std::string("Save") + std::string(TwoButtonEntry::TitleSuffix));
    entry->YesButton->onClick().Invoke();
    entry->NoButton->onClick().Invoke();
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the listeners are replaced";
    // A null callback is accepted. The click must neither call it nor reach the callback set
    // before, so the number of answers stays at 2.
    entry->Setup("Save", "Really?", {}, nullptr);
    entry->YesButton->onClick().Invoke();
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace pages_test
