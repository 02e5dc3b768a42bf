// The wallet's digit counter, shop rows by affordability and selection, the value button's one
// sound per visit, and the item row's icon.
#include "support/UiObjects.h"
#include "ui/menu/rows/CurrencyCounterDisplay.h"
#include "ui/menu/rows/ItemInfoRow.h"
#include "ui/menu/rows/ShopEntryRow.h"
#include "ui/menu/rows/ValueButton.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "presentation/assets/AssetManager.h"
#include "ui/hud/HudRoot.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/Engine.h"
#include "engine/rendering/Texture.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace rows_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

using testsupport::UiObject;

// Checks small menu widgets on hand-built UI objects: the wallet's digit counter, shop rows, the
// value button and the item row. RowsTest registers a new ItemService as the global one, so money
// added to its wallet is what the widgets read back. Selection is set directly on the event
// system, and sounds are counted from the sound manager's record. Widgets that react to being
// woken or to each frame are followed by a Player::Step before their state is read.
Ref<ui::TMP_Text> Text(const std::string& name) { return UiObject(name)->AddComponent<ui::TMP_Text>(); }

// Shares the set-up of the options tests, and adds an item service, sound counts and a builder for
// shop rows.
class RowsTest : public optionstest::OptionsTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: the navigation instance is used right after it.
        OptionsTest::SetUp();
        // Switched off because these tests place the selection themselves.
        orvane::SelectableNavigation::Instance()->SetIsActive(false);
        items = std::make_shared<ItemService>();
        GlobalGameState::SetItems(items);
        // Clears what was recorded so far, so that the counts in a test start at 0.
        sound::SoundManager::ClearRecorded();
    }
    // A running total since the record was cleared, not a count per action, so the tests compare
    // with 1, then 2.
    static int CursorSounds() { return Plays(AssetManager::Instance()->GetAssetSlot06()->GetName()); }
    static int DecideSounds() { return Plays(AssetManager::Instance()->GetAssetSlot07()->GetName()); }

    // The row and its button sit on one object, so selecting the row's object is the same as
    // selecting its button. The icon and texts get objects of their own.
    Ref<ShopEntryRow> MakeShopRow(const std::string& name) {
        auto object = UiObject(name);
        auto row = object->AddComponent<ShopEntryRow>();
        row->Button = object->AddComponent<ui::Button>();
        row->PriceText = Text(name + "Price");
        row->SecondText = Text(name + "Second");
        row->NameText = Text(name + "Name");
        row->IconImage = UiObject(name + "Icon")->AddComponent<ui::Image>();
        return row;
    }

    // The same service is registered globally, so a test changes the wallet here and the widget
    // sees it there.
    std::shared_ptr<ItemService> items;
};

// A sprite on a texture of its own size; the digit sprites are 10 + d wide and 30 high.
Ref<engine::Sprite> DigitSprite(int digit) {
    auto texture = engine::Object::New<engine::Texture2D>(10 + digit, 30);
    return engine::Sprite::Create(texture.get(), engine::Rect(0, 0, 10.0f + digit, 30), {0.5f, 0.5f});
}

// Adds a counter that is fully linked but still inactive, so each test decides what the wallet
// holds when it wakes.
class CurrencyCounterTest : public RowsTest {
protected:
    void SetUp() override {
        RowsTest::SetUp();
        auto object = GameObject::Create("Counter");
        object->SetActive(false);
        counter = object->AddComponent<CurrencyCounterDisplay>();
        counter->Anchor = Ref<ui::RectTransform>(ui::EnsureRectTransform(UiObject("Anchor").get()));
        // The depth of 7 is there to be dropped: the digits are expected at z 0, while their y of
        // 40 is the anchor's.
        counter->Anchor->set_localPosition({500.0f, 40.0f, 7.0f});
        counter->Anchor->set_sizeDelta({60.0f, 20.0f});
        counter->DigitParent = UiObject("Digits")->transform();
        // The index in the list is the digit, which ShownDigits relies on to turn a sprite back
        // into a number.
        for (int d = 0; d < 10; ++d) counter->DigitSprites.push_back(DigitSprite(d));
    }
    // Activation creates the images at once; the step then runs the start, which shows the
    // balance.
    void Wake() {
        counter->gameObject()->SetActive(true);
        Player::Step();
    }
    // Lists the digits of the active images in slot order, units first, so 42 reads 2, 4. An
    // active image whose sprite is none of the ten adds nothing, so it shows up as a missing
    // digit.
    std::vector<int> ShownDigits() const {
        std::vector<int> digits;
        for (const auto& image : counter->DigitImages)
            if (image->gameObject()->activeSelf())
                for (int d = 0; d < 10; ++d)
                    if (image->sprite() == counter->DigitSprites[d]) digits.push_back(d);
        return digits;
    }

