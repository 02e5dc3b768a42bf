// The special skill page: the catalog by list order, locked and acquired views, pictures, values and
// type icons, the second enable, and the value of a skill animation's event.
#include "ui/info/status/AnimationEventRecord.h"
#include "ui/info/status/FixedLabelSet.h"
#include "ui/info/status/SpecialSkillList.h"
#include "ui/info/status/SpecialSkillListItem.h"
#include "ui/info/status/SpecialSkillListView.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/menu/cursors/ScrollListCursor.h"

#include "src/masterdata/tables10/Fixture.h"
#include "support/GameStateFixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "ui/Button.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace special_skill_list_test {

using namespace engine;
using namespace orvane;

// Runs the skill page against hosted tables, an asset catalog written to disk and a view wired by
// hand, then drives it by activating the page, moving the cursor and stepping frames. The results
// are read from the view's public fields, or straight from SpecialSkillCatalog where no page is
// needed. Order matters: the asset files must exist before Addressables initialises, the tables
// must be hosted before a catalog is built, and PossessedBodyNames is set before the activation
// that turns it into labels. The last two tests, for the event record and the label set, use none
// of this fixture.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The text keys are derived from the id, so id 10 gives "Name10" and "Text10" and an expected text
// can be traced back to its row. The number is passed as text because some rows need one that does
// not read as a number.
masterdata::special_skillT Skill(int32_t id, int32_t order, int32_t group, const std::string& number,
                                 const std::string& asset) {
    masterdata::special_skillT row;
    row.Id = id, row.NameKey = "Name" + std::to_string(id), row.SubText = "Text" + std::to_string(id);
    row.ListOrder = order, row.TypeGroup = group, row.NumberText = number, row.AssetName = asset;
    return row;
}

// Several rows may share a group: a skill gets the icons of all rows whose GroupId equals its
// TypeGroup. Icon numbers start at 1, and 0 stands for no icon.
masterdata::special_skill_type_groupT Mark(int32_t id, int32_t group, int32_t icon) {
    masterdata::special_skill_type_groupT row;
    row.Id = id, row.GroupId = group, row.TypeIcon = icon;
    return row;
}

