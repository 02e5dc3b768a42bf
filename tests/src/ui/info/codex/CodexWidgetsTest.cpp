// The scroll view cursor stepped at 60 frames a second and at 0.2 s a frame, and the codex tab and
// row buttons: their labels, their click listeners and the explicit navigation of a chain whose
// end buttons keep the prefab's outer neighbours.
#include "src/ui/info/codex/CodexFixture.h"

#include "ui/info/codex/CodexRowButton.h"
#include "ui/info/codex/CodexTabButton.h"
#include "ui/info/codex/ScrollViewCursor.h"

#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace codex_widgets_test {

using namespace codex_fixture;
using orvane::CodexRowButton;
using orvane::CodexTabButton;
using orvane::ScrollViewCursor;

// Builds the cursor switched off, so each test decides when it opens. The movement tests then hold
// the pad, read a position and step exactly one frame to see how far that frame alone moved the
// view.
class ScrollViewCursorTest : public CodexTest {
protected:
    void SetUp() override {
        CodexTest::SetUp();
        auto object = testsupport::UiObject("Page");
        ui::EnsureRectTransform(object.get())->set_sizeDelta({100.0f, 100.0f});
        scroll = object->AddComponent<ui::ScrollRect>();
        // An elastic or clamped view would pull a position beyond its ends back by itself;
        // unrestricted, what the tests read is what the cursor wrote.
        scroll->set_movementType(ui::ScrollRect::MovementType::Unrestricted);
        auto contentObject = Child(object, "Content");
        // Ten times the view's height, so there is a real range for the normalized position to run
        // over.
        ui::EnsureRectTransform(contentObject.get())->set_sizeDelta({100.0f, 1000.0f});
        scroll->set_content(Ref<ui::RectTransform>(ui::EnsureRectTransform(contentObject.get())));
        scroll->set_verticalScrollbar(Child(object, "Bar")->AddComponent<ui::Scrollbar>());
        // Neither end of the list, so the 1.0 expected after opening can only come from the cursor
        // being enabled.
        scroll->set_verticalNormalizedPosition(0.3f);
        cursorObject = GameObject::Create("Cursor");
        // Switched off before the component is added, so the cursor is first enabled when a test
        // activates the object, with ScrollView already assigned.
        cursorObject->SetActive(false);
        cursor = cursorObject->AddComponent<ScrollViewCursor>();
        cursor->ScrollView = scroll;
    }
    float Position() const { return scroll->verticalNormalizedPosition(); }

    Ref<ui::ScrollRect> scroll;
    Ref<GameObject> cursorObject;
    Ref<ScrollViewCursor> cursor;
};

// One frame covers step x frame time x rate: 0.1 x 1/60 x 5 = 0.0083 of the normalized range, with
// 1 as the top.
TEST_F(ScrollViewCursorTest, OpeningShowsTheTopAndHeldInputGlidesByStepTimesFrameTimeTimesRate) {
    cursorObject->SetActive(true);
    EXPECT_FLOAT_EQ(scroll->verticalScrollbar()->value(), 1.0f);
    EXPECT_NEAR(Position(), 1.0f, 1e-5f);
    // Moved off the top so that both directions have room.
    scroll->set_verticalNormalizedPosition(0.5f);

    // Hold steps a frame itself, so the cursor is already following when the starting position is
    // read; only the next frame is measured.
    Hold(0.0f, 1.0f);
    ASSERT_TRUE(cursor->Following());
    float before = Position();
    Player::Step();
    EXPECT_NEAR(Position() - before, 0.1f * 5.0f / 60.0f, 1e-5f) << "about 0.0083 a frame at 60 frames a second";
    // The target lies one step from where the frame began. It moves along with the view, so held
    // input keeps an even speed and does not slow down as it nears a fixed goal.
    EXPECT_NEAR(cursor->TargetPosition().y, before + 0.1f, 1e-5f);

    LetGo();
    Hold(0.0f, -1.0f);
    before = Position();
    Player::Step();
    EXPECT_NEAR(Position() - before, -0.1f * 5.0f / 60.0f, 1e-5f) << "negative input scrolls down";

    LetGo();
    EXPECT_FALSE(cursor->Following());
    before = Position();
    Player::Step(3);
    EXPECT_FLOAT_EQ(Position(), before) << "released, the view stays";
}

// At 0.2 s the fraction is 0.2 x 5 = 1, the whole step of 0.1. At 0.3 s it would be 1.5, yet the
// move is still 0.1 and not 0.15: a long frame never overshoots its target.
TEST_F(ScrollViewCursorTest, AFrameOfAFifthOfASecondOrMoreMovesTheWholeStep) {
    cursorObject->SetActive(true);
    scroll->set_verticalNormalizedPosition(0.5f);
    Hold(0.0f, 1.0f);
    for (const double frame : {0.2, 0.3}) {
        // Set after Hold, so the frame that takes in the input still runs at the earlier rate and
        // only the measured one is long.
        Player::SetFrameStep(frame);
        const float before = Position();
        Player::Step();
        EXPECT_NEAR(Position() - before, 0.1f, 1e-5f) << frame;
    }
    // The frame step is set through a static call and outlives the test, so it goes back to 60
    // frames a second here.
    Player::SetFrameRate(60);
}

// Opening puts the view at 1.0; with a step of 1 and a fraction of 0.2 x 5 = 1, a held up input
// carries it beyond the top within a frame.
TEST_F(ScrollViewCursorTest, ThePositionIsNotClampedByTheCursor) {
    cursorObject->SetActive(true);
    cursor->Step = 1.0f;
    Player::SetFrameStep(0.2);
    Hold(0.0f, 1.0f);
    Player::Step();
    EXPECT_GT(Position(), 1.0f) << "an unrestricted view follows past its top";
    Player::SetFrameRate(60);
}

