/*
 * Builds table rows and a fully wired quest page in code, so that the list and panel tests can run
 * without a bundled prefab. A test first declares its rows and texts and starts its content, then
 * constructs a QuestPage, then calls Open or drives the list or the panel directly. Activating the
 * page fills the list and selects a row, and that selection reaches the panel as well as the
 * announced record kept here. QuestPageTest supplies the input and focus services that have to
 * exist before any of this.
 */
#pragma once
// A quest page built as its prefab is: the page with its screen, the list (a 4.5-row viewport over
// rows 40 high, a scrollbar, the selection frame and the input marks) and the detail panel, over a
// content folder of the test's own with the quest, step and item tables, their texts and pictures.
#include "support/UiObjects.h"
#include "ui/info/quest/QuestDetailPanel.h"
#include "ui/info/quest/QuestListEntry.h"
#include "ui/info/quest/QuestListScreen.h"
#include "ui/info/quest/QuestScreen.h"

#include "input/InputHub.h"
#include "input/InputLock.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "presentation/focus/SelectableNavigation.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quest_page_fixture {

using engine::GameObject;
using engine::Player;
using engine::Ref;

inline constexpr float RowHeight = 40.0f;
// The half row is deliberate: a row aligned to the bottom edge gives a different position from one
// aligned to the top, so tests can tell the two apart.
inline constexpr float ViewHeight = 180.0f;  // 4.5 rows

// Derives the three text and picture keys from one word: "ring" gives char_ring, pic_ring and
// detail_ring.
inline orvane::masterdata::QuestDataT MainRow(int32_t id, int32_t order, const std::string& key = "") {
    orvane::masterdata::QuestDataT row;
    row.Id = id;
    row.SortOrder = order;
    // Without a key the field stays empty, where the prefix alone would look like a real key that
    // is missing from the table.
    row.CharacterKey = key.empty() ? "" : "char_" + key;
    row.ImageKey = key.empty() ? "" : "pic_" + key;
    row.DetailTextKey = key.empty() ? "" : "detail_" + key;
    return row;
}

inline orvane::masterdata::ResidualThoughtsQuestDataT ResidualRow(int32_t id, int32_t order, int32_t map = 0) {
    orvane::masterdata::ResidualThoughtsQuestDataT row;
    row.Id = id;
    row.SortOrder = order;
    row.MapId = map;
    return row;
}

// The main and the residual step tables have different row types with the same fields. The type
// appears in no argument, so the caller has to name it.
template <class Native>
Native Step(int32_t id, int32_t quest, const std::string& flag) {
    Native row;
    row.Id = id;
    row.QuestId = quest;
    row.FlagName = flag;
    return row;
}

inline orvane::masterdata::ItemDataT Item(int32_t id, const std::string& icon) {
    orvane::masterdata::ItemDataT row;
    row.Id = id;
    row.IconName = icon;
    return row;
}

// Adds the concrete text component but returns its base type, which is what the panel's fields
// hold.
inline Ref<ui::TMP_Text> Text(const std::string& name) {
    return testsupport::UiObject(name)->AddComponent<ui::TextMeshProUGUI>();
}

// Sets the width along with the height, and makes sure that the object has a RectTransform to
// carry them.
inline void SetHeight(GameObject& object, float width, float height) {
    ui::EnsureRectTransform(&object)->set_sizeDelta({width, height});
}

// The page stays inactive until Open; the row prefab is an inactive object outside it.
struct QuestPage {
    Ref<GameObject> page;
    Ref<orvane::QuestScreen> screen;
    Ref<orvane::QuestListScreen> list;
    Ref<orvane::QuestDetailPanel> detail;
    Ref<orvane::QuestListEntry> prefab;
    Ref<ui::ScrollRect> scroll;
    Ref<ui::Scrollbar> scrollbar;
    // The parent of the rows and the part that scrolls. Its height is set by SizeContent, not by a
    // layout component.
    Ref<ui::RectTransform> content;
    // Each announcement as quest id and kind, in order of arrival and with repeats kept, so tests
    // can count them.
    std::vector<std::pair<int32_t, int32_t>> announced;

