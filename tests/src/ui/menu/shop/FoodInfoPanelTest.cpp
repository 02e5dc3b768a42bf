// A food-effect line: its name (or the key), the rate in percent, the food's icon and the badge.
#include "support/UiObjects.h"
#include "ui/menu/shop/FoodInfoPanel.h"

#include "boot/AssetAddress.h"
#include "masterdata/tables/FoodData.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace food_info_panel_test {

using engine::GameObject;
using engine::Ref;

using testsupport::UiObject;

// Checks one food-effect line, first its static percent label and then what Show puts into the
// name, rate, icon and badge. SetUp registers the texts, the picture and the food rows and starts
// the content, then wires the panel while its object is inactive and activates it last. Show is
// called repeatedly on that one panel, so the test also follows how the loaded icon is released
// from one call to the next.
masterdata::FoodDataT Food(int32_t id, const std::string& picture) {
    masterdata::FoodDataT row;
    row.Id = id, row.ImageName = picture;
    return row;
}

// The sprite has no texture, since the badge checks compare names only.
Ref<engine::Sprite> NewSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
    sprite->set_name(name);
    return sprite;
}

class FoodInfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the first key has a text; the other keys must come out as themselves.
        content.Table(std::string(FoodInfoPanel::Table), {{std::string(FoodInfoPanel::BadgeKeyA), "Attack up"}});
        content.Sprite(AssetAddress::ItemImage("bread"));
        // Food 3 has a picture and food 4 an empty picture name; any other id is an unknown food.
        content.Rows<FoodData>({Food(3, "bread"), Food(4, "")});
        content.Start();
        auto object = UiObject("Line");
        // Kept inactive until all references are set, so the panel is not enabled half wired.
        object->SetActive(false);
        panel = object->AddComponent<FoodInfoPanel>();
        panel->Line = Ref<ui::RectTransform>(ui::EnsureRectTransform(object.get()));
        panel->NameText = UiObject("Name")->AddComponent<ui::TMP_Text>();
        panel->RateText = UiObject("Rate")->AddComponent<ui::TMP_Text>();
        panel->FoodIcon = UiObject("Icon")->AddComponent<ui::Image>();
        panel->Badge = UiObject("Badge")->AddComponent<ui::Image>();
        panel->BadgeA = NewSprite("A"), panel->BadgeB = NewSprite("B"), panel->BadgeC = NewSprite("C"),
        panel->BadgeD = NewSprite("D");
        object->SetActive(true);
    }

    menu_content_fixture::MenuContent content;
    Ref<FoodInfoPanel> panel;
};

TEST_F(FoodInfoPanelTest, TheRateIsTheBonusInPercent) {
    struct Case {
        float rate;
        const char* text;
    };
    // Above 1 the label shows the excess, so 1.2 gives 20%; at 1 or below it shows the whole rate,
    // so 1.0 gives 100% and not 0%. As a float 1.3 lies just under 1.3, so cutting off the
    // decimals would give 29%.
    for (const Case& c : {Case{1.2f, "20%"}, Case{0.8f, "80%"}, Case{1.0f, "100%"}, Case{1.3f, "30%"}})
        EXPECT_EQ(FoodInfoPanel::RateLabel(c.rate), c.text) << c.rate;
}

TEST_F(FoodInfoPanelTest, ShowFillsTheNameIconAndBadge) {
    struct Case {
        std::string_view key;
        const char* name;
        const char* badge;  // null: hidden
    };
    // Using data() as a C string needs the key constants to be null-terminated.
    const Case cases[] = {
        {FoodInfoPanel::BadgeKeyA, "Attack up", "A"},
        {FoodInfoPanel::BadgeKeyC, FoodInfoPanel::BadgeKeyC.data(), "D"},  // third key, fourth badge
        {FoodInfoPanel::BadgeKeyD, FoodInfoPanel::BadgeKeyD.data(), "C"},
        {"Unlisted", "Unlisted", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        panel->Show(0, c.key, {3, 1.2f});
        EXPECT_EQ(panel->NameText->text(), c.name) << "a key missing from the table shows itself";
        EXPECT_EQ(panel->RateText->text(), "20%");
        ASSERT_TRUE(panel->FoodIcon->sprite());
        EXPECT_EQ(panel->FoodIcon->sprite()->name(), AssetAddress::ItemImage("bread"));
        EXPECT_EQ(panel->Badge->gameObject()->activeSelf(), c.badge != nullptr);
        // A hidden badge may keep any sprite, so only visible ones are compared.
        if (c.badge) {
            EXPECT_EQ(panel->Badge->sprite()->name(), c.badge);
        }
    }
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::ItemImage("bread")), 1)
        << "each show lets go of the icon it loaded before";

    // Food 4 loads nothing, yet the bread icon of the last call must still be released, which
    // takes the count from 1 to 0.
    panel->Show(1, "Unlisted", {4, 1.0f});
    EXPECT_FALSE(panel->FoodIcon->sprite()) << "a food without a picture";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::ItemImage("bread")), 0);
    panel->Show(1, "Unlisted", {99, 1.0f});  // no such food
    EXPECT_FALSE(panel->FoodIcon->sprite());

    // -45 - 104 = -149 is taken over as the line's y; these floats are exact, so a plain
    // comparison works.
    panel->SetVerticalPosition(-45.0f - 52.0f * 2.0f);
    EXPECT_EQ(panel->Line->anchoredPosition().y, -149.0f);
}

}  // namespace food_info_panel_test
}  // namespace orvane