class SpecialSkillListTest : public gstest::FreshGameState {
protected:
    void SetUp() override {
        gstest::FreshGameState::SetUp();
        dir_ = mdtest::DataFolder();
        // List order 2, 0 (not listed), 5 and 1: the keys are 1, 2, 5, not 1..N.
        host_ = t10::Host({t10::Table<special_skill>(dir_, {Skill(10, 2, 1, "25", "PicA"), Skill(11, 0, 1, "9", "PicA"),
                                                            Skill(12, 5, 2, "0", "PicMissing"),
                                                            Skill(13, 1, 2, "x7", "PicA")}),
                           t10::Table<special_skill_type_group>(dir_, {Mark(1, 1, 3), Mark(2, 1, 0), Mark(3, 2, 1)})});
        // PicMissing and SpecialSkill04 are left out on purpose. The first drives the warning
        // about a picture without a location, the second makes a direct clip load fail while the
        // override controller can still supply a clip of that name.
        WriteText(dir_ / "catalog.json", R"({"entries": [
            {"address": ")" + AssetAddress::SpecialSkillImage("PicA") + R"(", "type": "Sprite", "file": "sprites/PicA.json"},
            {"address": "Animation/SpecialSkill/SpecialSkill01", "type": "AnimationClip", "file": "clips/One.json"},
            {"address": "Animation/SpecialSkill/SpecialSkill02", "type": "AnimationClip", "file": "clips/Two.json"},
            {"address": "Animation/SpecialSkill/SpecialSkill03", "type": "AnimationClip", "file": "clips/Three.json"},
            {"address": "Animation/SkillBase", "type": "RuntimeAnimatorController", "file": "animators/Base.json"},
            {"address": "Animation/SkillOverride", "type": "RuntimeAnimatorController", "file": "animators/Override.json"}]})");
        WriteText(dir_ / "sprites/PicA.json", R"({"type": "Sprite", "name": "PicA", "fields": {}})");
        // The first event has another function name and a larger value, so a search that ignores
        // the name would give 900. The two matching events differ, so taking the last one would
        // give 50 instead of 25.
        WriteText(dir_ / "clips/One.json", R"({"length": 1, "events": [
            {"function": "Other", "time": 0.1, "string": "{\"Value\": 9}"},
            {"function": "OnSkillValueEvent", "time": 0.2, "string": "{\"Value\": 0.25}"},
            {"function": "OnSkillValueEvent", "time": 0.3, "string": "{\"Value\": 0.5}"}]})");
        // The clip file itself is valid JSON; only the string inside its event is malformed, so
        // the failure falls on reading the record and not on loading the clip.
        WriteText(dir_ / "clips/Two.json",
                  R"({"length": 1, "events": [{"function": "OnSkillValueEvent", "time": 0.2, "string": "{\"Value\": oops"}]})");
        WriteText(dir_ / "clips/Three.json", R"({"length": 1})");
        WriteText(dir_ / "animators/Base.json", R"({"name": "SkillBase", "layers": [{"name": "Base", "states": [
            {"name": "S4", "clip": {"name": "SpecialSkill04", "length": 1}}]}]})");
        // The override names the base clip it replaces. The base clip has no events, so the value
        // 1.5 can only come from the replacement.
        WriteText(dir_ / "animators/Override.json", R"({"name": "SkillOverride", "override": "Animation/SkillBase",
            "clips": [{"original": "SpecialSkill04", "clip": {"length": 1, "events": [
                {"function": "OnSkillValueEvent", "time": 0.5, "string": "{\"Value\": 1.5}"}]}}]})");
        MediaAssets::RegisterKinds();
        // Blocks until the catalog is ready, so no test has to step frames before its assets can
        // be found.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // Drops whatever the setup logged, so a later search of the captured log sees only
        // messages from the test itself.
        Debug::ClearCaptured();
        MakePage();
    }

    void MakePage() {
        pageObject_ = GameObject::Create("SkillPage");
        // The page stays inactive while it is wired. Adding components to an active object would
        // enable them before the view, the prefabs and the cursor are assigned. Each page test
        // activates it once its GameState values are in place.
        pageObject_->SetActive(false);
        page_ = pageObject_->AddComponent<SpecialSkillList>();
        view_ = pageObject_->AddComponent<SpecialSkillListView>();
        page_->view = view_;

        auto scrollObject = testsupport::UiObject("Scroll");
        view_->scrollView = scrollObject->AddComponent<ui::ScrollRect>();
        content_ = testsupport::UiObject("Content");
        content_->transform()->SetParent(scrollObject->transformPtr(), false);
        view_->scrollView->set_content(Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(content_->transformPtr())));

        // The fixture keeps the shared pointer, so the template stays alive for as long as the
        // view may create items from it.
        itemPrefab_ = GameObject::CreateAsset("Item");
        ui::EnsureRectTransform(itemPrefab_.get());
        auto item = itemPrefab_->AddComponent<SpecialSkillListItem>();
        item->button = itemPrefab_->AddComponent<ui::Button>();
        auto label = GameObject::CreateAsset("Label", itemPrefab_.get());
        ui::EnsureRectTransform(label.get());
        // The text sits on a child of the item and is also the button's target graphic; nothing
        // else on the item is pointed at it here.
        item->button->set_targetGraphic(label->AddComponent<ui::TextMeshProUGUI>());
        view_->itemPrefab = item;

        // An inactive cursor: the page reads and sets its flags only.
        auto cursorObject = GameObject::Create("Cursor");
        cursorObject->SetActive(false);
        view_->cursor = cursorObject->AddComponent<ScrollListCursor>();

        view_->descriptionText = testsupport::UiObject("Description")->AddComponent<ui::TextMeshProUGUI>();
        view_->valueText = testsupport::UiObject("Value")->AddComponent<ui::TextMeshProUGUI>();
        view_->typeIconParent = testsupport::UiObject("Icons");
        view_->picture = testsupport::UiObject("Picture")->AddComponent<ui::Image>();
        view_->lockedPicture = testsupport::UiObject("LockedPicture")->AddComponent<ui::Image>();
        iconPrefab_ = GameObject::CreateAsset("Icon");
        ui::EnsureRectTransform(iconPrefab_.get());
        view_->typeIconPrefab = iconPrefab_->AddComponent<ui::Image>();
        // The three widths only make the sprites distinct. Icon numbers are one-based, so type 3
        // is expected to use index 2, the sprite 30 wide.
        for (float width : {10.0f, 20.0f, 30.0f})
            view_->typeSprites.push_back(Sprite::Create(nullptr, Rect(0, 0, width, 8), Vector2(0.5f, 0.5f)));
        view_->unlockedObjectA = GameObject::Create("UnlockedA");
        view_->unlockedObjectB = GameObject::Create("UnlockedB");
        view_->lockedObject = GameObject::Create("Locked");
    }

    // The index is not checked, so call this only after the page has been activated and has listed
    // at least i + 1 items.
    std::string LabelOf(int i) const { return view_->items[static_cast<size_t>(i)]->Label()->text(); }

    // Holds both the tables and the asset files. It is kept as a member so that a test can host
    // other tables from the same folder.
    std::filesystem::path dir_;
    Ref<MasterDataHost> host_;
    std::shared_ptr<GameObject> itemPrefab_;
    std::shared_ptr<GameObject> iconPrefab_;
    Ref<GameObject> pageObject_;
    Ref<GameObject> content_;
    Ref<SpecialSkillList> page_;
    Ref<SpecialSkillListView> view_;
};

