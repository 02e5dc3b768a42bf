#pragma once
// The codex pages on small scenes stepped by frame: the quest pages' UI input, and list scroll
// views (100 x 100) whose rows are instantiated from inactive prefabs.
#include "support/UiObjects.h"

#include "presentation/focus/SelectableNavigation.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/info/quest/QuestPageFixture.h"
#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace codex_fixture {

using engine::GameObject;
using engine::Player;
using engine::Ref;

inline Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    auto child = testsupport::UiObject(name);
    child->transform()->SetParent(parent->transformPtr(), false);
    return child;
}

inline Ref<ui::TMP_Text> Text(const std::string& name) {
    return testsupport::UiObject(name)->AddComponent<ui::TextMeshProUGUI>();
}

// A scroll view 100 x 100 over a content that its rows fill, with a list cursor on the view's own
// object (closing the list hides it), borrowing the cancel input from a menu.
struct ListView {
    Ref<ui::ScrollRect> scroll;
    Ref<orvane::ScrollListCursor> cursor;
    Ref<orvane::MenuCloseListener> menu;

    explicit ListView(const std::string& name) {
        auto object = testsupport::UiObject(name);
        ui::EnsureRectTransform(object.get())->set_sizeDelta({100.0f, 100.0f});
        scroll = object->AddComponent<ui::ScrollRect>();
        scroll->set_horizontal(false);
        auto content = Child(object, name + "Content");
        ui::EnsureRectTransform(content.get())->set_sizeDelta({100.0f, 400.0f});
        scroll->set_content(Ref<ui::RectTransform>(ui::EnsureRectTransform(content.get())));
        object->SetActive(false);
        cursor = object->AddComponent<orvane::ScrollListCursor>();
        cursor->ScrollView = scroll;
        cursor->CursorObject = Child(object, name + "Cursor");
        menu = GameObject::Create(name + "Menu")->AddComponent<orvane::MenuCloseListener>();
        cursor->ParentListener = menu;
    }
    bool Shown() const { return scroll->gameObject()->activeSelf(); }
};

// The quest pages' input (the UI map on a gamepad, the focus service, an event system) and a
// content folder of the test's own.
class CodexTest : public quest_page_fixture::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        events = ui::EventSystem::current();
    }

    // The d-pad held (x right, y up) from the next frame on.
    void Hold(float x, float y) {
        pad->dpad().QueueValue({x, y});
        Player::Step();
    }
    void LetGo() { Hold(0.0f, 0.0f); }

    ui::EventSystem* events = nullptr;
    menu_content_fixture::MenuContent content;
};

}  // namespace codex_fixture
