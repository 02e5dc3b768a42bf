// The chart list's widgets: the layout's heights and scrollbar for two and three rows, scrolling a
// row into view, a row button selected before and after its picture, its decorations, flag-gated
// behaviours, the localized image switch and the show action.
#include "ui/info/chart/ChartEntryButton.h"
#include "ui/info/chart/ChartListLayout.h"
#include "ui/info/widgets/FlagGatedBehaviour.h"
#include "ui/info/widgets/LocalizedImageSwitch.h"
#include "ui/info/widgets/ShowObjectAction.h"

#include "boot/AssetAddress.h"
#include "flow/minigame/LocalizedAssetCache.h"
#include "ui/menu/captions/CaptionTextKeys.h"

#include "src/ui/menu/MenuContentFixture.h"
#include "support/GameStateFixture.h"
#include "support/UiObjects.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart_list_widgets_test {

using engine::GameObject;
using engine::Ref;

// A scrollbar that records the values written to it.
class RecordingBar : public ui::Scrollbar {
public:
    // Counts writes and not changes of value, so a needless write of the same value is noticed
    // too.
    int writes = 0;

protected:
    // Still calls the base, so the bar keeps a real value that the scrolling tests can read.
    void Set(float input, bool sendCallback) override {
        ++writes;
        ui::Scrollbar::Set(input, sendCallback);
    }
};

// Makes a rect 120 wide. The layout test relies on that width to show that only the height of the
// content changes.
Ref<ui::RectTransform> Rect(const std::string& name, float height, engine::Transform* parent = nullptr) {
    auto object = testsupport::UiObject(name);
    auto* rect = dynamic_cast<ui::RectTransform*>(object->transformPtr());
    if (parent) rect->SetParent(parent, false);
    rect->set_sizeDelta({120.0f, height});
    return Ref<ui::RectTransform>(rect);
}

// Rows 40, 60, 80 and 100 high in a viewport 100 high, with a scrollbar whose bar and handle have images.
class ChartListLayoutTest : public gstest::FreshGameState {
protected:
    void SetUp() override {
        FreshGameState::SetUp();
        auto scrollObject = testsupport::UiObject("Scroll");
        auto scroll = scrollObject->AddComponent<ui::ScrollRect>();
        const Ref<ui::RectTransform> viewport = Rect("Viewport", 100.0f, scrollObject->transformPtr());
        // The height of 10 matches no expected result, so the content must really be resized to
        // pass.
        content = Rect("Content", 10.0f, viewport.get());
        scroll->set_viewport(viewport);
        scroll->set_content(content);
        auto barObject = testsupport::UiObject("Bar");
        barImage = barObject->AddComponent<ui::Image>();
        bar = barObject->AddComponent<RecordingBar>();
        const Ref<ui::RectTransform> handle = Rect("Handle", 10.0f, barObject->transformPtr());
        handleImage = handle->gameObject()->AddComponent<ui::Image>();
        bar->set_handleRect(handle);
        scroll->set_verticalScrollbar(bar);
        layout = GameObject::Create("Layout")->AddComponent<orvane::ChartListLayout>();
        layout->Scroll = scroll;
        // The row edges lie at 0, 40, 100, 180 and 280; the heights and scroll positions expected
        // below come from these sums.
        for (float height : {40.0f, 60.0f, 80.0f, 100.0f}) layout->Items.push_back(Rect("Row", height));
    }

    Ref<ui::RectTransform> content;
    Ref<RecordingBar> bar;
    Ref<ui::Image> barImage, handleImage;
    Ref<orvane::ChartListLayout> layout;
};

TEST_F(ChartListLayoutTest, TheContentTakesTheRowsPlusPaddingAndTwoRowsShowNoScrollbar) {
    const struct {
        int32_t count;
        float height;
        bool scrollbar;
    } cases[] = {{2, 100.0f, false}, {3, 180.0f, true}, {0, 0.0f, false}, {9, 280.0f, true}};
    // Two rows give 40 + 60 = 100, three give 180, and a count of 9 is held to the four rows there
    // are, 280. The 15 of padding goes to the content and not into TotalHeight. With two rows the
    // content is 115 in a viewport of 100, yet no scrollbar shows. The cases share one layout, so
    // the bar also has to come back after it was hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        layout->Layout(c.count);
        EXPECT_FLOAT_EQ(layout->TotalHeight, c.height);
        EXPECT_EQ(content->sizeDelta(), engine::Vector2(120.0f, c.height + 15.0f)) << "the width kept";
        // The bar is hidden by switching off its two images; the test does not expect its object
        // to be deactivated.
        EXPECT_EQ(barImage->enabled(), c.scrollbar);
        EXPECT_EQ(handleImage->enabled(), c.scrollbar);
    }
}

