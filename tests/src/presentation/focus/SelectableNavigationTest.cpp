#include "presentation/focus/SelectableNavigation.h"

#include "engine/Engine.h"
#include "task/PlayerLoopHelper.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Ref;

ui::Navigation NoNavigation() {
    ui::Navigation navigation;
    navigation.mode = ui::Navigation::Mode::None;
    return navigation;
}

// A small menu: an event system and four buttons A to D, in the engine's selectable order, with the
// focus service switched on; every SelectionChanged call is noted.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::SetFrameRate(60);
        eventSystemObject = GameObject::Create("EventSystem");
        eventSystem = eventSystemObject->AddComponent<ui::EventSystem>();
        for (const char* name : {"A", "B", "C", "D"}) {
            Ref<GameObject> object = GameObject::Create(name);
            buttons.push_back(object->AddComponent<ui::Button>());
            objects.push_back(object);
        }
        focus = SelectableNavigation::CreateInstance();
        focus->SetIsActive(true);
        focus->SelectionChanged.Add([this](Ref<GameObject> object) { changes.push_back(object ? object->name() : "none"); });
    }

    static void Frame(int frames = 1) { engine::Player::Step(frames); }
    std::string Focused() const {
        Ref<GameObject> selected = eventSystem->currentSelectedGameObject();
        return selected ? selected->name() : "none";
    }
    std::string Current() const { return focus->CurrentSelection() ? focus->CurrentSelection()->name() : "none"; }

    Ref<GameObject> eventSystemObject;
    Ref<ui::EventSystem> eventSystem;
    std::vector<Ref<ui::Button>> buttons;
    std::vector<Ref<GameObject>> objects;
    std::shared_ptr<SelectableNavigation> focus;
    std::vector<std::string> changes;
};

TEST_F(FocusTest, ADeactivatedFocusFallsBackToTheRememberedTheDefaultThenTheFirstUsableControl) {
    focus->SelectGameObject(objects[1]);
    focus->SetDefaultSelection(objects[2]);
    Frame();
    EXPECT_EQ(Focused(), "B");
    EXPECT_TRUE(changes.empty());  // the selection was made before the check, by the screen

    // B's button becomes unusable: the focus stays on it and the remembered control stays B.
    buttons[1]->set_navigation(NoNavigation());
    focus->SelectSelectable(buttons[3]);  // D: enabled and interactable
    eventSystem->SetSelectedGameObject(objects[1]);
    Frame();
    EXPECT_EQ(Focused(), "B");
    EXPECT_EQ(Current(), "D");
    // B is deactivated: the remembered D is still listed and selected again.
    objects[1]->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "D");
    EXPECT_EQ(Current(), "D");

    // D is deactivated: the default C.
    objects[3]->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "C");
    // C too: with AutoSelect the first usable control in the engine's order (A).
    objects[2]->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(changes, (std::vector<std::string>{"C", "A"}));
    // A too, without AutoSelect: the focus is left as it is.
    focus->SetFlag(false);
    objects[0]->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(Current(), "A");
}

TEST_F(FocusTest, ADisabledFocusedButtonKeepsTheFocusAndAClearedSelectionComesBack) {
    focus->SelectGameObject(objects[0]);
    Frame();
    buttons[0]->set_enabled(false);
    Frame(2);
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(Current(), "A");
    buttons[0]->set_enabled(true);

    // A click on empty space clears the event system's selection: the remembered control returns,
    // and since it is the same object no change is reported.
    eventSystem->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(changes.empty());

    // A focused object without a selectable is accepted as it is.
    Ref<GameObject> label = GameObject::Create("Label");
    eventSystem->SetSelectedGameObject(label);
    Frame();
    EXPECT_EQ(Current(), "Label");
    EXPECT_EQ(changes, std::vector<std::string>{"Label"});
}

TEST_F(FocusTest, SelectingByObjectOrComponent) {
    focus->SelectGameObject(objects[0]);
    buttons[1]->set_interactable(false);
    focus->SelectGameObject(objects[1]);
    EXPECT_EQ(Focused(), "A");
    objects[2]->SetActive(false);
    focus->SelectGameObject(objects[2]);
    EXPECT_EQ(Focused(), "A");
    focus->SelectSelectable(buttons[1]);
    EXPECT_EQ(Focused(), "A");
    // By component neither the hierarchy nor the navigation mode is tested.
    buttons[3]->set_navigation(NoNavigation());
    focus->SelectSelectable(buttons[3]);
    EXPECT_EQ(Focused(), "D");
    focus->SelectGameObject(nullptr);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Current(), "none");
    focus->SelectGameObject(objects[0]);
    focus->SelectSelectable(nullptr);
    EXPECT_EQ(Focused(), "none");
    // Nothing selected: the check picks the first usable control (A).
    Frame();
    EXPECT_EQ(Focused(), "A");
    // By hand, from the check's buffer: none while A and B are not interactable, C is inactive and
    // D's navigation is None; B once it is interactable again.
    focus->SelectGameObject(nullptr);
    buttons[0]->set_interactable(false);
    focus->SelectFirstAvailable();
    EXPECT_EQ(Focused(), "none");
    buttons[1]->set_interactable(true);
    focus->SelectFirstAvailable();
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, WithoutAnEventSystemTheCheckClearsTheSelectionAndWhileInactiveItDoesNothing) {
    focus->SelectGameObject(objects[0]);
    Frame();
    focus->SetIsActive(false);
    eventSystem->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(Current(), "A");
    focus->SetIsActive(true);
    engine::Object::DestroyImmediate(eventSystemObject.get());
    ASSERT_EQ(ui::EventSystem::current(), nullptr);
    Frame();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(changes, std::vector<std::string>{"none"});
}

TEST_F(FocusTest, TheFirstQuitRequestReleasesTheServiceAndEndsItsFrameItem) {
    focus->SelectGameObject(objects[0]);
    focus->SetDefaultSelection(objects[1]);
    const size_t items = task::PlayerLoopHelper::PendingCount(task::PlayerLoopTiming::PostLateUpdate);
    EXPECT_TRUE(engine::Application::wantsToQuit().Ask());
    EXPECT_FALSE(focus->IsActive());
    EXPECT_FALSE(focus->CurrentSelection());
    EXPECT_FALSE(focus->DefaultSelection());
    Frame();
    EXPECT_EQ(task::PlayerLoopHelper::PendingCount(task::PlayerLoopTiming::PostLateUpdate), items - 1);
    // The handler removed itself: a second request does not reach the service.
    focus->SetIsActive(true);
    EXPECT_TRUE(engine::Application::wantsToQuit().Ask());
    EXPECT_TRUE(focus->IsActive());
}

}  // namespace
}  // namespace orvane
