// The list panels and their rows: stat rows with headers, the value font rule and the bonus line
// from the item service; skill rows with glyphs, group icons and the relayout of one- and two-line
// descriptions; the special list's pooled rows and icons and its no-power value.
#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/pages/SpecialSkillListPanel.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "src/ui/menu/MenuContentFixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace list_panels_test {

using namespace engine;
using namespace orvane;

// Passing false to SetParent keeps the child's local placement, so the sizes set on the rects
// later are not changed by the parent.
Ref<GameObject> Under(const Ref<GameObject>& parent, const std::string& name) {
    auto object = testsupport::UiObject(name);
    object->transform()->SetParent(parent->transformPtr(), false);
    return object;
}

Ref<ui::TMP_Text> TextUnder(const Ref<GameObject>& parent, const std::string& name) {
    return Under(parent, name)->AddComponent<ui::TextMeshProUGUI>();
}

Ref<ui::RectTransform> RectOf(const Ref<GameObject>& object) {
    return Ref<ui::RectTransform>(ui::EnsureRectTransform(object.get()));
}

// Each test takes a panel, the shared scroll view and a prefab from the helpers below. The prefabs
// use the loaded sprites, so they can only be made once SetUp has run.
class ListPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The item service builds its scene director from the bundled prefab.
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // Called only so that the service gets built; the result is not needed. The data path
        // above has to be set first, as the bundled prefab is found through it.
        GlobalGameState::Items();
        // The two sprites differ in both width and height, so an icon's size alone tells which one
        // it shows.
        content.Sprite("groups/a", 200.0f, 100.0f);
        content.Sprite("groups/b", 50.0f, 40.0f);
        content.Table(std::string(CharacterTextKeys::SkillNameTable), {{"Slash", "Slash!"}});
        // The line break tag makes "Two" a description of two lines, the case in which the group
        // area gives up height.
        content.Table(std::string(CharacterTextKeys::SkillDetailTable),
                      {{"One", "short"}, {"Two", "first line<br>second line"}});
        t8rows();
        content.Start();
        // Loaded after Start, which makes the content available, and in this order: group id 1 is
        // sprites[0] and group id 2 is sprites[1].
        for (const char* address : {"groups/a", "groups/b"})
            sprites.push_back(addressables::Addressables::LoadAssetAsync<Sprite>(address).WaitForCompletion());

        auto container = testsupport::UiObject("List");
        list = container->AddComponent<ui::ScrollRect>();
        list->set_content(RectOf(Under(container, "Content")));
    }
    // The chain behind the timed bonus: item 1 points by EffectId to the effect group 10, whose
    // single effect has the amount 10. The link goes through GroupId, not through the effect's own
    // Id.
    void t8rows() {
        masterdata::ItemDataT item;
        item.Id = 1, item.EffectId = 10;
        masterdata::ItemEffectDataT effect;
        effect.Id = 1, effect.GroupId = 10, effect.Amount = 10;
        content.Rows<ItemData>({item});
        content.Rows<ItemEffectData>({effect});
    }
    // Counts inactive children as well, so the hidden rows of a pool are included.
    int Rows() const { return list->content()->childCount(); }

    Ref<StatRow> StatPrefab() {
        auto root = testsupport::UiObject("StatRow");
        auto row = root->AddComponent<StatRow>();
        row->KeyText = TextUnder(root, "Key");
        row->ValueText = TextUnder(root, "Value");
        row->ValueArea = Under(root, "ValueArea");
        row->BonusText = TextUnder(root, "Bonus");
        row->BonusShiftA = RectOf(Under(root, "ShiftA"));
        row->BonusGroup = Under(root, "BonusGroup");
        row->BonusShiftB = RectOf(Under(root, "ShiftB"));
        row->BaseValueGroup = Under(root, "BaseGroup");
        row->BaseValueText = TextUnder(root, "Base");
        // Both groups start hidden, so a test that finds one visible knows that the row turned it
        // on.
        row->BonusGroup->SetActive(false);
        row->BaseValueGroup->SetActive(false);
        return row;
    }

    template <class Row>
    void FillRow(Row& row, const Ref<GameObject>& root) {
        // Shared by both row types. The heights matter for the relayout: a row of 50 with a header
        // of 30 and a group area of 80, which a shown description has to make taller.
        row.RowRect = RectOf(root);
        row.RowRect->set_sizeDelta(Vector2(600.0f, 50.0f));
        row.HeaderRect = RectOf(Under(root, "Header"));
        row.HeaderRect->set_sizeDelta(Vector2(600.0f, 30.0f));
        row.OptionalObject = Under(root, "Optional");
        row.NameText = TextUnder(root, "Name");
        row.ValueText = TextUnder(root, "Value");
        row.DescriptionText = TextUnder(root, "Description");
        RectOf(row.DescriptionText->gameObject())->set_sizeDelta(Vector2(600.0f, 40.0f));
        row.GroupArea = RectOf(Under(root, "Groups"));
        row.GroupArea->set_sizeDelta(Vector2(600.0f, 80.0f));
        // The icons are created directly in the group area, so its children can be counted and
        // measured as icons. The icon prefab hangs on the row's root and stays out of that count.
        row.GroupIconParent = row.GroupArea;
        auto icon = Under(root, "IconPrefab");
        row.GroupIconPrefab = icon->template AddComponent<ui::Image>();
        icon->SetActive(false);
        // Takes the sprites that SetUp loaded, in group id order; made any earlier, the row would
        // have no icon for any id.
        row.GroupSprites = sprites;
    }

    Ref<SkillRow> SkillPrefab() {
        auto root = testsupport::UiObject("SkillRow");
        auto row = root->AddComponent<SkillRow>();
        FillRow(*row, root);
        // Glyphs get a parent of their own, with the prefab outside it, so the child count of that
        // parent is the number of buttons shown.
        row->GlyphParent = Under(root, "Glyphs")->transform();
        auto glyph = Under(root, "GlyphPrefab");
        glyph->AddComponent<ui::Image>();
        row->GlyphPrefab = glyph->AddComponent<InputGlyphIcon>();
        glyph->SetActive(false);
        return row;
    }

    Ref<SpecialSkillRow> SpecialPrefab() {
        auto root = testsupport::UiObject("SpecialRow");
        auto row = root->AddComponent<SpecialSkillRow>();
        FillRow(*row, root);
        return row;
    }

    menu_content_fixture::MenuContent content;
    std::vector<Ref<Sprite>> sprites;
    Ref<ui::ScrollRect> list;
};