TEST_F(ChartListLayoutTest, ScrollingBringsARowInWithTheLeastMoveAndLeavesShortLists) {
    layout->Layout(4);
    bar->set_value(1.0f);  // the top: rows 0 to 100 in view
    // Setting the start position above counts as a write itself, so the counter is cleared after
    // it.
    bar->writes = 0;
    // Row 1 spans 40 to 100 and ends exactly on the lower edge of the window, which still counts
    // as visible.
    layout->ScrollToItem(1);
    EXPECT_EQ(bar->writes, 0) << "fully visible";
    layout->ScrollToItem(3);  // 180 to 280: its bottom to the window's bottom
    EXPECT_EQ(bar->writes, 1);
    // The value runs from 1 at the top to 0 at the bottom over 280 - 100 = 180 of travel. Row 3
    // needs an offset of 180, so the bar ends at 0.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f - (280.0f - 100.0f) / 180.0f);
    layout->ScrollToItem(1);  // 40 to 100 above the window 180 to 280: its top to the top
    // Scrolling up aligns the upper edge: an offset of 40 gives 1 - 40 / 180, about 0.78.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f - 40.0f / 180.0f);

    layout->Layout(2);  // 100 rows in a 100 viewport
    bar->writes = 0;
    layout->ScrollToItem(1);
    // Index 7 lies past the last row and must be ignored without a write or a failure.
    layout->ScrollToItem(7);
    EXPECT_EQ(bar->writes, 0);
}

// A row button with the page's shared title, text and image, under an event system.
class ChartEntryButtonTest : public gstest::FreshGameState {
protected:
    void SetUp() override {
        FreshGameState::SetUp();
        // Selecting a button goes through the event system, so one has to exist before any test
        // calls Select.
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        auto object = testsupport::UiObject("Row");
        button = object->AddComponent<orvane::ChartEntryButton>();
        button->set_targetGraphic(object->AddComponent<ui::Image>());
        button->SharedTitle = GameObject::Create("Title")->AddComponent<ui::TMP_Text>();
        button->SharedText = GameObject::Create("Text")->AddComponent<ui::TMP_Text>();
        button->SharedImage = testsupport::UiObject("Picture")->AddComponent<ui::Image>();
        button->SetTexts("Harbour", "Ships come in.");
        // A second button to take the selection away, so that the row button can be selected anew.
        other = testsupport::UiObject("Other")->AddComponent<ui::Button>();
        engine::Player::Step();
    }

    Ref<orvane::ChartEntryButton> button;
    Ref<ui::Button> other;
};

TEST_F(ChartEntryButtonTest, SelectedItSharesItsTextsAndPictureOnlyOnceItHasOne) {
    button->Select();
    EXPECT_EQ(button->SharedTitle->text(), "") << "no picture yet: the shared widgets stay";
    EXPECT_FALSE(button->SharedImage->sprite());

    menu_content_fixture::MenuContent content;
    content.Sprite(orvane::AssetAddress::ChartImage("Harbour"));
    content.Start();
    // The sprite has to be registered and the content started before this call, because the test
    // expects the picture right after it.
    button->LoadPicture("Harbour");
    ASSERT_TRUE(button->Picture);
    // The row button is still selected from the first step, and selecting it again would raise no
    // new select event. Moving to the other button first makes the next Select count.
    other->Select();
    button->Select();
    EXPECT_EQ(button->SharedTitle->text(), "Harbour");
    EXPECT_EQ(button->SharedText->text(), "Ships come in.");
    EXPECT_EQ(button->SharedImage->sprite(), button->Picture);

    engine::Debug::ClearCaptured();
    // A failed load clears the previous picture and logs a warning, so the row does not keep
    // showing the picture of another entry.
    button->LoadPicture("Nowhere");
    EXPECT_FALSE(button->Picture);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no chart picture at"));
}