    Ref<CurrencyCounterDisplay> counter;
};

TEST_F(CurrencyCounterTest, WakingMakesSixHiddenDigitImagesUnderTheParent) {
    items->Wallet().Add(42);
    counter->gameObject()->SetActive(true);
    // Checked before any step, so the images must come from waking and not from the start. Each
    // one is named after its slot number.
    for (int i = 0; i < CurrencyCounterDisplay::DigitSlots; ++i) {
        const auto& image = counter->DigitImages[i];
        ASSERT_TRUE(image) << i;
        EXPECT_EQ(image->gameObject()->name(), std::to_string(i));
        EXPECT_EQ(image->transform()->parent(), counter->DigitParent);
        EXPECT_FALSE(image->gameObject()->activeSelf());
    }
    Player::Step();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{2, 4})) << "start shows the balance, units first";
}

TEST_F(CurrencyCounterTest, DigitsAreLaidOutRightToLeftFromTheAnchor) {
    Wake();
    counter->Refresh();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{0})) << "a balance of 0 shows one 0";
    // The units digit is a 0, whose sprite is 10 wide, which gives the width in the position
    // below.
    const ui::RectTransform* units = counter->DigitImages[0]->rectTransform();
    EXPECT_EQ(units->sizeDelta(), engine::Vector2(10.0f, 30.0f)) << "the texture's size";
    // 500 - 60 / 2 - 10 / 2 - 2
    EXPECT_EQ(units->localPosition(), engine::Vector3(463.0f, 40.0f, 0.0f));

    items->Wallet().Add(1000);
    counter->Refresh();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{0, 0, 0, 1}));
    // Each digit sits left of the one before, 2 apart: 463, 463 - 5 - 5 - 2, ..., then the 1 (11 wide).
    const float expected[] = {463.0f, 451.0f, 439.0f, 426.5f};
    // Each step goes left by half of both widths and a gap of 2. The 1 is 11 wide, so its centre
    // is 439 - 5 - 5.5 - 2 = 426.5.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(counter->DigitImages[i]->rectTransform()->localPosition(), engine::Vector3(expected[i], 40.0f, 0.0f)) << i;
    }
    EXPECT_FALSE(counter->DigitImages[4]->gameObject()->activeSelf());

    // Going from four digits to one leaves three images to switch off.
    items->Wallet().Spend(1000);
    items->Wallet().Add(7);
    counter->Refresh();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{7})) << "a shorter balance hides the digits it no longer has";

    counter->HideAll();
    EXPECT_TRUE(ShownDigits().empty());
}

TEST_F(CurrencyCounterTest, WithoutAnItemServiceTheDigitsStay) {
    items->Wallet().Add(35);
    // Woken while the service is still there, so that 35 is on show before the service is taken
    // away.
    Wake();
    GlobalGameState::SetItems(nullptr);
    counter->Refresh();
    EXPECT_EQ(ShownDigits(), (std::vector<int>{5, 3}));
}

// Places are counted from 1 at the units, so place 2 is the tens.
TEST(CurrencyCounterDigits, CountAndDigitOfAValue) {
    struct Case {
        int value, count, second;  // second: the tens digit
    };
    // 0 still has one digit, and a place beyond the number reads 0, as for 9. In -42 the sign
    // counts as a character, which makes 3, and the tens come out as -4 because C++ division and
    // remainder keep the sign. 1234567 has more digits than the counter has slots.
    for (const Case& c : {Case{0, 1, 0}, Case{9, 1, 0}, Case{10, 2, 1}, Case{999999, 6, 9}, Case{1234567, 7, 6}, Case{-42, 3, -4}}) {
        EXPECT_EQ(CurrencyCounterDisplay::DigitCount(c.value), c.count) << c.value;
        EXPECT_EQ(CurrencyCounterDisplay::DigitAt(c.value, 2), c.second) << c.value;
    }
    EXPECT_EQ(CurrencyCounterDisplay::DigitAt(1234567, 1), 7);
    EXPECT_EQ(CurrencyCounterDisplay::DigitAt(1234567, 7), 1);
}

