#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <string>
#include <string_view>

namespace orvane {

// One button of the special skill list; its button's target graphic is its label.
class SpecialSkillListItem : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LockedLabel = "???";
    // After the value of a skill of the first-suffix type group, and of any other.
    static constexpr std::string_view FirstValueSuffix = "%";
    static constexpr std::string_view SecondValueSuffix = "pt";

    engine::Ref<ui::Selectable> button;
    std::string idText;
    std::string nameKey;
    std::string textKey;
    std::string valueText;
    bool acquired = false;

    void Set(const std::string& id, const std::string& name, const std::string& text, const std::string& value);
    // The skill's name while acquired, else LockedLabel.
    void RefreshLabel();
    // Acquired: the skill's detail text and the value with its suffix, both shown; else both hidden.
    void ShowTexts(const engine::Ref<ui::TMP_Text>& description, const engine::Ref<ui::TMP_Text>& value) const;
    // Explicit up and down neighbours (none at the ends); left and right stay.
    void SetNeighbours(const SpecialSkillListItem* previous, const SpecialSkillListItem* next);

    ui::TMP_Text* Label() const;

    static void DescribeFields(engine::Fields<SpecialSkillListItem>& f) {
        f("button", &SpecialSkillListItem::button)("idText", &SpecialSkillListItem::idText)(
            "nameKey", &SpecialSkillListItem::nameKey)("textKey", &SpecialSkillListItem::textKey)(
            "valueText", &SpecialSkillListItem::valueText)("acquired", &SpecialSkillListItem::acquired);
    }
};

}  // namespace orvane
