// The small widgets of the information screens: the labelled button, the icon button cell and the
// cursor that publishes its selection.
#include "ui/info/widgets/IconButtonCell.h"
#include "ui/info/widgets/LabeledButton.h"
#include "ui/info/widgets/SelectionCursor.h"

#include "support/UiObjects.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace small_info_widgets_test {

using namespace engine;
using namespace orvane;

// Setting a cell up again replaces its action and index, which is what lets a cell be reused. With
// both actions still attached, one click would report 3 as well as 50.
TEST(SmallInfoWidgetsTest, AnIconCellReportsTheIndexOfItsLastSetup) {
    auto object = testsupport::UiObject("Cell");
    auto cell = object->AddComponent<IconButtonCell>();
    cell->icon = object->AddComponent<ui::Image>();
    cell->button = object->AddComponent<ui::Button>();
    std::vector<int32_t> reported;
    cell->Setup({}, 3, [&reported](int32_t i) { reported.push_back(i); });
    // The factor of ten tells the two actions apart: 50 can only come from this action with index
    // 5, whereas the first would have reported a bare index.
    cell->Setup({}, 5, [&reported](int32_t i) { reported.push_back(i * 10); });
    cell->button->onClick().Invoke();
    EXPECT_EQ(reported, std::vector<int32_t>{50});
    // A null action is allowed, and clicking such a cell must do nothing rather than call an empty
    // function.
    cell->Setup({}, 6, nullptr);
    EXPECT_NO_THROW(cell->button->onClick().Invoke());
}

// Unlike the icon cell, a second Setup here overwrites the texts but adds its action to the
// earlier one. Code that sets the same button up repeatedly therefore runs every action given so
// far, in the order they were added.
TEST(SmallInfoWidgetsTest, ALabeledButtonSetUpTwiceRunsBothActionsOnOneClick) {
    auto object = testsupport::UiObject("Labeled");
    auto labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<ui::Button>();
    labeled->label = testsupport::UiObject("Label")->AddComponent<ui::TextMeshProUGUI>();
    labeled->stateText = testsupport::UiObject("State")->AddComponent<ui::TextMeshProUGUI>();
    labeled->root = testsupport::UiObject("Root");
    int other = 0;
    // Attached directly to the button before any Setup, this listener shows that Setup leaves
    // foreign listeners in place.
    labeled->button->onClick().AddListener([&other] { ++other; });
    std::vector<std::string> ran;
    labeled->Setup("Sound", true, [&ran] { ran.push_back("first"); });
    EXPECT_EQ(labeled->stateText->text(), LabeledButton::StateTextOn);
    labeled->Setup("Music", false, [&ran] { ran.push_back("second"); });
    EXPECT_EQ(labeled->label->text(), "Music");
    EXPECT_EQ(labeled->stateText->text(), LabeledButton::StateTextOff);
    labeled->button->onClick().Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(other, 1);

    // All three calls act on root, not on the object carrying the button. Show and
    // SetVisible(false) each reverse the state before them, so no check passes on a leftover
    // value.
    labeled->Hide();
    EXPECT_FALSE(labeled->root->activeSelf());
    labeled->Show();
    EXPECT_TRUE(labeled->root->activeSelf());
    labeled->SetVisible(false);
    EXPECT_FALSE(labeled->root->activeSelf());
}

TEST(SmallInfoWidgetsTest, TheCursorPublishesEachNewSelectionOnce) {
    auto root = testsupport::UiObject("Menu");
    // The menu stays inactive until the cursor has its default item, because activation is what
    // selects it.
    root->SetActive(false);
    auto first = testsupport::UiObject("First");
    auto second = testsupport::UiObject("Second");
    for (const auto& item : {first, second}) {
        item->transformPtr()->SetParent(root->transformPtr(), false);
        item->AddComponent<ui::Button>();
    }
    auto cursor = root->AddComponent<SelectionCursor>();
    cursor->CursorObject = testsupport::UiObject("Cursor");
    cursor->DefaultItem = first;
    std::vector<Ref<GameObject>> published;
    // Subscribing delivers the current value at once, so the list begins with an empty reference
    // before anything is selected.
    auto subscription = cursor->SelectedObject->Subscribe([&published](const Ref<GameObject>& o) { published.push_back(o); });

    root->SetActive(true);
    ASSERT_EQ(cursor->Current(), first);
    EXPECT_EQ(cursor->SelectedObject->Value(), first);
    cursor->Select(second);
    // Selecting the same item again publishes nothing, so the list ends with a single entry for
    // second.
    cursor->Select(second);
    EXPECT_EQ(published, (std::vector<Ref<GameObject>>{Ref<GameObject>(), first, second}));
    // The callback writes into the local list by reference, so the subscription is ended before
    // that list goes away.
    subscription.Dispose();
}

}  // namespace small_info_widgets_test
