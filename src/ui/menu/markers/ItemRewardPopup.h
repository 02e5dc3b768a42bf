#pragma once

#include "masterdata/tables/QuestData.h"
#include "ui/hud/widgets/RewardIconProvider.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// The popup of an item reward: the item's name and icon. An item without a row or an icon that does
// not load shows the fixed fallback item instead, so the popup always shows an item.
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
    // Names the item and loads its icon; false when the item has no row or its icon does not load.
    bool Fill(int32_t itemId, std::string_view nameKey);
};

}  // namespace orvane