TEST_F(SpecialSkillListTest, TheCatalogListsPositiveOrdersByKeyWithValuesTypesAndPictures) {
    // Sorted by list order the rows are id 13 (key 1), id 10 (key 2) and id 12 (key 5). EntryAt
    // and KeyAt take a position from 0, while IsAcquired takes a key, so position 2 and key 2 mean
    // different skills.
    const SpecialSkillCatalog catalog;
    ASSERT_EQ(catalog.Entries.size(), 3u) << "order 0 is not listed";
    const SpecialSkillEntry* first = catalog.EntryAt(0);
    const SpecialSkillEntry* second = catalog.EntryAt(1);
    const SpecialSkillEntry* third = catalog.EntryAt(2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(catalog.KeyAt(2), 5);
    EXPECT_EQ(first->IdText, "13");
    EXPECT_EQ(first->Value, 0.0f) << "a number text that does not read";
    EXPECT_EQ(first->Types, (std::vector<int32_t>{1}));
    EXPECT_EQ(second->IdText, "10");
    EXPECT_EQ(second->NameKey, "Name10");
    EXPECT_EQ(second->TextKey, "Text10");
    EXPECT_EQ(second->Value, 25.0f);
    // The catalog keeps the 0 of group 1 and the row order; leaving out the icon is the view's
    // work.
    EXPECT_EQ(second->Types, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(second->PictureAddress, "UI/SpecialSkill/PicA");
    // One past the last position gives null and not an out-of-range access.
    EXPECT_EQ(catalog.EntryAt(3), nullptr);

    // Possession is matched by the id written as text. Key 2 leads to id 10 and is found in the
    // list; key 1 leads to id 13 and is not.
    GameState::PossessedBodyNames = {"10"};
    EXPECT_TRUE(catalog.IsAcquired(2));
    EXPECT_FALSE(catalog.IsAcquired(1));
    EXPECT_FALSE(catalog.IsAcquired(3)) << "no entry under the key";
}

TEST_F(SpecialSkillListTest, TheListShowsEveryEntryInKeyOrderWithLockedLabelsAndLinkedButtons) {
    // Ids 10 and 12 sit at positions 1 and 2, which leaves position 0, id 13, as the one locked
    // item.
    GameState::PossessedBodyNames = {"10", "12"};
    pageObject_->SetActive(true);
    ASSERT_EQ(view_->items.size(), 3u) << "keys 1, 2 and 5 all listed";
    EXPECT_EQ(view_->items[0]->idText, "13");
    EXPECT_EQ(view_->items[2]->idText, "12");
    EXPECT_EQ(view_->items[0]->transformPtr()->parent().get(), content_->transformPtr());
    // The number text "x7" reads as 0, and an item shows 0 the same way as no value, as the third
    // item does with a real "0".
    EXPECT_EQ(view_->items[0]->valueText, SpecialSkillListView::NoValueText);
    EXPECT_EQ(view_->items[1]->valueText, "25");
    EXPECT_EQ(view_->items[2]->valueText, SpecialSkillListView::NoValueText) << "value 0";
    EXPECT_EQ(LabelOf(0), SpecialSkillListItem::LockedLabel);
    EXPECT_EQ(LabelOf(1), CharacterTextKeys::GetSkillName("Name10"));
    EXPECT_EQ(LabelOf(2), CharacterTextKeys::GetSkillName("Name12"));

    // The links run strictly between neighbours: the first item has nothing above it and the last
    // nothing below, so moving past either end does not wrap round.
    const ui::Navigation top = view_->items[0]->button->navigation();
    const ui::Navigation middle = view_->items[1]->button->navigation();
    EXPECT_EQ(top.mode, ui::Navigation::Mode::Explicit);
    EXPECT_FALSE(top.selectOnUp);
    EXPECT_EQ(top.selectOnDown, view_->items[1]->button);
    EXPECT_EQ(middle.selectOnUp, view_->items[0]->button);
    EXPECT_EQ(middle.selectOnDown, view_->items[2]->button);
    EXPECT_FALSE(view_->items[2]->button->navigation().selectOnDown);
    EXPECT_EQ(view_->cursor->DefaultItem, view_->items[0]->gameObject());
}

TEST_F(SpecialSkillListTest, AnAcquiredSkillShowsItsPictureTextsAndTypeIconsButNoneForTypeZero) {
    GameState::PossessedBodyNames = {"10"};
    pageObject_->SetActive(true);
    // Moving the cursor alone does not update the details here; the following frame step lets the
    // page pick up the new index.
    view_->cursor->SetCurrentIndex(1);
    Player::Step();
    EXPECT_TRUE(view_->unlockedObjectA->activeSelf());
    EXPECT_TRUE(view_->unlockedObjectB->activeSelf());
    EXPECT_FALSE(view_->lockedObject->activeSelf());
    EXPECT_TRUE(view_->picture->enabled());
    ASSERT_TRUE(view_->picture->sprite());
    EXPECT_EQ(view_->picture->sprite()->name(), "PicA");
    EXPECT_FALSE(view_->lockedPicture->enabled());
    // Id 10 has the types 3 and 0, so two entries in the catalog become a single icon.
    ASSERT_EQ(view_->shownTypeIcons.size(), 1u) << "type 0 draws no icon";
    EXPECT_EQ(view_->shownTypeIcons[0]->sprite(), view_->typeSprites[2]) << "type 3 takes the third sprite";
    EXPECT_EQ(view_->shownTypeIcons[0]->transformPtr()->parent().get(), view_->typeIconParent->transformPtr());
    EXPECT_TRUE(view_->descriptionText->enabled());
    EXPECT_EQ(view_->descriptionText->text(), CharacterTextKeys::GetSkillDetail("Text10"));
    EXPECT_EQ(view_->valueText->text(), std::string("25") + std::string(SpecialSkillListItem::FirstValueSuffix));

    // A second frame on the same skill catches icons that pile up: without removing the old ones
    // there would be 2.
    Player::Step();
    EXPECT_EQ(view_->shownTypeIcons.size(), 1u) << "rebuilt every frame, the old icons destroyed";
    view_->cursor->SetCurrentIndex(0);
    Player::Step();
    EXPECT_TRUE(view_->lockedObject->activeSelf()) << "the skill of id 13 is not possessed";
}

TEST_F(SpecialSkillListTest, ALockedSkillShowsTheLockedViewWithoutTexts) {
    // No names are set, so this relies on the base fixture leaving the possessed list empty. The
    // cursor is not moved either, so the first skill, id 13, is the one shown.
    pageObject_->SetActive(true);
    Player::Step();
    EXPECT_EQ(LabelOf(0), SpecialSkillListItem::LockedLabel);
    EXPECT_FALSE(view_->unlockedObjectA->activeSelf());
    EXPECT_FALSE(view_->unlockedObjectB->activeSelf());
    EXPECT_TRUE(view_->lockedObject->activeSelf());
    EXPECT_FALSE(view_->picture->enabled());
    EXPECT_TRUE(view_->lockedPicture->enabled());
    EXPECT_TRUE(view_->shownTypeIcons.empty());
    EXPECT_FALSE(view_->descriptionText->enabled());
    EXPECT_FALSE(view_->valueText->enabled());
}

TEST_F(SpecialSkillListTest, APictureWithoutALocationWarnsAndTheValueTakesTheSecondSuffix) {
    // Id 12 is listed at position 2 and names the picture that has no catalog entry. It must be
    // possessed, or the locked view would be shown instead.
    GameState::PossessedBodyNames = {"12", "13"};
    pageObject_->SetActive(true);
    view_->cursor->SetCurrentIndex(2);
    Player::Step();
    EXPECT_TRUE(Debug::Contains(LogType::Warning, std::string(SpecialSkillList::NoPictureLog) + "UI/SpecialSkill/PicMissing"));
    // The missing picture does not fall back to the locked view: the skill still counts as
    // unlocked, only without a sprite.
    EXPECT_TRUE(view_->unlockedObjectA->activeSelf());
    EXPECT_FALSE(view_->picture->sprite());
    // Value 0 is replaced by the no-value text, but the suffix is still added after it.
    EXPECT_EQ(view_->valueText->text(), std::string(SpecialSkillListView::NoValueText) +
                                            std::string(SpecialSkillListItem::SecondValueSuffix));
}

TEST_F(SpecialSkillListTest, ASecondEnableKeepsTheItemsRefreshesWhatIsPossessedAndSelectsTheFirst) {
    pageObject_->SetActive(true);
    // Leaves the selection away from 0, so the later check can tell a real reset from an index
    // that never moved.
    view_->cursor->SetCurrentIndex(2);
    Player::Step();
    EXPECT_EQ(view_->selectedIndex.Value(), 2);
    pageObject_->SetActive(false);
    EXPECT_FALSE(view_->lockedObject->activeSelf()) << "the details hide with the view";

    // Changed while the page is inactive, so the new label can only come from the second enable.
    GameState::PossessedBodyNames = {"13"};
    pageObject_->SetActive(true);
    EXPECT_EQ(view_->items.size(), 3u);
    // Counting the children as well as the list catches items created again under the content and
    // no longer referenced.
    EXPECT_EQ(content_->transformPtr()->childCount(), 3);
    // No frame is stepped after the enable, so the reset of the index and of the current item has
    // to happen during the activation itself.
    EXPECT_EQ(view_->selectedIndex.Value(), 0);
    EXPECT_EQ(view_->currentItem, view_->items[0]);
    EXPECT_EQ(LabelOf(0), CharacterTextKeys::GetSkillName("Name13"));
}

TEST_F(SpecialSkillListTest, WithoutACurrentItemOrAnEnabledCursorTheDetailsHide) {
    GameState::PossessedBodyNames = {"10"};
    pageObject_->SetActive(true);
    view_->cursor->SetCurrentIndex(1);
    Player::Step();
    ASSERT_TRUE(view_->unlockedObjectA->activeSelf());
    // The current item is still there; a disabled cursor by itself is enough to hide the details
    // on the next frame.
    view_->cursor->set_enabled(false);
    Player::Step();
    EXPECT_FALSE(view_->unlockedObjectA->activeSelf());
    EXPECT_TRUE(view_->shownTypeIcons.empty());
    // The reset undoes both changes made above: it enables the cursor again and moves it from 1
    // back to 0.
    view_->ResetSelection();
    EXPECT_TRUE(view_->cursor->enabled());
    EXPECT_EQ(view_->cursor->CurrentIndex(), 0);
}

TEST_F(SpecialSkillListTest, AnEmptyCatalogListsNothingAndShowsNoDetails) {
    // The old host is destroyed at once, before the new one is made, so that two sets of tables
    // never exist together. This works because the page is still inactive and has not read the
    // first set.
    Object::DestroyImmediate(host_->gameObject().get());
    host_ = t10::Host({t10::Table<special_skill>(dir_, {}), t10::Table<special_skill_type_group>(dir_, {})});
    pageObject_->SetActive(true);
    Player::Step();
    EXPECT_TRUE(view_->items.empty());
    EXPECT_FALSE(view_->currentItem);
    EXPECT_FALSE(view_->lockedObject->activeSelf());
    // With no items there is no first one to select, so the reset must leave the current item
    // empty and not index into the list.
    view_->ResetSelection();
    EXPECT_FALSE(view_->currentItem);
}

TEST_F(SpecialSkillListTest, TheAnimationEventValueIsTheFirstMatchingRecordTimesOneHundredElseZero) {
    struct Case {
        const char* what;
        int32_t clip;
        const char* controller;
        bool direct;
        float expected;
    };
    // The clip index counts from 0, so index 0 means SpecialSkill01 and index 3 SpecialSkill04; -1
    // and 4 lie just outside the four names. With direct set the clip is loaded by its own
    // address, otherwise it is looked up by name in the controller: index 3 finds the override's
    // 1.5, which gives 150.
    const Case cases[] = {
        {"the first matching event of the direct clip", 0, "", true, 25.0f},
        {"an event whose record does not read", 1, "", true, 0.0f},
        {"a clip without events", 2, "", true, 0.0f},
        {"a clip that is not in the catalog", 3, "", true, 0.0f},
        {"a clip index below the names", -1, "", true, 0.0f},
        {"a clip index past the names", 4, "", true, 0.0f},
        {"the override controller's clip", 3, "SkillOverride", false, 150.0f},
        {"a controller without that clip", 0, "SkillOverride", false, 0.0f},
        {"a controller that is not in the catalog", 3, "Nowhere", false, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SpecialSkillCatalog::GetAnimationEventValue(c.clip, c.controller, c.direct), c.expected) << c.what;
}

TEST(AnimationEventRecordTest, ReadsItsValueFromAJsonObjectOnly) {
    EXPECT_FLOAT_EQ(AnimationEventRecord::FromJson(R"({"Value": 0.5, "Other": "x"})")->Value, 0.5f);
    // A missing Value is not an error: the record reads and holds 0.
    EXPECT_FLOAT_EQ(AnimationEventRecord::FromJson("{}")->Value, 0.0f);
    // Each text breaks one rule: no content, not an object, a value of the wrong kind, an unclosed
    // object, or a number too large. 1e300 and -1e39 fit a double but not a float, so the range
    // has to be checked before narrowing.
    for (const char* bad : {"", "[1]", "{\"Value\": \"1\"}", "{\"Value\": 1", "1e999", "{\"Value\": 1e300}", "{\"Value\": -1e39}"})
        EXPECT_FALSE(AnimationEventRecord::FromJson(bad)) << bad;
}

TEST(FixedLabelSetTest, WritesTextIIntoLabelIWhenItStarts) {
    auto set = GameObject::Create("Labels")->AddComponent<FixedLabelSet>();
    set->texts = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 4; ++i) set->labels.push_back(testsupport::UiObject("Label")->AddComponent<ui::TextMeshProUGUI>());
    // Makes five slots with an empty one at index 2. The labels after it move up by one, so they
    // take "d" and "e", and "c" is written nowhere; a loop that closed the gap would put "c" at
    // index 3.
    set->labels.insert(set->labels.begin() + 2, Ref<ui::TMP_Text>());
    // The labels are filled when the component starts, which happens on the first frame step and
    // not when it is added.
    Player::Step();
    EXPECT_EQ(set->labels[0]->text(), "a");
    EXPECT_EQ(set->labels[1]->text(), "b");
    EXPECT_EQ(set->labels[3]->text(), "d") << "a missing label is skipped";
    EXPECT_EQ(set->labels[4]->text(), "e");
}

}  // namespace special_skill_list_test