// A button of the prefab's chain: an explicit navigation that already leads out of the list.
template <class T>
Ref<T> MakeButton(const std::string& name, const Ref<ui::Selectable>& outside) {
    auto object = testsupport::UiObject(name);
    auto component = object->AddComponent<T>();
    component->Button = object->AddComponent<ui::Button>();
    component->Label = Child(object, name + "Label")->AddComponent<ui::TextMeshProUGUI>();
    ui::Navigation navigation;
    navigation.mode = ui::Navigation::Mode::Explicit;
    // Three directions lead to the same outside button, so a link that was replaced is told apart
    // from one that was kept. Right stays unset.
    navigation.selectOnUp = outside;
    navigation.selectOnDown = outside;
    navigation.selectOnLeft = outside;
    component->Button->set_navigation(navigation);
    return component;
}

// Carries only the type parameter: the suite below runs its test once for the tab and once for the
// row button, so both need the same Button, Label and SetNavigation(previous, next).
template <class T>
class CodexButtonChainTest : public CodexTest {};
using ButtonTypes = ::testing::Types<CodexTabButton, CodexRowButton>;
TYPED_TEST_SUITE(CodexButtonChainTest, ButtonTypes);

TYPED_TEST(CodexButtonChainTest, TheEndsKeepThePrefabsOuterNeighbours) {
    const Ref<ui::Selectable> outside = testsupport::UiObject("Outside")->AddComponent<ui::Button>();
    std::vector<Ref<TypeParam>> chain;
    for (int i = 0; i < 3; ++i) chain.push_back(MakeButton<TypeParam>("Button" + std::to_string(i), outside));
    // A missing neighbour is passed as null, which means "leave this link alone" and not "clear
    // it". Button 0 gets (null, 1), button 1 gets (0, 2), button 2 gets (1, null).
    for (size_t i = 0; i < chain.size(); ++i)
        chain[i]->SetNavigation(i > 0 ? chain[i - 1] : nullptr, i + 1 < chain.size() ? chain[i + 1] : nullptr);

    auto nav = [&](size_t i) { return chain[i]->Button->navigation(); };
    EXPECT_EQ(nav(0).mode, ui::Navigation::Mode::Explicit);
    EXPECT_EQ(nav(0).selectOnUp.get(), outside.get()) << "the first keeps its up";
    EXPECT_EQ(nav(0).selectOnDown.get(), chain[1]->Button.get());
    EXPECT_EQ(nav(1).selectOnUp.get(), chain[0]->Button.get());
    EXPECT_EQ(nav(1).selectOnDown.get(), chain[2]->Button.get());
    EXPECT_EQ(nav(2).selectOnUp.get(), chain[1]->Button.get());
    EXPECT_EQ(nav(2).selectOnDown.get(), outside.get()) << "the last keeps its down";
    EXPECT_EQ(nav(1).selectOnLeft.get(), outside.get()) << "left and right stay";
}

// Setup replaces the label but adds to the listeners. The first click reports 2; after the second
// Setup a click reports 2 and 3; the third Setup adds a silent listener, so the last click again
// adds two, five in all.
TEST_F(CodexTest, EachTabSetupAddsOneMoreListenerReportingItsIndex) {
    auto tab = MakeButton<CodexTabButton>("Tab", nullptr);
    std::vector<int32_t> clicked;
    tab->Setup("Beasts", 2, [&](int32_t index) { clicked.push_back(index); });
    EXPECT_EQ(tab->Label->text(), "Beasts");
    tab->Button->onClick().Invoke();
    EXPECT_EQ(clicked, (std::vector<int32_t>{2}));
    tab->Setup("Birds", 3, [&](int32_t index) { clicked.push_back(index); });
    tab->Button->onClick().Invoke();
    EXPECT_EQ(clicked, (std::vector<int32_t>{2, 2, 3}));
    tab->Setup("None", 4, nullptr);
    tab->Button->onClick().Invoke();
    EXPECT_EQ(clicked.size(), 5u) << "a listener without a callback does nothing";
}

TEST_F(CodexTest, ARowStoresItsFlagAndForwardsItsClickListeners) {
    auto row = MakeButton<CodexRowButton>("Row", nullptr);
    row->Setup("Apple", true);
    EXPECT_EQ(row->Label->text(), "Apple");
    EXPECT_TRUE(row->Flag);
    int clicks = 0;
    // The returned id is what RemoveClickListener takes. The second listener's id is dropped, so
    // only RemoveAllClickListeners can take that one off.
    const auto first = row->AddClickListener([&] { ++clicks; });
    row->AddClickListener([&] { clicks += 10; });
    row->Button->onClick().Invoke();
    // Both listeners ran: 1 + 10. With the first one removed the next click adds 10 alone, giving
    // 21, and after the removal of all it stays there.
    EXPECT_EQ(clicks, 11);
    row->RemoveClickListener(first);
    row->Button->onClick().Invoke();
    EXPECT_EQ(clicks, 21);
    row->RemoveAllClickListeners();
    row->Button->onClick().Invoke();
    EXPECT_EQ(clicks, 21);

    // A row with neither Button nor Label: each call has to return early, and 0 is the id that
    // stands for "nothing registered".
    auto bare = testsupport::UiObject("Bare")->AddComponent<CodexRowButton>();
    EXPECT_EQ(bare->AddClickListener([&] { ++clicks; }), 0u) << "no button, nothing to listen to";
    bare->RemoveAllClickListeners();
    // Nothing is asserted here; getting past the call without a button is the check.
    bare->SetNavigation(row, row);
}

}  // namespace codex_widgets_test
