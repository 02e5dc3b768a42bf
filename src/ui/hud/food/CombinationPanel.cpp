/*
 * Shows the current meal's combination. Refresh follows the meal's DishId to a Combination row and
 * that row's two food ids to their images, which it loads synchronously through Addressables. The
 * load handles stay in images_ for as long as the sprites are on display, and ReleaseImages gives
 * them back before the next load and on destruction.
 */
#include "ui/hud/food/CombinationPanel.h"

#include "boot/AssetAddress.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/info/pages/SoulStatusModel.h"
#include "ui/info/text/MenuTextKeys.h"

#include "addressables/Addressables.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::CombinationPanel, CombinationPanel)

namespace orvane {

namespace {

constexpr float ValueBlockX = 3.0f;
constexpr float ValueBlockY = -65.0f;

}  // namespace

void CombinationPanel::Awake() {
    if (const auto group = FoodEffectHudGroup::Current()) group->combinationPanel = engine::Ref<CombinationPanel>(this);
}

void CombinationPanel::Refresh() {
    const CharacterFoodDataT* meal =
        CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance()->FindCurrentFoodData() : nullptr;
    // Without a current meal the panel keeps its earlier text and images, and their handles stay
    // held.
    if (!meal) return;
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    // Without a master data host or a matching row this is an empty Combination that tests false;
    // the value then reads 0 and both images are cleared.
    const Combination combination = host ? host->Get<Combination>(meal->DishId) : Combination();
    if (nameText)
        nameText->set_text(MenuTextKeys::FindEntry(MenuTextKeys::MealNameTable, std::to_string(meal->DishId))
                               .value_or(std::string()));
    if (valueText)
        valueText->set_text(fmt::format(fmt::runtime(SoulStatusModel::SingleValueFormat), combination ? combination->Rate() : 0));

    // The previous images go first; a food without a row or an image name shows none rather than
    // loading an address with an empty name.
    ReleaseImages();
    const std::array<int32_t, 2> foods = {combination ? combination->FoodA() : 0, combination ? combination->FoodB() : 0};
    const std::array<engine::Ref<ui::Image>, 2> targets = {ingredientImageA, ingredientImageB};
    for (size_t i = 0; i < 2; ++i) {
        // An unassigned image skips its load, and its slot in images_ stays empty.
        if (!targets[i]) continue;
        const FoodData food = combination && host ? host->Get<FoodData>(foods[i]) : FoodData();
        const std::string_view name = food ? FoodData::Text(food->ImageName()) : std::string_view();
        if (name.empty()) {
            // The sprite shown before belongs to a handle that was just released, so it must not
            // stay on the image.
            targets[i]->set_sprite({});
            continue;
        }
        images_[i] = addressables::Addressables::LoadAssetAsync<engine::Sprite>(AssetAddress::ItemImage(name));
        // Blocks until the load ends, so the status and result can be read straight away. A failed
        // load shows no sprite, but its handle is kept and released like the others.
        images_[i].WaitForCompletion();
        targets[i]->set_sprite(images_[i].Status() == addressables::AsyncOperationStatus::Succeeded ? images_[i].Result()
                                                                                                    : engine::Ref<engine::Sprite>());
    }
    if (valueRect) valueRect->set_anchoredPosition({ValueBlockX, ValueBlockY});
}

void CombinationPanel::ReleaseImages() {
    for (auto& handle : images_) {
        // Slots that were never loaded hold an invalid handle and are passed over.
        if (handle.IsValid()) addressables::Addressables::Release(handle);
        // Emptying the slot keeps a later call, such as OnDestroy after a refresh, from releasing
        // the same handle twice.
        handle = {};
    }
}

}  // namespace orvane