// A pair with an empty value becomes a header: its key is set to 26 and its value area is hidden.
// A second ShowStats replaces the rows and does not append to them.
TEST_F(ListPanelsTest, StatListsMakeHeadersForEmptyValuesAndReplaceTheirRows) {
    auto panel = testsupport::UiObject("Panel")->AddComponent<SkillListPanel>();
    panel->ListContainer = list;
    panel->StatRowPrefab = StatPrefab();
    panel->ShowStats({{"Life", "120"}, {"Kind", "Sword"}, {"Remarks", ""}}, false);
    ASSERT_EQ(panel->StatRows.size(), 3u);
    EXPECT_EQ(panel->StatRows[0]->ValueText->text(), "120");
    EXPECT_FLOAT_EQ(panel->StatRows[0]->ValueText->fontSize(), 33.0f);
    EXPECT_TRUE(panel->StatRows[0]->ValueArea->activeSelf());
    const Ref<StatRow> header = panel->StatRows[2];
    EXPECT_EQ(header->KeyText->text(), "Remarks");
    EXPECT_FLOAT_EQ(header->KeyText->fontSize(), 26.0f);
    // The upper limit is set as well as the size, so automatic sizing cannot enlarge a header
    // beyond 26.
    EXPECT_FLOAT_EQ(header->KeyText->fontSizeMax(), 26.0f);
    EXPECT_FALSE(header->ValueArea->activeSelf());

    panel->ShowStats({{"Life", "120"}}, false);
    // Destroyed objects leave the hierarchy only at the end of the frame, so one is stepped before
    // the children are counted.
    Player::Step();
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(panel->StatRows.size(), 1u);
    panel->Clear();
    Player::Step();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(panel->StatRows.empty());
}

// A trailing percent sign is allowed and so is a minus. 4.5 is no integer, and 99999999999 lies
// beyond the 2147483647 of a 32-bit int, so it counts as text although it is all digits.
TEST_F(ListPanelsTest, IntegersAndPercentagesTakeTheNumericFont) {
    for (const auto& [value, numeric] : std::vector<std::pair<std::string, bool>>{
             {"120%", true}, {"Sword", false}, {"42", true}, {"-7", true}, {"4.5", false}, {"99999999999", false}})
        EXPECT_EQ(SkillListPanel::IsNumericValue(value), numeric) << value;
}

