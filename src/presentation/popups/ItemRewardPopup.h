#pragma once

#include "masterdata/tables/QuestData.h"
#include "presentation/widgets/RewardIconProvider.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// The popup of an item reward: the item's name and icon. An item without a row (or any failure while
// it is filled) shows the fixed fallback item instead; an item whose icon is missing shows its own
// name with no picture.
class ItemRewardPopup : public RewardIconProvider {
public:
    static constexpr int32_t FallbackItemId = 4209019;
    static constexpr std::string_view FallbackNameKey = "4209019";

    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::Image> Icon;

    // The reward row's first field is the item id.
    void Show(const QuestData& reward);

    static void DescribeFields(engine::Fields<ItemRewardPopup>& f) {
        f("NameText", &ItemRewardPopup::NameText)("Icon", &ItemRewardPopup::Icon);
    }

protected:
    void OnDestroy() override { ReleaseAllIcons(); }

private:
    // Names the item and loads its icon; false when the item has no row or something throws.
    bool Fill(int32_t itemId, std::string_view nameKey);
};

}  // namespace orvane
