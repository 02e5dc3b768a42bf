/*
 * Shows life, stamina and a shared gauge as texts and sliders, with icons for active buffs and
 * item effects. Refresh gives the full view with maximums and icons, RefreshSimple a reduced one
 * with current values only, and both begin by clearing the icons of the previous call. Icon
 * sprites are loaded through Addressables, and each load handle is kept in iconHandles_ until
 * ClearIcons destroys the icons and ReleaseIcons gives the handles back.
 */
#include "ui/info/pages/StatusGaugePanel.h"

#include "boot/AssetAddress.h"
#include "character/status/StatusSetup2.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ItemEffectData.h"
#include "ui/info/pages/PageLookup.h"

#include "addressables/Addressables.h"
#include "engine/serialization/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <fmt/format.h>

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusGaugePanel, StatusGaugePanel)

namespace orvane {

namespace {

void SetText(const engine::Ref<ui::TMP_Text>& text, std::string value) {
    // The value is taken by copy so that the formatted temporaries passed in can be moved on into
    // the text.
    if (text) text->set_text(std::move(value));
}

// Maximum before minimum and value.
void SetSlider(const engine::Ref<ui::Slider>& slider, float maximum, float value) {
    if (!slider) return;
    // The value is set last so that it is applied to the new range and not to the one left by an
    // earlier refresh.
    slider->set_maxValue(maximum);
    slider->set_minValue(0.0f);
    slider->set_value(value);
}

// The returned pointer is borrowed from the status setup and null when the setup or its gauge is
// missing. Callers read it at once and do not keep it.
const IIntRange* SharedGauge() {
    const engine::Ref<StatusSetup2> setup = GlobalGameState::StatusSetup();
    return setup ? setup->Gauge.get() : nullptr;
}

}  // namespace

void StatusGaugePanel::DescribeFields(engine::Fields<StatusGaugePanel>& f) {
    f("IntGaugeText", &StatusGaugePanel::IntGaugeText)("RealGaugeText", &StatusGaugePanel::RealGaugeText)(
        "SharedGaugeText", &StatusGaugePanel::SharedGaugeText)("IntGaugeSlider", &StatusGaugePanel::IntGaugeSlider)(
        "RealGaugeSlider", &StatusGaugePanel::RealGaugeSlider)("SharedGaugeSlider",
                                                               &StatusGaugePanel::SharedGaugeSlider)(
        "IconContainer", &StatusGaugePanel::IconContainer)("IconTemplate", &StatusGaugePanel::IconTemplate)(
        "Extras", &StatusGaugePanel::Extras);
}

void StatusGaugePanel::Refresh(const CharacterComponent* status, const BuffEntries& buffEntries,
                               const ItemEffectEntries& itemEffectEntries) {
    // Has to come before the icons are added below, since it empties the whole container.
    ClearIcons();
    // Both gauges are required together: if either is missing, the life and stamina texts and
    // sliders keep what they showed before.
    if (status && status->Status && status->Stamina) {
        const IIntRange& life = *status->Status;
        const IFloatRange& stamina = *status->Stamina;
        SetText(IntGaugeText, fmt::format(fmt::runtime(IntPairFormat), life.Value(), life.Maximum()));
        SetText(RealGaugeText, fmt::format(fmt::runtime(RealPairFormat), PageLookup::RealText(stamina.Value()),
                                           PageLookup::RealText(stamina.Maximum())));
        SetSlider(IntGaugeSlider, static_cast<float>(life.Maximum()), static_cast<float>(life.Value()));
        SetSlider(RealGaugeSlider, stamina.Maximum(), stamina.Value());
    }
    const IIntRange* shared = SharedGauge();
    // The shared gauge does not depend on the status passed in and is written on each call, as
    // zeros when it is missing.
    const int32_t sharedValue = shared ? shared->CurrentValue() : 0;
    const int32_t sharedMaximum = shared ? shared->Maximum() : 0;
    SetText(SharedGaugeText, fmt::format(fmt::runtime(IntPairFormat), sharedValue, sharedMaximum));
    SetSlider(SharedGaugeSlider, static_cast<float>(sharedMaximum), static_cast<float>(sharedValue));
    // Buff icons are instantiated first, so they come before the item effect icons in the
    // container.
    ShowBuffIcons(buffEntries);
    ShowItemEffectIcons(itemEffectEntries);
    SetExtrasActive(true);
}

void StatusGaugePanel::RefreshSimple(const CharacterComponent* status) {
    // No icons are added afterwards, so this also removes those left by a full Refresh.
    ClearIcons();
    if (status && status->Status && status->Stamina) {
        const int32_t life = status->Status->Value();
        const float stamina = status->Stamina->Value();
        SetText(IntGaugeText, std::to_string(life));
        SetText(RealGaugeText, PageLookup::RealText(stamina));
        // The current value serves as the maximum too, so the bar reads full: a life of 80 gives a
        // range of 0 to 80 with the value at 80. The stamina slider works the same way.
        SetSlider(IntGaugeSlider, static_cast<float>(life), static_cast<float>(life));
        SetSlider(RealGaugeSlider, stamina, stamina);
    }
    const IIntRange* shared = SharedGauge();
    const int32_t sharedValue = shared ? shared->CurrentValue() : 0;
    SetText(SharedGaugeText, std::to_string(sharedValue));
    // Unlike the two sliders above, this one keeps its real maximum and can show a partly filled
    // bar.
    SetSlider(SharedGaugeSlider, shared ? static_cast<float>(shared->Maximum()) : 0.0f, static_cast<float>(sharedValue));
    SetExtrasActive(false);
}

void StatusGaugePanel::ShowBuffIcons(const BuffEntries& buffEntries) {
    MasterDataHost* host = PageLookup::Host();
    if (!host) return;
    for (const auto& entry : buffEntries) {
        // Empty entries are skipped, and so are ids without a table row or an icon name. Two
        // entries with the same id give two icons.
        if (!entry) continue;
        const int32_t id = entry->Key2;
        const BuffSkillEffect row = host->Find<BuffSkillEffect>([id](const BuffSkillEffect& r) { return r->Kind() == id; });
        if (row && row->IconName()) AddIcon(row->IconName()->string_view());
    }
}

void StatusGaugePanel::ShowItemEffectIcons(const ItemEffectEntries& itemEffectEntries) {
    MasterDataHost* host = PageLookup::Host();
    if (!host) return;
    for (const auto& entry : itemEffectEntries) {
        if (!entry) continue;
        const int32_t id = entry->Key2;
        const ItemEffectData row = host->Find<ItemEffectData>(
            [id](const ItemEffectData& r) { return static_cast<int32_t>(r->Kind()) == id; });
        if (row && row->IconName()) AddIcon(row->IconName()->string_view());
    }
}

void StatusGaugePanel::SetExtrasActive(bool flag) {
    // Refresh shows these objects and RefreshSimple hides them; empty slots in the list are
    // allowed.
    for (const auto& extra : Extras)
        if (extra) extra->SetActive(flag);
}

void StatusGaugePanel::AddIcon(std::string_view iconName) {
    if (iconName.empty() || !IconTemplate || !IconContainer) return;
    auto handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(AssetAddress::EffectIcon(iconName));
    // Blocks until the sprite is loaded, so the icon is complete when the method returns and icons
    // appear in the order of the calls.
    const engine::Ref<engine::Sprite> sprite = handle.WaitForCompletion();
    // Each load is matched by one stored handle, even when the same icon is loaded twice, so that
    // each can be released once.
    iconHandles_.push_back(handle);
    // The sprite is set on the template first because the copy made next takes it over. The
    // template itself keeps the last sprite loaded.
    IconTemplate->set_sprite(sprite);
    engine::Object::Instantiate(IconTemplate, IconContainer->transform().get());
}

void StatusGaugePanel::ClearIcons() {
    if (IconContainer) {
        engine::Transform& container = *IconContainer->transform();
        // Counting down keeps the remaining indexes valid even if removing a child shifts those
        // after it. Everything under the container goes, so the template must not be placed there.
        for (int i = container.childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(container.GetChild(i)->gameObject());
    }
    // Runs even without a container, so the handles are given back in either case. It follows the
    // destroy calls because the icons are what uses the sprites.
    ReleaseIcons();
}

void StatusGaugePanel::ReleaseIcons() {
    // Addressables counts references, so a handle that is not released keeps its sprite loaded.
    for (const auto& handle : iconHandles_)
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    // Clearing the list keeps a second call from releasing the same handles again.
    iconHandles_.clear();
}

}  // namespace orvane
