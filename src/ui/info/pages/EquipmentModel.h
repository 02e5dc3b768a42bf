#pragma once

#include "masterdata/tables/PassiveSkill.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class CharacterBase;
class CharacterComponent;

// What the equipment page shows of the controlled body and its weapon: four value texts, the
// label and value lines ending in the body's remark header, and the passive skills.
class EquipmentModel {
public:
    // Keys of the label table (CharacterTextKeys::UiLabelTable).
    static constexpr std::string_view WeaponKindLabelKey = "WeaponKindLabel";
    static constexpr std::string_view BodyLabelKey = "BodyLabel";

    engine::Ref<CharacterComponent> Status;
    engine::Ref<CharacterBase> Character;
    std::vector<std::pair<std::string, std::string>> Lines;
    std::vector<PassiveSkill> PassiveSkills;
    // Life maximum, stamina maximum, strength and trunk values.
    std::string IntGaugeMaximumText;
    std::string RealGaugeMaximumText;
    std::string IntStatAText;
    std::string IntStatBText;
    bool TwoCategoryCharacter = false;

    // Recomputes every field; without a player controller, or for a null status, the lists stay empty.
    void Build(const engine::Ref<CharacterComponent>& status);
    // The localized name of the controlled character's weapon's special skill.
    std::string GetSpecialSkillName() const;
};

}  // namespace orvane
