#pragma once

#include "ui/info/pages/ComboButton.h"
#include "ui/info/pages/SkillEntry.h"

#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

class CharacterBase;
class CharacterComponent;

// The line of the equipped weapon's special skill, with the button sequence of the input device in use.
class SpecialSkillTable {
public:
    engine::Ref<CharacterComponent> Status;
    engine::Ref<CharacterBase> Character;
    std::vector<SkillEntry> Entries;

    explicit SpecialSkillTable(const engine::Ref<CharacterComponent>& status) : Status(status) {}

    static const std::vector<ComboButton>& KeyboardSequence();
    static const std::vector<ComboButton>& GamepadSequence();

    // Rebuilds the entries; empty without a player controller and for characters 7 and 8.
    void Setup();
    void Build();
};

}  // namespace orvane
