// The status gauge panel: value and maximum texts and sliders, one icon per timed effect with an
// icon row (an empty icon name skipped), no doubled icons or kept loads over refreshes, and the
// simple view's full sliders without icons.
#include "ui/info/pages/StatusGaugePanel.h"

#include "character/status/StatusSetup2.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ItemEffectData.h"

#include "src/masterdata/tables10/Fixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/audio/MediaAssets.h"
#include "engine/Engine.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace status_gauge_panel_test {

using namespace engine;
using namespace orvane;

// Both kinds have a buff row, but the row of PlainKind has an empty icon name. Kind 99, used
// below, has no row at all, so the two reasons for skipping an icon are covered separately.
constexpr int32_t HasteKind = 3, PlainKind = 4;

// Puts together a panel with real texts, sliders and an icon strip, fed from two sources: the body
// gauges come from the CharacterComponent passed to each refresh, while the shared gauge comes
// from the status setup registered in GlobalGameState. That split is why a null status can still
// update the shared gauge.
class StatusGaugePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        t10::Native<ItemEffectData> item;
        item.Id = 1, item.Kind = masterdata::ItemEffectKind::Recovery, item.IconName = "fx_recovery";
        t10::Native<BuffSkillEffect> haste, plain;
        haste.Id = 1, haste.Kind = HasteKind, haste.IconName = "icon_buff_haste";
        plain.Id = 2, plain.Kind = PlainKind, plain.IconName = "";
        const auto dir = mdtest::DataFolder();
        host = t10::Host({t10::Table<ItemEffectData>(dir, {item}), t10::Table<BuffSkillEffect>(dir, {plain, haste})});
        // The data path and the media kinds are set before Addressables is initialised and waited
        // for, so setup is complete when a test first asks for an icon.
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();

        auto soulObject = GameObject::Create("Soul");
        // The object is made inactive before the component is added, and the gauge is then
        // supplied by hand.
        soulObject->SetActive(false);
        soul = soulObject->AddComponent<StatusSetup2>();
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, 40);
        GlobalGameState::SetStatusSetup(soul);

        status = GameObject::Create("Body")->AddComponent<CharacterComponent>();
        // The second argument is the maximum and the third the current value, so this gauge reads
        // "80/100" in the full view.
        status->Status = std::make_shared<LifeStat>(0, 100, 80);
        status->Stamina = std::make_shared<StaminaStat>(0.0f, 1.0f, 0.25f);

        auto object = testsupport::UiObject("Panel");
        panel = object->AddComponent<StatusGaugePanel>();
        panel->IntGaugeText = testsupport::UiObject("Life")->AddComponent<ui::TextMeshProUGUI>();
        panel->RealGaugeText = testsupport::UiObject("Stamina")->AddComponent<ui::TextMeshProUGUI>();
        panel->SharedGaugeText = testsupport::UiObject("Shared")->AddComponent<ui::TextMeshProUGUI>();
        panel->IntGaugeSlider = testsupport::UiObject("LifeSlider")->AddComponent<ui::Slider>();
        panel->RealGaugeSlider = testsupport::UiObject("StaminaSlider")->AddComponent<ui::Slider>();
        panel->SharedGaugeSlider = testsupport::UiObject("SharedSlider")->AddComponent<ui::Slider>();
        panel->IconContainer = testsupport::UiObject("Icons");
        panel->IconTemplate = testsupport::UiObject("Icon")->AddComponent<ui::Image>();
        // Two placeholder objects that show which view is active: the full view switches them on
        // and the simple view switches them off.
        panel->Extras = {GameObject::Create("ExtraA"), GameObject::Create("ExtraB")};
    }
    // The status setup is registered globally, so it is withdrawn here to keep this test's gauge
    // from reaching the next one.
    void TearDown() override { GlobalGameState::SetStatusSetup({}); }

    int Icons() const { return panel->IconContainer->transform()->childCount(); }
    // A child without an image or sprite gives an empty string, so a missing icon shows up as a
    // failed comparison and not a null access. The index has to be within the strip, which is why
    // the count is asserted first.
    std::string IconSprite(int index) const {
        const auto image = panel->IconContainer->transform()->GetChild(index)->GetComponent<ui::Image>();
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // Only the kind varies between entries, as it decides which icon row is looked up; the other
    // arguments are fillers.
    static StatusGaugePanel::BuffEntries Buffs(std::vector<int32_t> kinds) {
        StatusGaugePanel::BuffEntries entries;
        for (int32_t kind : kinds) entries.push_back(std::make_shared<SingleEffectEntry>(0, nullptr, kind));
        return entries;
    }
    static StatusGaugePanel::ItemEffectEntries Items(std::vector<int32_t> kinds) {
        StatusGaugePanel::ItemEffectEntries entries;
        for (int32_t kind : kinds) entries.push_back(std::make_shared<ExtendableEffectEntry>(0, nullptr, kind));
        return entries;
    }
    static int32_t Recovery() { return static_cast<int32_t>(masterdata::ItemEffectKind::Recovery); }

    Ref<MasterDataHost> host;
    Ref<StatusSetup2> soul;
    Ref<CharacterComponent> status;
    Ref<StatusGaugePanel> panel;
};

