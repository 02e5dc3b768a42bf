#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// One line of a food-effect list: the effect's name, its rate in percent, the icon of the food that
// gives it and the badge of the effect's group.
class FoodInfoPanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Table = "FoodEffectName";
    static constexpr std::string_view RateSuffix = "%";
    // Effect keys of the four badges, in the order they are compared.
    static constexpr std::string_view BadgeKeyA = "FoodEffectAttack";
    static constexpr std::string_view BadgeKeyB = "FoodEffectDefence";
    static constexpr std::string_view BadgeKeyC = "FoodEffectSpeed";
    static constexpr std::string_view BadgeKeyD = "FoodEffectRecovery";

    // What a line shows: the food that gives the effect and the effect's rate (above 1 a bonus).
    struct Entry {
        int32_t FoodId = 0;
        float Rate = 1.0f;
    };

    engine::Ref<ui::RectTransform> Line;
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::TMP_Text> RateText;
    engine::Ref<ui::Image> FoodIcon;
    engine::Ref<ui::Image> Badge;
    engine::Ref<engine::Sprite> BadgeA;
    engine::Ref<engine::Sprite> BadgeB;
    engine::Ref<engine::Sprite> BadgeC;
    engine::Ref<engine::Sprite> BadgeD;

    // The rate as the line writes it: a bonus (above 1) without its 1, in percent, general format
    // of at most 7 digits, then the suffix.
    static std::string RateLabel(float rate);

    // Fills the line; the line index only places it. The food icon's previous sprite is released.
    void Show(int32_t lineIndex, std::string_view effectKey, const Entry& entry);
    void SetVerticalPosition(float y);

    static void DescribeFields(engine::Fields<FoodInfoPanel>& f) {
        f("Line", &FoodInfoPanel::Line)("NameText", &FoodInfoPanel::NameText)("RateText", &FoodInfoPanel::RateText)(
            "FoodIcon", &FoodInfoPanel::FoodIcon)("Badge", &FoodInfoPanel::Badge)("BadgeA", &FoodInfoPanel::BadgeA)(
            "BadgeB", &FoodInfoPanel::BadgeB)("BadgeC", &FoodInfoPanel::BadgeC)("BadgeD", &FoodInfoPanel::BadgeD);
    }

protected:
    void Awake() override;
    void OnDestroy() override { ReleaseIcon(); }

private:
    void ReleaseIcon();

    engine::Ref<localization::StringTable> table_;
    addressables::AsyncOperationHandle<engine::Sprite> icon_;
};

}  // namespace orvane