// The colour depends first on whether the money covers the price, and on the selection only when
// it does.
TEST_F(RowsTest, ShopRowsAreColouredByTheMoneyAndTheSelection) {
    auto row = MakeShopRow("Row");
    // The false says that the row isn't affordable, so it starts crimson without a look at the
    // wallet.
    row->Setup("Herb", 300, 5, false, {}, nullptr);
    EXPECT_EQ(row->NameText->text(), "Herb");
    EXPECT_EQ(row->PriceText->text(), "300");
    EXPECT_EQ(row->Price, 300);
    EXPECT_EQ(row->Id, 5);
    EXPECT_EQ(row->PriceText->color(), ShopEntryRow::Crimson) << "set up as not affordable";
    EXPECT_EQ(row->SecondText->color(), ShopEntryRow::Crimson);

    struct Case {
        int money;
        bool selected;
        engine::Color colour;
    };
    // 299 and 300 lie on either side of the price. At 299 the row stays crimson even when
    // selected; from 300 up it is blue when selected and dark grey otherwise.
    for (const Case& c : {Case{299, false, ShopEntryRow::Crimson}, Case{299, true, ShopEntryRow::Crimson},
                          Case{300, false, ShopEntryRow::DarkGrey}, Case{300, true, ShopEntryRow::Blue},
                          Case{5000, true, ShopEntryRow::Blue}}) {
        SCOPED_TRACE(std::to_string(c.money) + (c.selected ? " selected" : ""));
        events->SetSelectedGameObject(c.selected ? row->gameObject() : Ref<GameObject>());
        row->RefreshColour(c.money);
        EXPECT_EQ(row->PriceText->color(), c.colour);
        EXPECT_EQ(row->SecondText->color(), c.colour);
    }

    // Clears the selection left by the last case, which would otherwise give blue instead of dark
    // grey.
    events->SetSelectedGameObject({});
    items->Wallet().Add(300);
    row->RefreshFromWallet();
    EXPECT_EQ(row->PriceText->color(), ShopEntryRow::DarkGrey) << "a balance equal to the price affords it";
    // Leaves 299, one short of the price.
    items->Wallet().Spend(1);
    row->RefreshFromWallet();
    EXPECT_EQ(row->PriceText->color(), ShopEntryRow::Crimson);
}

// Rows can be set up again with other contents, so a listener kept from before would report twice
// and sound twice.
TEST_F(RowsTest, ASetUpAgainReplacesTheRowsClickListener) {
    auto row = MakeShopRow("Row");
    std::vector<int> clicked;
    row->Setup("Herb", 10, 5, true, {}, [&](int id) { clicked.push_back(id); });
    // Adds 100 to the id, so the list shows which callback ran: 106 is the second, while the first
    // would have given 5.
    row->Setup("Tonic", 20, 6, true, {}, [&](int id) { clicked.push_back(100 + id); });
    row->Button->onClick().Invoke();
    EXPECT_EQ(clicked, (std::vector<int>{106})) << "one report, from the latest set-up";
    EXPECT_EQ(DecideSounds(), 1);
    EXPECT_EQ(row->Button->onClick().runtimeListenerCount(), 1);

    // Without a callback the row still installs its listener, so the click sounds but the list
    // doesn't grow.
    row->Setup("Stone", 1, 7, true, {}, nullptr);
    row->Button->onClick().Invoke();
    EXPECT_EQ(clicked.size(), 1u) << "no callback: the click only sounds";
    EXPECT_EQ(DecideSounds(), 2);
}

TEST_F(RowsTest, ShopRowIconsAndTheButtonsEnabledState) {
    auto row = MakeShopRow("Row");
    // The default and the given icon are separate sprites, so the reset can be seen.
    row->DefaultIcon = DigitSprite(0);
    const auto icon = DigitSprite(1);
    row->Setup("Herb", 10, 5, true, icon, nullptr);
    EXPECT_EQ(row->IconImage->sprite(), icon);
    row->ResetIcon();
    EXPECT_EQ(row->IconImage->sprite(), row->DefaultIcon);
    row->SetInteractable(false);
    // The row's state is the button component's enabled flag, not a separate field of the button.
    EXPECT_FALSE(row->Button->enabled());
    EXPECT_FALSE(row->Interactable());
    row->SetInteractable(true);
    EXPECT_TRUE(row->Interactable());
}

