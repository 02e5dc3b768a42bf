/*
 * Fills one line of the list from an effect key and a food entry. Awake fetches the string table
 * that Show uses for the name, and Show reads the food's master-data row for the icon. The icon
 * handle belongs to the panel: it is released before the next icon is loaded and when the panel is
 * destroyed.
 */
#include "ui/menu/shop/FoodInfoPanel.h"

#include "boot/AssetAddress.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/FoodData.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodInfoPanel, FoodInfoPanel)

namespace orvane {

void FoodInfoPanel::Awake() { table_ = StringTableCache::GetTable(std::string(Table)); }

std::string FoodInfoPanel::RateLabel(float rate) {
    float r = rate;
    // 1.25 becomes 0.25 and is written as 25%. Exactly 1 is not above 1, so it stays whole and
    // gives 100%.
    if (r > 1.0f) r = r - 1.0f;
    const float percent = r * 100.0f;
    return fmt::format("{:.7G}", percent) + std::string(RateSuffix);
}

void FoodInfoPanel::Show(int32_t /*lineIndex*/, std::string_view effectKey, const Entry& entry) {
    const FoodData food = MasterDataHost::Instance()->Get<FoodData>(entry.FoodId);
    if (NameText) {
        // Without a table or a matching entry the raw effect key is shown.
        const auto* found = table_ ? table_->GetEntry(std::string(effectKey)) : nullptr;
        NameText->set_text(found ? found->GetLocalizedString() : std::string(effectKey));
    }
    if (RateText) RateText->set_text(RateLabel(entry.Rate));

    if (FoodIcon) {
        ReleaseIcon();
        const std::string_view picture = food ? FoodData::Text(food->ImageName()) : std::string_view();
        if (!picture.empty()) {
            icon_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(AssetAddress::ItemImage(picture));
            FoodIcon->set_sprite(icon_.WaitForCompletion());
        } else {
            FoodIcon->set_sprite({});
        }
    }

    if (!Badge) return;
    // An earlier call may have hidden the badge, so it is shown again before the key is compared.
    Badge->gameObject()->SetActive(true);
    if (effectKey == BadgeKeyA) Badge->set_sprite(BadgeA);
    else if (effectKey == BadgeKeyB) Badge->set_sprite(BadgeB);
    else if (effectKey == BadgeKeyC) Badge->set_sprite(BadgeD);
    else if (effectKey == BadgeKeyD) Badge->set_sprite(BadgeC);
    else Badge->gameObject()->SetActive(false);
}

void FoodInfoPanel::SetVerticalPosition(float y) {
    if (!Line) return;
    engine::Vector2 position = Line->anchoredPosition();
    position.y = y;
    Line->set_anchoredPosition(position);
}

void FoodInfoPanel::ReleaseIcon() {
    if (icon_.IsValid()) addressables::Addressables::Release(icon_);
    // The emptied handle makes a second release do nothing.
    icon_ = {};
}

}  // namespace orvane
