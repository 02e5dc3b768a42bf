// The menu cursor base and the colour and panel list cursors on small scenes stepped by frame:
// the silent first selection, the cursor's own depth, following the event system while the
// navigation is held (once per press), the locked cursor, and the two cursors' colours, panels
// and quest and milestone rules.
#include "ui/menu/cursors/ColourListCursor.h"
#include "ui/menu/cursors/PanelListCursor.h"
#include "presentation/focus/MenuCursorBase.h"

#include "foundation/state/GameState.h"

#include "src/ui/menu/cursors/MenuCursorFixture.h"

#include "engine/core/Debug.h"
#include "engine/serialization/PrefabFile.h"
#include "ui/Button.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace menu_cursors_test {

using namespace menucursortest;
using orvane::ColourListCursor;
using orvane::GameState;
using orvane::MenuCursorBase;
using orvane::PanelListCursor;

// Steps MenuCursorBase, ColourListCursor and PanelListCursor through selection, locking and
// closing. A test places its buttons, makes the cursor on an inactive object, fills its fields and
// only then activates it, because activation binds the input and picks the first item. After that
// the current item changes in two ways: by a direct Select, or by a held navigation that takes
// over what the event system has selected. The panel tests also read the quest and milestone
// values in GameState, which are global and are therefore set and put back around each of those
// tests.
class MenuCursorsTest : public MenuCursorTest {};

TEST_F(MenuCursorsTest, FirstSelectionIsSilentAndTheCursorKeepsItsDepth) {
    auto items = MakeItems(3);
    auto cursor = MakeCursor<MenuCursorBase>();
    cursor->SetDefaultItem(items[1]->gameObject());
    cursor->gameObject()->SetActive(true);

    EXPECT_EQ(cursor->Current(), items[1]->gameObject());
    EXPECT_TRUE(Highlighted(items[1]));
    EXPECT_EQ(CursorSounds(), 0);
    EXPECT_TRUE(cursorObject->activeSelf());
    // Position comes from two sources: x and y from the item (10, -20), z from the cursor object
    // itself, 5 and not the button's 2.
    EXPECT_EQ(cursorObject->transform()->position(), engine::Vector3(10.0f, -20.0f, 5.0f));

    cursor->Select(items[2]->gameObject());
    EXPECT_EQ(CursorSounds(), 1);
    EXPECT_EQ(cursor->Previous(), items[1]->gameObject());
    EXPECT_FALSE(Highlighted(items[1]));
    EXPECT_TRUE(Highlighted(items[2]));
    EXPECT_EQ(cursorObject->transform()->position(), engine::Vector3(10.0f, -40.0f, 5.0f));

    // The current item again, or none: nothing at all.
    cursor->Select(items[2]->gameObject());
    cursor->Select({});
    EXPECT_EQ(CursorSounds(), 1);
    // Had the repeated Select been recorded, Previous would now be items[2], the same as Current.
    EXPECT_EQ(cursor->Previous(), items[1]->gameObject());

    // Disabling keeps the item, drops its highlight and hides the cursor.
    cursor->set_enabled(false);
    // The item is kept while its highlight is dropped, so Current alone does not tell whether
    // anything is lit.
    EXPECT_EQ(cursor->Current(), items[2]->gameObject());
    EXPECT_FALSE(Highlighted(items[2]));
    EXPECT_FALSE(cursorObject->activeSelf());
}

TEST_F(MenuCursorsTest, WithoutADefaultItemTheCursorStaysHidden) {
    auto items = MakeItems(1);
    // Shown by hand first, so that finding it hidden afterwards proves that the activation hid it.
    cursorObject->SetActive(true);
    auto cursor = MakeCursor<MenuCursorBase>();
    cursor->gameObject()->SetActive(true);
    EXPECT_FALSE(cursor->Current());
    EXPECT_FALSE(cursorObject->activeSelf());
    // The mute flag was cleared all the same: the first explicit selection sounds.
    cursor->Select(items[0]->gameObject());
    EXPECT_EQ(CursorSounds(), 1);
}