// The bonus goes by position and not by key: with the flag set, the row at index 2 gets it, here
// the 20%.
TEST_F(ListPanelsTest, TheThirdLineOfABonusListAddsTheTimedBonusAndShowsTheBase) {
    auto panel = testsupport::UiObject("Panel")->AddComponent<SkillListPanel>();
    panel->ListContainer = list;
    panel->StatRowPrefab = StatPrefab();
    const std::vector<SkillListPanel::Pair> pairs = {{"Life", "120"}, {"Stamina", "0.5"}, {"Wear", "20%"}};

    // No bonus: the group stays hidden.
    panel->ShowStats(pairs, true);
    EXPECT_FALSE(panel->StatRows[2]->BonusGroup->activeSelf());
    EXPECT_EQ(panel->StatRows[2]->ValueText->text(), "20%");

    // Item 1 becomes active and brings the amount 10 of its effect group. The row then shows 10%
    // as the bonus, 20% as the base and 20 + 10 = 30% as the value.
    GlobalGameState::Items()->ActiveEffectsA().Add(1);
    panel->ShowStats(pairs, true);
    // Fetched again, because ShowStats has replaced the rows and the earlier ones are gone from
    // the list.
    const Ref<StatRow> bonus = panel->StatRows[2];
    EXPECT_TRUE(bonus->BonusGroup->activeSelf());
    EXPECT_TRUE(bonus->BaseValueGroup->activeSelf());
    EXPECT_EQ(bonus->BonusText->text(), "10%");
    EXPECT_EQ(bonus->BaseValueText->text(), "20%");
    EXPECT_EQ(bonus->ValueText->text(), "30%");
    // Showing the bonus also moves two rects of the row to fixed heights.
    EXPECT_FLOAT_EQ(bonus->BonusShiftA->anchoredPosition().y, -45.0f);
    EXPECT_FLOAT_EQ(bonus->BonusShiftB->anchoredPosition().y, -12.0f);
    EXPECT_FALSE(panel->StatRows[1]->BonusGroup->activeSelf()) << "only the third line";

    // A value that is no integer is shown as it stands.
    panel->ShowStats({{"Life", "120"}, {"Stamina", "0.5"}, {"Wear", "worn"}}, true);
    // The effect is still active here, but "worn" cannot be added to, so neither the sum nor the
    // bonus group appears.
    EXPECT_EQ(panel->StatRows[2]->ValueText->text(), "worn");
    EXPECT_FALSE(panel->StatRows[2]->BonusGroup->activeSelf());
    // The item service is global and keeps its effects beyond this test, so the list is emptied
    // again.
    GlobalGameState::Items()->ActiveEffectsA().LoadFrom({});
}

TEST_F(ListPanelsTest, SkillRowsShowGlyphsAndTheGroupIconsInRange) {
    auto panel = testsupport::UiObject("Panel")->AddComponent<SkillListPanel>();
    panel->ListContainer = list;
    panel->NormalRowPrefab = SkillPrefab();
    // The marker is not a value to print: the row puts its plain text in place of it, while an
    // ordinary value such as 17.5 is shown unchanged.
    SkillEntry entry("Slash", std::string(SkillRow::PlainValueMarker));
    entry.Buttons = {ComboButton::Attack, ComboButton::Special};
    // Ids count from 1. With two sprites 0 and 3 are out of range, so of the four ids only 1 and 2
    // give an icon, in that order.
    entry.GroupIds = {0, 1, 3, 2};
    panel->ShowNormalSkills({entry, SkillEntry("Missing", "17.5")});
    ASSERT_EQ(panel->SkillRows.size(), 2u);
    const Ref<SkillRow> row = panel->SkillRows[0];
    EXPECT_EQ(row->NameText->text(), "Slash!");
    EXPECT_EQ(row->ValueText->text(), SkillRow::PlainValueText);
    EXPECT_FALSE(row->OptionalObject->activeSelf());
    EXPECT_EQ(row->GlyphParent->childCount(), 2);
    // The name table has no "Missing", so the row falls back and still shows its value.
    EXPECT_EQ(panel->SkillRows[1]->NameText->text(), CharacterTextKeys::MissingTextFallback);
    EXPECT_EQ(panel->SkillRows[1]->ValueText->text(), "17.5");
    // Ids 0 and 3 (two sprites) show nothing; icons take 0.6 of their sprite's size.
    std::vector<Vector2> sizes;
    // Takes only the active children: the check is on the icons that are visible, whatever else
    // the group area may hold.
    for (int i = 0; i < row->GroupArea->childCount(); ++i) {
        const Ref<Transform> child = row->GroupArea->GetChild(i);
        if (child->gameObject()->activeSelf()) sizes.push_back(RectOf(child->gameObject())->sizeDelta());
    }
    ASSERT_EQ(sizes.size(), 2u);
    // 200 x 100 at 0.6 is 120 x 60, the first sprite; 50 x 40 at 0.6 is 30 x 24, the second. The
    // order of the ids is kept.
    EXPECT_FLOAT_EQ(sizes[0].x, 120.0f);
    EXPECT_FLOAT_EQ(sizes[0].y, 60.0f);
    EXPECT_FLOAT_EQ(sizes[1].x, 30.0f);
    EXPECT_FLOAT_EQ(sizes[1].y, 24.0f);
}