TEST_F(StatusGaugePanelTest, TheFullViewShowsValueAndMaximumAndAnIconPerEffectWithAnIcon) {
    // Four effects go in and two icons come out, one for haste and one for the recovery item.
    panel->Refresh(status.get(), Buffs({PlainKind, HasteKind, 99}), Items({Recovery()}));
    // Checks on the strip wait for a frame, so that objects destroyed during a refresh no longer
    // count as children.
    Player::Step();
    EXPECT_EQ(panel->IntGaugeText->text(), "80/100");
    EXPECT_EQ(panel->RealGaugeText->text(), "0.25/1");
    EXPECT_EQ(panel->SharedGaugeText->text(), "40/100");
    EXPECT_FLOAT_EQ(panel->IntGaugeSlider->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(panel->IntGaugeSlider->value(), 80.0f);
    EXPECT_FLOAT_EQ(panel->RealGaugeSlider->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(panel->RealGaugeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(panel->SharedGaugeSlider->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(panel->SharedGaugeSlider->value(), 40.0f);
    // The empty icon name and the unknown buff add nothing; buffs come before item effects.
    ASSERT_EQ(Icons(), 2);
    EXPECT_EQ(IconSprite(0), "icon_buff_haste");
    EXPECT_EQ(IconSprite(1), "fx_recovery");
    EXPECT_EQ(panel->HeldIconCount(), 2u);
    for (const auto& extra : panel->Extras) EXPECT_TRUE(extra->activeSelf());

    // A second refresh rebuilds the strip and lets the first loads go.
    panel->Refresh(status.get(), Buffs({HasteKind}), Items({Recovery()}));
    Player::Step();
    EXPECT_EQ(Icons(), 2);
    EXPECT_EQ(panel->HeldIconCount(), 2u);

    panel->Refresh(status.get(), {}, {});
    Player::Step();
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(panel->HeldIconCount(), 0u);
    // The extra objects stay on with an empty strip, so they follow the chosen view and not the
    // presence of icons.
    for (const auto& extra : panel->Extras) EXPECT_TRUE(extra->activeSelf());
}

TEST_F(StatusGaugePanelTest, TheSimpleViewShowsValuesOnlyWithFullSlidersAndNoIcons) {
    // The full view runs first so that the simple view has an icon, a held load and active extra
    // objects to take away.
    panel->Refresh(status.get(), Buffs({HasteKind}), {});
    Player::Step();
    panel->RefreshSimple(status.get());
    Player::Step();
    EXPECT_EQ(panel->IntGaugeText->text(), "80");
    EXPECT_EQ(panel->RealGaugeText->text(), "0.25");
    EXPECT_EQ(panel->SharedGaugeText->text(), "40");
    // The body sliders look full because their maximum is set to the current value: 80 of 80 and
    // 0.25 of 0.25. The shared slider differs and keeps its real maximum, 40 of 100.
    EXPECT_FLOAT_EQ(panel->IntGaugeSlider->maxValue(), 80.0f);
    EXPECT_FLOAT_EQ(panel->IntGaugeSlider->value(), 80.0f);
    EXPECT_FLOAT_EQ(panel->RealGaugeSlider->maxValue(), 0.25f);
    EXPECT_FLOAT_EQ(panel->RealGaugeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(panel->SharedGaugeSlider->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(panel->SharedGaugeSlider->value(), 40.0f);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(panel->HeldIconCount(), 0u);
    for (const auto& extra : panel->Extras) EXPECT_FALSE(extra->activeSelf());
}

TEST_F(StatusGaugePanelTest, ANullStatusLeavesTheBodyGaugesAlone) {
    // The marker text would be overwritten if either refresh wrote the body gauges without a
    // status.
    panel->IntGaugeText->set_text("kept");
    panel->Refresh(nullptr, {}, {});
    panel->RefreshSimple(nullptr);
    EXPECT_EQ(panel->IntGaugeText->text(), "kept");
    // Refresh would leave "40/100" here, so a plain "40" shows that RefreshSimple also carried on
    // to the shared gauge after finding no status.
    EXPECT_EQ(panel->SharedGaugeText->text(), "40");
}

}  // namespace status_gauge_panel_test
