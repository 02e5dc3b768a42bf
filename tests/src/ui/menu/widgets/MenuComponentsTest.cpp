// The small menu components: the section that greys out while the battle refuses interaction (and
// is left alone, with a warning, when no battle context is registered), the page resetter, the
// catalogue forwarder without a list, and the shared callbacks.
#include "ui/menu/widgets/ActivateObject.h"
#include "ui/menu/widgets/BattleLockedMenuSection.h"
#include "ui/menu/widgets/CatalogueForwarder.h"
#include "ui/menu/widgets/IndexedCallbackClosure.h"
#include "ui/menu/widgets/MasterRowKeySelector.h"
#include "ui/menu/widgets/PageResetter.h"

#include "flow/battle/BattleContext.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "presentation/focus/MenuCursorBase.h"

#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace menu_components_test {

using engine::GameObject;
using engine::Ref;
using orvane::BattleLockedMenuSection;
using orvane::CursorTargetHighlight;

// Builds a section with two labelled entries and one bare entry, a default item for each state and
// a cursor that receives the chosen default. The tests change the battle state, refresh the
// section and read the result from the entries and the cursor.
class BattleLockedMenuSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            auto entry = GameObject::Create("Entry" + std::to_string(i))->AddComponent<CursorTargetHighlight>();
            entry->Label = GameObject::Create("Label")->AddComponent<ui::TMP_Text>();
            section_entries.push_back(entry);
        }
        // An entry without a label is skipped by the tint.
        section_entries.push_back(GameObject::Create("Bare")->AddComponent<CursorTargetHighlight>());
        auto object = GameObject::Create("Section");
        section = object->AddComponent<BattleLockedMenuSection>();
        section->Entries = section_entries;
        // The two defaults are different objects, so the cursor's default item tells which state
        // the section applied last.
        section->DefaultWhenFree = section_entries[0]->gameObject();
        section->DefaultWhenLocked = GameObject::Create("Back");
        auto cursorObject = GameObject::Create("Cursor");
        cursorObject->SetActive(false);
        section->Cursor = cursorObject->AddComponent<orvane::MenuCursorBase>();
        // Clears the messages logged so far, so that a warning found later was logged by the test
        // body and not by this setup.
        engine::Debug::ClearCaptured();
    }
    // True only if every entry has both its interactable flag and its enabled flag equal to the
    // argument and every label has the colour. An entry without a label is checked for the flags
    // alone.
    bool AllEntries(bool interactable, const engine::Color& colour) const {
        for (const auto& entry : section_entries) {
            if (entry->interactable() != interactable || entry->enabled() != interactable) return false;
            if (entry->Label && !(entry->Label->color() == colour)) return false;
        }
        return true;
    }

    // Refers to the same entries as the section, so the checks see what the section did to them.
    std::vector<Ref<CursorTargetHighlight>> section_entries;
    Ref<BattleLockedMenuSection> section;
};

// Goes through both directions on one section: busy gives locked entries, the locked colour and
// the locked default, and free brings back white labels and the other default.
TEST_F(BattleLockedMenuSectionTest, GreysOutWhileTheBattleRefusesInteraction) {
    auto battle = GameObject::Create("Battle")->AddComponent<orvane::BattleContext>();
    battle->Busy.SetValue(true);
    // The menus reach it by name (a call of the layout).
    ASSERT_TRUE(section->ReceiveMessage("Refresh", {}));
    EXPECT_TRUE(AllEntries(false, BattleLockedMenuSection::LockedColour));
    EXPECT_EQ(section->Cursor->DefaultItem, section->DefaultWhenLocked);

    battle->Busy.SetValue(false);
    // The section is refreshed explicitly after the battle state has changed, and the expectations
    // below describe the state after that call.
    section->Refresh();
    EXPECT_TRUE(AllEntries(true, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(section->Cursor->DefaultItem, section->DefaultWhenFree);
}

// The section is locked by hand first, so a refresh that took a missing battle for a free one
// would show by unlocking it. The labels are still white because SetInteractable changes the flags
// without tinting, and the cursor has no default because neither state was applied.
TEST_F(BattleLockedMenuSectionTest, WithoutABattleContextTheSectionIsLeftAsItIs) {
    section->SetInteractable(false);
    section->Refresh();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, BattleLockedMenuSection::NoBattleWarning));
    EXPECT_TRUE(AllEntries(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_FALSE(section->Cursor->DefaultItem);
}

// Starts with the first page hidden and the third and fifth shown, so the resetter has to show one
// page and hide others to pass.
TEST(PageResetterTest, LeavesExactlyTheFirstPageShown) {
    auto resetter = GameObject::Create("Pages")->AddComponent<orvane::PageResetter>();
    // Pointers to the slots let the loops fill and check the separate fields by index.
    std::vector<Ref<GameObject>*> slots = {&resetter->Object1, &resetter->Object2, &resetter->Object3,
                                           &resetter->Object4, &resetter->Object5, &resetter->Object6};
    for (size_t i = 0; i < slots.size(); ++i) {
        *slots[i] = GameObject::Create("Page" + std::to_string(i));
        (*slots[i])->SetActive(i == 2 || i == 4);
    }
    resetter->Object6 = {};  // an empty slot is skipped
    resetter->ShowFirst();
    // Stops before the sixth slot, which was emptied above and has no object to ask.
    for (size_t i = 0; i + 1 < slots.size(); ++i) EXPECT_EQ((*slots[i])->activeSelf(), i == 0) << i;
}

TEST(SharedMenuCallbacksTest, ClosuresObjectsAndRowKeys) {
    std::vector<int32_t> seen;
    // The index 5 is stored with the callback. Invoke and the call operator must both pass it on,
    // which gives {5, 5}.
    orvane::IndexedCallbackClosure bound([&](int32_t index) { seen.push_back(index); }, 5);
    bound.Invoke();
    bound();
    orvane::IndexedCallbackClosure unbound;
    unbound.Invoke();  // no callback: nothing
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 5}));

    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    orvane::ActivateObject(hidden);
    EXPECT_TRUE(hidden->activeSelf());
    // An empty reference must be accepted without effect. There is no result to check, so getting
    // past the call is the test.
    orvane::ActivateObject({});

    struct Row {
        int64_t KeyValue() const { return 42; }
    };
    // Row has no base class, so the selector needs nothing from a row but a KeyValue method.
    EXPECT_EQ(orvane::MasterRowKeySelector{}(Row{}), 42);

    // A forwarder without a list does nothing.
    auto forwarder = GameObject::Create("Forwarder")->AddComponent<orvane::CatalogueForwarder>();
    // Neither call has an expectation after it. The test passes when both return without touching
    // the absent list.
    forwarder->Rebuild();
    forwarder->SelectFirst();
}

}  // namespace menu_components_test
