#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class StatusSetup;

// What the active body gains from its meal and its buff skill: a row per meal-modifier kind (hidden
// while the kind is at its neutral rate), the current dish with its rate and name, and the buff
// skill's name and detail. Refills itself whenever it is enabled; keeps nothing of its own.
class SkillInfoPanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view PercentSuffix = "%";
    // The modifier kind of each rate label, in field order.
    static constexpr std::array<int32_t, 11> LabelKinds = {4, 5, 6, 7, 9, 10, 14, 12, 13, 8, 11};

    // One per kind of LabelKinds; a label's row is its parent's object.
    std::vector<engine::Ref<ui::TMP_Text>> rateLabels;
    engine::Ref<ui::TMP_Text> mealRateLabel;
    engine::Ref<ui::TMP_Text> buffDetailLabel;
    engine::Ref<ui::TMP_Text> mealNameLabel;
    engine::Ref<ui::TMP_Text> buffNameLabel;
    engine::Ref<engine::GameObject> controlIndicator;

    // v x 100 in its general text form, then PercentSuffix.
    static std::string RateText(float value);
    // Whether a kind's row shows the rate: above 1 for kinds 8 and 13, above 0 for the others.
    static bool ShowsRate(int32_t kind, float value);

    void Refresh();
    // The active body's character component when it is a StatusSetup; else false with null.
    static bool TryGetActiveExtendedCharacter(engine::Ref<StatusSetup>& character);
    // The name and detail of the active body's buff skill (its weapon's); false without one.
    static bool ActiveBuffTexts(std::string& name, std::string& detail);

    static void DescribeFields(engine::Fields<SkillInfoPanel>& f);

protected:
    void OnEnable() override { Refresh(); }

private:
    void RefreshMeal();
    void RefreshBuff();
};

}  // namespace orvane