TEST_F(MenuCursorsTest, HeldNavigationFollowsTheEventSystemOncePerPress) {
    auto items = MakeItems(3);
    auto cursor = MakeCursor<MenuCursorBase>();
    cursor->SetDefaultItem(items[0]->gameObject());
    cursor->gameObject()->SetActive(true);

    // The event system's selection is set before the press, since the cursor takes over whatever
    // is selected there when the press arrives.
    SelectInEvents(items[1]);
    Hold(0.0f, -1.0f);
    EXPECT_EQ(cursor->Current(), items[1]->gameObject());
    // One follow uses up the press: Following is already false although the navigation is still
    // held, while Reselect stays true until the release.
    EXPECT_FALSE(cursor->Following());
    EXPECT_TRUE(cursor->Reselect());

    // Still held: the event system moves on, the cursor does not.
    SelectInEvents(items[2]);
    Player::Step();
    EXPECT_EQ(cursor->Current(), items[1]->gameObject());
    // The reselect flag pushed the cursor's item back into the selection.
    EXPECT_EQ(events->currentSelectedGameObject(), items[1]->gameObject());

    LetGo();
    // The release clears the flag. Without that, the selection set next would be pushed back to
    // items[1] and the second press could not move on.
    EXPECT_FALSE(cursor->Reselect());
    SelectInEvents(items[2]);
    Hold(0.0f, -1.0f);
    EXPECT_EQ(cursor->Current(), items[2]->gameObject());
    // One sound for each of the two followed presses; neither the default selection nor the push
    // back to items[1] adds one.
    EXPECT_EQ(CursorSounds(), 2);
}

TEST_F(MenuCursorsTest, ALockedCursorIgnoresNavigationButNotExplicitSelections) {
    auto items = MakeItems(3);
    auto cursor = MakeCursor<MenuCursorBase>();
    cursor->SetDefaultItem(items[0]->gameObject());
    cursor->gameObject()->SetActive(true);
    // Locked after the activation, so the default item is already current and the test can tell
    // that it stays.
    cursor->SetLocked(true);

    SelectInEvents(items[1]);
    Hold(0.0f, -1.0f);
    EXPECT_FALSE(cursor->Following());
    EXPECT_FALSE(cursor->Reselect());
    EXPECT_EQ(cursor->Current(), items[0]->gameObject());

    // Unlocked while held: the release is still ignored if locked again first.
    cursor->SetLocked(false);
    // The press was ignored under the lock and left the flag false, so it is set by hand to give
    // the release something to clear.
    cursor->SetReselect(true);
    cursor->SetLocked(true);
    LetGo();
    EXPECT_TRUE(cursor->Reselect());

    // The lock guards the input handlers only; Select moves the cursor while it is still locked.
    cursor->Select(items[2]->gameObject());
    EXPECT_EQ(cursor->Current(), items[2]->gameObject());
}

TEST_F(MenuCursorsTest, ColourListLightsOneEntryAndReportsMissingOnes) {
    auto items = MakeItems(3);
    auto cursor = MakeCursor<ColourListCursor>();
    const engine::Color selected{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color normal{0.0f, 0.0f, 1.0f, 1.0f};
    cursor->SelectedColour = selected;
    cursor->NormalColour = normal;
    // The gap sits in the middle on purpose: entry 2 gets its colour only if the pass over the
    // entries goes on after reporting entry 1.
    cursor->Entries = {items[0], {}, items[2]};
    cursor->SetDefaultItem(items[0]->gameObject());
    cursor->gameObject()->SetActive(true);

    EXPECT_EQ(items[0]->Label->color(), selected);
    EXPECT_EQ(items[2]->Label->color(), normal);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "ColourListCursor: entry 1 is missing"));
    EXPECT_EQ(cursor->Current(), items[0]->gameObject());

    cursor->Select(items[2]->gameObject());
    EXPECT_EQ(items[0]->Label->color(), normal);
    EXPECT_EQ(items[2]->Label->color(), selected);
    EXPECT_EQ(cursor->LitEntry(), items[2]);

    cursor->set_enabled(false);
    // Disabling turns the lit entry back to the normal colour, so a closed list shows no entry as
    // selected.
    EXPECT_EQ(items[2]->Label->color(), normal);
}