    // Wires the whole page. The listener added at the end captures this object's address, so a
    // QuestPage must stay where it was constructed and must not be copied or moved while its list
    // can still announce.
    explicit QuestPage(bool main = true) {
        prefab = MakeRowPrefab();
        page = testsupport::UiObject("QuestPage");
        // Switched off before any component is added, so the code that runs on enabling first
        // meets the page when its fields are set.
        page->SetActive(false);
        screen = page->AddComponent<orvane::QuestScreen>();

        auto listObject = Child(page, "List");
        list = listObject->AddComponent<orvane::QuestListScreen>();
        list->ShowsMainQuests = main;
        list->EntryPrefab = prefab;
        auto scrollObject = Child(listObject, "Scroll");
        SetHeight(*scrollObject, 400.0f, ViewHeight);
        scroll = scrollObject->AddComponent<ui::ScrollRect>();
        scroll->set_horizontal(false);
        auto viewport = Child(scrollObject, "Viewport");
        SetHeight(*viewport, 400.0f, ViewHeight);
        content = Ref<ui::RectTransform>(ui::EnsureRectTransform(Child(viewport, "Content").get()));
        // With the pivot on the top edge the content grows downwards, and a new height leaves the
        // first row where it was.
        content->set_pivot({0.5f, 1.0f});
        content->set_sizeDelta({400.0f, RowHeight});
        scroll->set_viewport(Ref<ui::RectTransform>(ui::EnsureRectTransform(viewport.get())));
        scroll->set_content(content);
        scrollbar = Child(scrollObject, "Scrollbar")->AddComponent<ui::Scrollbar>();
        scroll->set_verticalScrollbar(scrollbar);
        list->ListScroll = scroll;
        list->EntryParent = content;
        // Starts out under the list. Selecting a row moves it into that row.
        list->SelectionFrame = Ref<ui::RectTransform>(ui::EnsureRectTransform(Child(listObject, "Frame").get()));
        list->SelectionFrame->gameObject()->SetActive(false);
        list->InputMarkA = Child(listObject, "MarkA");
        list->InputMarkB = Child(listObject, "MarkB");
        // Both marks start off, so a test that finds them on after opening knows that the list did
        // it.
        list->InputMarkA->SetActive(false);
        list->InputMarkB->SetActive(false);

        auto detailObject = Child(page, "Detail");
        // The panel has its own switch, off at first, so opening the page is not enough to show
        // it. A shown quest turns it on.
        detailObject->SetActive(false);
        detail = detailObject->AddComponent<orvane::QuestDetailPanel>();
        detail->ShowsMainQuests = main;
        // The texts, marks and groups are separate root objects. The panel reaches them through
        // its fields, so their own active state does not depend on the panel's.
        detail->TitleText = Text("Title");
        detail->ObjectiveText = Text("Objective");
        detail->DescriptionText = Text("Description");
        detail->RewardNameText = Text("RewardName");
        detail->SubText = Text("Sub");
        auto picture = testsupport::UiObject("Picture");
        // The same proportions, 8 to 5, as the 160 by 100 picture in the panel tests.
        SetHeight(*picture, 80.0f, 50.0f);
        detail->QuestImage = picture->AddComponent<ui::Image>();
        detail->CurrentMark = testsupport::UiObject("CurrentMark")->transform();
        detail->ClearedMark = testsupport::UiObject("ClearedMark")->transform();
        detail->RewardGroup = testsupport::UiObject("RewardGroup");
        detail->RewardFrame = testsupport::UiObject("RewardFrame");
        detail->NoRewardGroup = testsupport::UiObject("NoRewardGroup");
        // An image serves here because the panel needs no more than something with an enabled
        // switch.
        detail->BusyBehaviour = testsupport::UiObject("Busy")->AddComponent<ui::Image>();
        detail->DetailObjects = {testsupport::UiObject("DetailA"), testsupport::UiObject("DetailB")};
        detail->RewardIcon = testsupport::UiObject("RewardIcon")->AddComponent<ui::Image>();

        screen->List = list;
        screen->Detail = detail;
        list->SelectionChanged.AddListener([this](int32_t id, int32_t kind) { announced.emplace_back(id, kind); });
    }

    // Parents without keeping the world position, so the child's local values stay as they were
    // created.
    static Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
        auto child = testsupport::UiObject(name);
        child->transform()->SetParent(parent->transformPtr(), false);
        return child;
    }

    // Builds the template that the list copies for each row. It ends up inactive, so a copy shows
    // nothing until the list has filled and activated it.
    static Ref<orvane::QuestListEntry> MakeRowPrefab() {
        auto object = testsupport::UiObject("RowPrefab");
        SetHeight(*object, 400.0f, RowHeight);
        auto entry = object->AddComponent<orvane::QuestListEntry>();
        entry->Button = object->AddComponent<ui::Button>();
        auto title = Child(object, "Title");
        entry->TitleText = title->AddComponent<ui::TextMeshProUGUI>();
        auto mark = Child(object, "Mark");
        // Off in the template, so a row has a mark only when its quest calls for one.
        mark->SetActive(false);
        entry->Mark = mark->transform();
        object->SetActive(false);
        return entry;
    }

    // The content as tall as the rows in use, scrolled to the top.
    void SizeContent() {
        // Hidden rows from a longer fill are left out. Ten rows in use give a height of 400.
        content->set_sizeDelta({400.0f, RowHeight * static_cast<float>(list->UsedCount())});
        scroll->set_verticalNormalizedPosition(1.0f);
    }

    // Activation comes first, because it fills the list. Sized before that, the content would be
    // measured with the old number of rows.
    void Open() {
        page->SetActive(true);
        SizeContent();
    }

    // Reaches hidden rows too. An index past the rows throws.
    Ref<orvane::QuestListEntry> Row(int i) const { return list->Entries.at(static_cast<size_t>(i)); }
    // Returns -1 for no link at all and -2 for a button outside the list, so a stray link is not
    // mistaken for a missing one.
    int IndexOfButton(const Ref<ui::Selectable>& button) const {
        if (!button) return -1;
        // Hidden rows are searched as well, so a link that leads to one shows up as its index.
        for (size_t i = 0; i < list->Entries.size(); ++i)
            if (list->Entries[i]->Button.get() == button.get()) return static_cast<int>(i);
        return -2;
    }
};

// A menu page under the UI input: the input hub with a gamepad and the focus service on.
class QuestPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvane::InputHub::Initialize("");
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        orvane::InputHub::SetCurrentDevice(pad);
        orvane::SelectableNavigation::Instance()->SetIsActive(true);
        // Tests move the focus through EventSystem::current(), which needs an instance to return.
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    }

    // Press and release each get a frame of their own. Within a single frame the press could go
    // unseen, and the next tap would not count as a new one.
    void Tap(inputsys::ButtonControl& button) {
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }

    // Null until SetUp has added the device.
    inputsys::Gamepad* pad = nullptr;
};

}  // namespace quest_page_fixture
