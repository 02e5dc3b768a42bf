/*
 * Fills a popup in one of two forms: a count with frame and badge sprites, or a keyed text whose
 * material comes from the character marker host. Both forms pass through SetupFoodIcon, which
 * hides the food picture while a dish is being applied. The popup holds one loaded picture at a
 * time and gives it back before the next load and on destruction.
 */
#include "ui/hud/popups/EffectPopup.h"

#include "boot/AssetAddress.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/FoodEffectRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/FoodData.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/CharacterMarkerHost.h"

#include "addressables/Addressables.h"
#include "engine/core/TypeRegistry.h"
#include "ui/tmp/TMP_Text.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPopup, EffectPopup)

namespace orvane {

namespace {

// Without a registry no dish counts as being applied, so the food picture is shown.
bool IsApplyingDish() {
    const engine::Ref<FoodEffectRegistry> registry = GlobalGameState::FoodEffects();
    return registry && static_cast<const IContextService&>(*registry).IsApplyingDish();
}

}  // namespace

void EffectPopup::DescribeFields(engine::Fields<EffectPopup>& f) {
    f.Base<FloatingPopup>()("materialA", &EffectPopup::materialA)("materialB", &EffectPopup::materialB)(
        "frameImage", &EffectPopup::frameImage)("badgeImage", &EffectPopup::badgeImage)(
        "foodIcon", &EffectPopup::foodIcon)("countGroup", &EffectPopup::countGroup)(
        "keyedGroup", &EffectPopup::keyedGroup);
}

void EffectPopup::ShowCount(const std::string& text) {
    if (countGroup) countGroup->SetActive(true);
    // The label is handled through a more general type, so a label that is not a TMP_Text is left
    // unchanged.
    if (auto* tmp = dynamic_cast<ui::TMP_Text*>(label.get())) tmp->set_text(text);
}

void EffectPopup::ApplyMaterialA() {
    if (auto* tmp = dynamic_cast<ui::TMP_Text*>(label.get())) tmp->set_fontSharedMaterial(materialA);
}

void EffectPopup::ApplyMaterialB() {
    if (auto* tmp = dynamic_cast<ui::TMP_Text*>(label.get())) tmp->set_fontSharedMaterial(materialB);
}

bool EffectPopup::SetupFoodIcon(std::int32_t id) {
    const bool shown = !IsApplyingDish();
    if (foodIcon) foodIcon->gameObject()->SetActive(shown);
    if (shown) LoadFoodIcon(id);
    return shown;
}

void EffectPopup::SetupIcons(const engine::Ref<engine::Sprite>& first, const engine::Ref<engine::Sprite>& second,
                             std::int32_t id) {
    const bool normal = SetupFoodIcon(id);
    if (frameImage) frameImage->set_sprite(first);
    // While a dish is applied the badge keeps the sprite it had; the frame is set either way.
    if (normal && badgeImage) badgeImage->set_sprite(second);
}

void EffectPopup::LoadFoodIcon(std::int32_t id) {
    // A food without a row or a picture shows none, not the prefab's placeholder.
    if (foodIcon) foodIcon->set_sprite({});
    if (!MasterDataHost::HasInstance()) return;
    const FoodData row = MasterDataHost::Instance()->Get<FoodData>(id);
    const std::string_view picture = row.HasBuffer() ? FoodData::Text(row->ImageName()) : std::string_view();
    if (picture.empty()) return;
    // Released before the handle is overwritten, or the earlier load could no longer be given
    // back. The early returns above leave that load held until the next picture or the popup's
    // end.
    ReleaseFoodIcon();
    foodIconHandle_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(AssetAddress::ItemImage(picture));
    // Blocks until the load ends, so the picture is in place when this call returns.
    foodIconHandle_.WaitForCompletion();
    if (foodIcon && foodIconHandle_.IsValid() && foodIconHandle_.Status() == addressables::AsyncOperationStatus::Succeeded)
        foodIcon->set_sprite(foodIconHandle_.Result());
}

void EffectPopup::ReleaseFoodIcon() {
    if (foodIconHandle_.IsValid()) addressables::Addressables::Release(foodIconHandle_);
    // An empty handle makes a second release do nothing.
    foodIconHandle_ = {};
}

void EffectPopup::ApplyLocalizedMaterial() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // If any link to the marker host is absent, the detail text keeps its present material.
    if (!hud || !hud->manager || !hud->manager->characterMarkerHost) return;
    if (detailText) detailText->set_fontSharedMaterial(hud->manager->characterMarkerHost->GetAsset(KeyedMaterialKey));
}

void EffectPopup::ShowKeyed(std::int32_t id) {
    SetupFoodIcon(id);
    if (keyedGroup) keyedGroup->SetActive(true);
    ApplyLocalizedMaterial();
}

void EffectPopup::OnDestroy() { ReleaseFoodIcon(); }

}  // namespace orvane