// Content names the entries and their two colours.
TEST_F(MenuCursorsTest, ColourListTakesItsEntriesAndColoursFromContent) {
    // References go by id: Entries points at the highlight component (3) on the child, DefaultItem
    // at the child object itself (2).
    auto parsed = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "List", "components": [
        {"type": "ColourListCursor", "fields": {"Entries": [{"ref": 3}], "SelectedColour": [1, 0, 0, 1],
                                                "NormalColour": [0, 0, 1, 1], "DefaultItem": {"ref": 2}}}],
      "children": [{"id": 2, "name": "Entry", "components": [{"type": "CursorTargetHighlight", "id": 3}]}]}})",
                                            "list.prefab.json");
    // Stops the test here if the parse failed or reported a problem, since the lines below
    // dereference the prefab.
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    const Ref<GameObject> prefab(parsed.prefab.get());
    const auto cursor = prefab->GetComponent<ColourListCursor>();
    ASSERT_EQ(cursor->Entries.size(), 1u);
    EXPECT_EQ(cursor->Entries[0], prefab->GetComponentInChildren<orvane::CursorTargetHighlight>(true));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(cursor->SelectedColour, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(cursor->NormalColour, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(MenuCursorsTest, AnEmptyColourListBindsButSelectsNothing) {
    auto items = MakeItems(1);
    auto cursor = MakeCursor<ColourListCursor>();
    cursor->SetDefaultItem(items[0]->gameObject());
    cursor->gameObject()->SetActive(true);
    // The default item is valid, yet it is not selected: with no entries the list skips the first
    // selection.
    EXPECT_FALSE(cursor->Current());
    // Bound all the same: the navigation handlers are on.
    Hold(0.0f, -1.0f);
    EXPECT_TRUE(cursor->Reselect());
}

// Four entry buttons, each with a greyable first child; a panel with its own cursor per entry;
// three neighbours.
class PanelListCursorTest : public MenuCursorTest {
protected:
    void SetUp() override {
        MenuCursorTest::SetUp();
        entries = MakeItems(4);
        for (int i = 0; i < 4; ++i) {
            auto child = GameObject::Create("Face" + std::to_string(i));
            child->transform()->SetParent(entries[i]->transform().get());
            faces.push_back(child->AddComponent<ui::Image>());
            auto panel = GameObject::Create("Panel" + std::to_string(i));
            // The panels start active with their cursors enabled, so a test can see the list hide
            // the others and switch the shown one's cursor off.
            panel->AddComponent<MenuCursorBase>();
            panels.push_back(panel);
        }
        for (int i = 0; i < 3; ++i)
            neighbours.push_back(GameObject::Create("Neighbour" + std::to_string(i))->AddComponent<ui::Button>());
        cursor = MakeCursor<PanelListCursor>();
        for (const auto& entry : entries) cursor->Entries.push_back(entry->gameObject());
        cursor->Panels = panels;
        for (const auto& n : neighbours) cursor->Neighbours.push_back(n);
        // Starts outside both special cases: no active quest and a milestone level other than 1. A
        // test sets the value it needs before activating the cursor.
        GameState::IsQuestActive = false;
        GameState::MilestoneLevel = 2;
    }
    void TearDown() override {
        // These values outlive the fixture, so they are reset for whatever test runs next in the
        // same process.
        GameState::IsQuestActive = false;
        GameState::MilestoneLevel = 1;
        MenuCursorTest::TearDown();
    }
    // Gives the index of the one active panel, -1 for none and -2 for more than one. With panels 0
    // and 3 active, shown goes from -1 to 0 and then to -2, where it stays.
    int ShownPanel() const {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (panels[i]->activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
    // Raw pointers, so a missing link compares equal to nullptr, and entries and neighbours can be
    // compared as the same base type.
    ui::Selectable* Up(int i) const { return entries[i]->navigation().selectOnUp.get(); }
    ui::Selectable* Down(int i) const { return entries[i]->navigation().selectOnDown.get(); }
    ui::Selectable* Entry(int i) const { return entries[i].get(); }
    ui::Selectable* Neighbour(int i) const { return neighbours[i].get(); }

    static constexpr engine::Color Grey{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
    std::vector<Ref<CursorTargetHighlight>> entries;
    std::vector<Ref<ui::Image>> faces;
    std::vector<Ref<GameObject>> panels;
    std::vector<Ref<ui::Button>> neighbours;
    Ref<PanelListCursor> cursor;
};

TEST_F(PanelListCursorTest, SelectingAnEntryShowsExactlyItsPanelWithTheCursorOff) {
    cursor->SetDefaultItem(entries[0]->gameObject());
    cursor->gameObject()->SetActive(true);
    EXPECT_EQ(ShownPanel(), 0);
    EXPECT_FALSE(panels[0]->GetComponent<MenuCursorBase>()->enabled());
    cursor->Select(entries[3]->gameObject());
    // A panel 0 left open would give -2 here, so this one check covers both showing panel 3 and
    // hiding the old one.
    EXPECT_EQ(ShownPanel(), 3);
    EXPECT_FALSE(panels[3]->GetComponent<MenuCursorBase>()->enabled());
    // Called on the class with just the panel, because the panel's own cursor is off until
    // something hands control to it.
    PanelListCursor::EnablePanelCursor(panels[3]);
    EXPECT_TRUE(panels[3]->GetComponent<MenuCursorBase>()->enabled());
}

TEST_F(PanelListCursorTest, TheQuestRuleStartsOnEntryOneWithNoWayUp) {
    cursor->QuestRule = true;
    GameState::IsQuestActive = true;
    // No default item is set, so the start on entry 1 comes from the rule alone.
    cursor->gameObject()->SetActive(true);
    EXPECT_EQ(cursor->Current(), entries[1]->gameObject());
    EXPECT_EQ(Up(1), nullptr);
    EXPECT_EQ(Down(1), Neighbour(2));
    // Cutting the link upwards is not enough for the rule: the neighbour above is disabled as
    // well, and the face of entry 0 is greyed.
    EXPECT_FALSE(neighbours[0]->enabled());
    EXPECT_EQ(faces[0]->color(), Grey);

    // The rule is read again at the next opening.
    cursor->gameObject()->SetActive(false);
    GameState::IsQuestActive = false;
    cursor->gameObject()->SetActive(true);
    // Without a quest and without a default item the list falls back to entry 0, although
    // QuestRule is still on.
    EXPECT_EQ(cursor->Current(), entries[0]->gameObject());
    EXPECT_EQ(Up(1), Neighbour(0));
    EXPECT_TRUE(neighbours[0]->enabled());
    // The same objects are reused between openings, so the grey has to be undone and not merely
    // left unapplied.
    EXPECT_EQ(faces[0]->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(PanelListCursorTest, TheMilestoneRuleSkipsEntryOneAtLevelOne) {
    cursor->MilestoneRule = true;
    cursor->SetDefaultItem(entries[0]->gameObject());
    GameState::MilestoneLevel = 1;
    cursor->gameObject()->SetActive(true);
    // Both directions jump over entry 1: down from 0 lands on 2, and up from 2 lands on 0.
    EXPECT_EQ(Down(0), Entry(2));
    EXPECT_EQ(Up(2), Entry(0));
    // The links past the skipped entry keep their usual order.
    EXPECT_EQ(Down(2), Entry(3));
    EXPECT_EQ(faces[1]->color(), Grey);

    cursor->gameObject()->SetActive(false);
    GameState::MilestoneLevel = 3;
    cursor->gameObject()->SetActive(true);
    EXPECT_EQ(Down(0), Entry(1));
    // The earlier opening had pointed this link at entry 0, so reopening at level 3 has to write
    // it back to entry 1.
    EXPECT_EQ(Up(2), Entry(1));
    EXPECT_EQ(faces[1]->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace menu_cursors_test