// Covers rows in the middle and at either end of a list, and the HUD flag that suspends the
// linking.
TEST_F(RowsTest, ShopRowNavigationLinksTheRowsAboveAndBelow) {
    auto top = MakeShopRow("Top");
    auto middle = MakeShopRow("Middle");
    auto bottom = MakeShopRow("Bottom");
    auto side = MakeShopRow("Side");
    // Gives the top row links of its own, so that the test can tell which of them survive the new
    // linking.
    ui::Navigation before;
    before.mode = ui::Navigation::Mode::Automatic;
    before.selectOnUp = side->Button;
    before.selectOnLeft = side->Button;
    top->Button->set_navigation(before);

    // The arguments are the row itself, the row above and the row below. The mode must become
    // Explicit for the links to be followed.
    ShopEntryRow::SetNavigation(middle, top, bottom);
    ui::Navigation n = middle->Button->navigation();
    EXPECT_EQ(n.mode, ui::Navigation::Mode::Explicit);
    EXPECT_EQ(n.selectOnUp, Ref<ui::Selectable>(top->Button));
    EXPECT_EQ(n.selectOnDown, Ref<ui::Selectable>(bottom->Button));

    // There is no row above, so the old up link to the side button stays while down is replaced.
    ShopEntryRow::SetNavigation(top, {}, middle);
    n = top->Button->navigation();
    EXPECT_EQ(n.selectOnUp, Ref<ui::Selectable>(side->Button)) << "no row above: up unchanged";
    EXPECT_EQ(n.selectOnDown, Ref<ui::Selectable>(middle->Button));
    EXPECT_EQ(n.selectOnLeft, Ref<ui::Selectable>(side->Button)) << "left kept";

    // While the HUD's shared flag is set the rows keep their navigation.
    auto hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
    GlobalGameState::SetHud(hud);
    hud->sharedState->VisibleDuringEvents = true;
    ShopEntryRow::SetNavigation(bottom, middle, {});
    // The bottom button still has the mode it was created with, so the call changed nothing.
    EXPECT_EQ(bottom->Button->navigation().mode, ui::Navigation::Mode::Automatic);
    // The same call works once the flag is cleared, so the flag alone held it back.
    hud->sharedState->VisibleDuringEvents = false;
    ShopEntryRow::SetNavigation(bottom, middle, {});
    EXPECT_EQ(bottom->Button->navigation().selectOnUp, Ref<ui::Selectable>(middle->Button));
}

// The sound belongs to arriving on the button, not to clicking it or staying there; SoundPlayed
// remembers that this visit has had its sound.
TEST_F(RowsTest, AValueButtonSoundsOncePerVisitAndReportsItsValue) {
    auto object = UiObject("Value");
    auto other = UiObject("Other");
    auto button = object->AddComponent<ValueButton>();
    button->Button = object->AddComponent<ui::Button>();
    button->Label = Text("Label");
    std::vector<int> clicked;
    button->Setup("x2", 2, [&](int value) { clicked.push_back(value); });
    // The second set-up must replace the first, so one click reports 3 and not 2 as well.
    button->Setup("x3", 3, [&](int value) { clicked.push_back(value); });
    EXPECT_EQ(button->Label->text(), "x3");
    button->Button->onClick().Invoke();
    EXPECT_EQ(clicked, (std::vector<int>{3}));
    EXPECT_EQ(CursorSounds(), 0) << "a click has no sound of its own";

    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
    // The label is coloured in the frame update, so a step is needed before its colour can be
    // read.
    Player::Step();
    EXPECT_EQ(button->Label->color(), white);
    events->SetSelectedGameObject(object);
    // Three frames on the button would give three sounds without the flag.
    Player::Step(3);
    EXPECT_EQ(CursorSounds(), 1) << "staying on it does not repeat the sound";
    EXPECT_EQ(button->Label->color(), black);
    // Moving away turns the label white again and clears the flag, which makes the next visit
    // sound.
    events->SetSelectedGameObject(other);
    Player::Step();
    EXPECT_EQ(button->Label->color(), white);
    EXPECT_FALSE(button->SoundPlayed);
    events->SetSelectedGameObject(object);
    Player::Step();
    EXPECT_EQ(CursorSounds(), 2) << "a new visit sounds again";
}

TEST_F(RowsTest, AnItemRowKeepsItsIconWhenNoneIsGiven) {
    auto row = UiObject("Item")->AddComponent<ItemInfoRow>();
    row->NameText = Text("Name");
    row->DetailText = Text("Detail");
    row->CountText = Text("Count");
    row->IconImage = UiObject("Icon")->AddComponent<ui::Image>();
    const auto icon = DigitSprite(3);
    row->Setup("Herb", "Heals a little", 12, icon);
    // The empty sprite leaves the icon from the first set-up in place, while the name, detail and
    // count are all replaced.
    row->Setup("Tonic", "Heals more", 3, {});
    EXPECT_EQ(row->NameText->text(), "Tonic");
    EXPECT_EQ(row->DetailText->text(), "Heals more");
    EXPECT_EQ(row->CountText->text(), "3");
    EXPECT_EQ(row->IconImage->sprite(), icon);
}

}  // namespace rows_test
}  // namespace orvane
