#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace ui {
class RectTransform;
class TMP_FontAsset;
class TMP_Text;
}  // namespace ui

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A key and value line of the stat lists; a header line has no value; a bonus line adds the item
// service's timed-effect bonuses to its value and shows the base value beside it.
class StatRow : public engine::MonoBehaviour {
public:
    static constexpr std::string_view BonusPercentFormat = "%";

    engine::Ref<ui::TMP_Text> KeyText;
    engine::Ref<ui::TMP_Text> ValueText;
    // Hidden for headers.
    engine::Ref<engine::GameObject> ValueArea;
    float ValueFontSize = 33.0f;
    float HeaderFontSize = 26.0f;
    engine::Ref<ui::TMP_Text> BonusText;
    engine::Ref<ui::RectTransform> BonusShiftA;
    engine::Ref<engine::GameObject> BonusGroup;
    engine::Ref<ui::RectTransform> BonusShiftB;
    engine::Ref<engine::GameObject> BaseValueGroup;
    engine::Ref<ui::TMP_Text> BaseValueText;

    // With showBonus the value is an integer text with an optional BonusPercentFormat; any other
    // value is shown as it stands, without a bonus.
    void Setup(std::string_view key, std::string_view value, const engine::Ref<ui::TMP_FontAsset>& font, bool showBonus);
    void ShowHeader(std::string_view key);

    // The sum of the bonuses of the item service's two timed-effect lists; 0 without a service.
    static float TimedBonus();

    static void DescribeFields(engine::Fields<StatRow>& f);
};

}  // namespace orvane