TEST_F(ChartEntryButtonTest, DecorationsShowAndFlagDecorationsOnlyOnceTheirFlagIsRaised) {
    // Makes a switchable behaviour with a known starting state, so each check can tell a changed
    // flag from an untouched one.
    auto behaviour = [](const char* name, bool enabled) {
        auto b = GameObject::Create(name)->AddComponent<ui::Image>();
        b->set_enabled(enabled);
        return Ref<engine::Behaviour>(b);
    };
    // All decorations start disabled, so an enabled one below was switched on by ShowDecorations.
    button->Frame = behaviour("Frame", false);
    button->Accent = behaviour("Accent", false);
    button->Decorations = {behaviour("A", false), behaviour("B", false)};
    button->ShowDecorations();
    EXPECT_TRUE(button->Frame->enabled()) << "its target graphic is an image";
    EXPECT_TRUE(button->Accent->enabled());
    for (const auto& d : button->Decorations) EXPECT_TRUE(d->enabled());

    orvane::GameState::Flags.SetTotal("ChartSeen", 1);
    // A raised flag enables its target. A flag that is not raised leaves the target as it was and
    // does not disable it, which is why the ChartUnseen entry that starts enabled stays so.
    const struct {
        const char* flag;
        bool before, after;
    } cases[] = {{"ChartSeen", false, true}, {"ChartUnseen", false, false}, {"ChartUnseen", true, true}, {"", false, false}};
    button->FlagDecorations.clear();
    for (const auto& c : cases) button->FlagDecorations.push_back({c.flag, behaviour(c.flag, c.before)});
    button->ApplyFlagDecorations();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(button->FlagDecorations[i].Target->enabled(), cases[i].after) << "entry " << i;
}

TEST(ChartPageWidgetsTest, TheImageSwitchShowsEitherCaptionImageAndTheShowActionActivates) {
    // This test has no fixture, so it resets the game state and the localized asset cache itself,
    // here and again at its end. Both are shared statics that could otherwise carry values between
    // tests.
    gstest::ResetGameState();
    orvane::LocalizedAssetCache::ReleaseAll();
    menu_content_fixture::MenuContent content;
    // The two sprites differ in size, so the size of the image tells which one is shown.
    content.Sprite("UI/Caption3A", 30.0f, 20.0f);
    content.Sprite("UI/Caption3B", 40.0f, 10.0f);
    // The key is made from the index and a flag: 3 with false leads to the first image, 3 with
    // true to the second.
    content.AssetTable(std::string(orvane::CaptionTextKeys::ImageTable),
                       {{orvane::CaptionTextKeys::ImageKey(3, false), "UI/Caption3A"},
                        {orvane::CaptionTextKeys::ImageKey(3, true), "UI/Caption3B"}});
    content.Start();
    auto image = testsupport::UiObject("Image")->AddComponent<ui::Image>();
    auto imageSwitch = GameObject::Create("Switch")->AddComponent<orvane::LocalizedImageSwitch>();
    imageSwitch->TargetImage = image;
    imageSwitch->Index = 3;
    imageSwitch->ShowFirst();
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(30.0f, 20.0f));
    imageSwitch->ShowSecond();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(40.0f, 10.0f));
    // Keeps the sprite now shown, to prove that an index without a table entry leaves the image
    // alone instead of blanking it.
    const Ref<engine::Sprite> shown = image->sprite();
    imageSwitch->Index = 4;
    imageSwitch->ShowFirst();
    EXPECT_EQ(image->sprite(), shown) << "no image for 4: unchanged";

    auto action = GameObject::Create("Action")->AddComponent<orvane::ShowObjectAction>();
    action->Target = GameObject::Create("Hidden");
    action->Target->SetActive(false);
    action->Show();
    EXPECT_TRUE(action->Target->activeSelf());
    // Lets go of the images this test put into the cache, so later tests start from an empty one.
    orvane::LocalizedAssetCache::ReleaseAll();
    gstest::ResetGameState();
}

}  // namespace chart_list_widgets_test