TEST_F(ListPanelsTest, ARowGrowsToItsDescriptionAndATwoLineOneTakesTheExtraLineFromTheGroups) {
    // A clone of a fresh prefab, and another below, so the second layout does not start from sizes
    // the first has changed.
    const Ref<SkillRow> one = Object::Instantiate(SkillPrefab());
    one->ShowDescription("One");
    EXPECT_EQ(one->DescriptionText->text(), "short");
    EXPECT_TRUE(one->DescriptionText->gameObject()->activeSelf());
    // Header 30, the text's preferred height, group area 80 and a further 40: at least 150, so the
    // row of 50 has to grow.
    const float needed = 30.0f + one->DescriptionText->preferredHeight() + 80.0f + 40.0f;
    EXPECT_FLOAT_EQ(one->RowRect->sizeDelta().y, needed);
    EXPECT_FLOAT_EQ(one->GroupArea->sizeDelta().y, 80.0f) << "one line keeps the group area";

    const Ref<SkillRow> two = Object::Instantiate(SkillPrefab());
    two->ShowDescription("Two");
    const ui::TMP_TextInfo& info = two->DescriptionText->textInfo();
    // Asserted, because the second line's baseline is read next and would not exist with a single
    // line.
    ASSERT_EQ(info.lineCount, 2);
    // The extra line is the distance between the two baselines plus half of the preferred height.
    // It is taken from the 80 of the group area.
    const float shrink = std::fabs(info.lineInfo[1].baseline - info.lineInfo[0].baseline) +
                         two->DescriptionText->preferredHeight() / 2.0f;
    EXPECT_GT(shrink, 0.0f);
    EXPECT_FLOAT_EQ(two->GroupArea->sizeDelta().y, 80.0f - shrink);
}

// Unlike the stat list, this one keeps its rows: the pool grows to the longest list shown, and a
// shorter list fills the first rows and hides the rest.
TEST_F(ListPanelsTest, TheSpecialListReusesItsRowsAndIconsAndHidesTheSurplus) {
    auto panel = testsupport::UiObject("Panel")->AddComponent<SpecialSkillListPanel>();
    panel->ListContainer = list;
    panel->RowPrefab = SpecialPrefab();
    std::vector<SkillEntry> five;
    // Only 120 and 7 are powers. Zero, a word and an empty value, at the indices 1, 2 and 4, all
    // read as no power.
    for (const char* value : {"120", "0", "abc", "7", ""}) {
        SkillEntry entry("Slash", value);
        entry.DescriptionKey = "One";
        // Id 5 lies between two valid ids, so the gap it leaves can be seen in the middle of the
        // icons.
        entry.GroupIds = {1, 5, 2};
        five.push_back(entry);
    }
    panel->ShowEntries(five);
    ASSERT_EQ(panel->RowPool.size(), 5u);
    EXPECT_EQ(panel->RowPool[0]->ValueText->text(), "120");
    for (size_t i : {1u, 2u, 4u}) EXPECT_EQ(panel->RowPool[i]->ValueText->text(), NormalSkillTable::NoPowerText) << i;
    const Ref<SpecialSkillRow> first = panel->RowPool[0];
    // One icon for each id, with or without a sprite. For id 5 only the image is disabled while
    // its object stays active, where a skill row shows no active icon for such an id.
    ASSERT_EQ(first->IconPool.size(), 3u);
    EXPECT_TRUE(first->IconPool[0]->enabled());
    EXPECT_FALSE(first->IconPool[1]->enabled()) << "id 5 has no sprite";
    EXPECT_TRUE(first->IconPool[1]->gameObject()->activeSelf());
    EXPECT_EQ(first->DescriptionText->text(), "short");

    const std::vector<Ref<SpecialSkillRow>> pooled = panel->RowPool;
    std::vector<SkillEntry> three(five.begin(), five.begin() + 3);
    // The first icon showed sprite 1 and has to change to sprite 2; the other two icons are
    // surplus now.
    three[0].GroupIds = {2};
    panel->ShowEntries(three);
    // Gives a destroyed row or icon the frame it needs to disappear, so the counts below prove
    // that none was.
    Player::Step();
    ASSERT_EQ(panel->RowPool.size(), 5u);
    EXPECT_EQ(panel->RowPool, pooled) << "the rows are reused";
    // The first three rows are active, the last two hidden but still children of the content,
    // hence the 5 below.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel->RowPool[i]->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_EQ(Rows(), 5);
    ASSERT_EQ(first->IconPool.size(), 3u);
    EXPECT_EQ(first->IconPool[0]->sprite(), sprites[1]);
    // Surplus icons have their whole object switched off, unlike the icon of an id without a
    // sprite.
    EXPECT_FALSE(first->IconPool[1]->gameObject()->activeSelf());
    EXPECT_FALSE(first->IconPool[2]->gameObject()->activeSelf());
}

}  // namespace list_panels_test
