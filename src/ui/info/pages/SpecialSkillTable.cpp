/*
 * Builds the single entry that describes the special skill of the controlled character's weapon.
 * Setup clears the old entry, finds the character and stops early when there is none or when its
 * id is one of two excluded ones; otherwise Build follows the weapon row to the skill row and its
 * group marks. The button sequence is picked from the device in use at that moment, so a change of
 * device shows only after another Setup.
 */
#include "ui/info/pages/SpecialSkillTable.h"

#include "character/player/PlayerController.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "input/InputHub.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/pages/PageLookup.h"

#include "inputsys/Gamepad.h"
#include "inputsys/Joystick.h"

namespace orvane {

namespace {

bool IsPadDevice(inputsys::InputDevice* device) {
    // A null device fails both casts and so counts as a keyboard.
    return dynamic_cast<inputsys::Gamepad*>(device) || dynamic_cast<inputsys::Joystick*>(device);
}

}  // namespace

const std::vector<ComboButton>& SpecialSkillTable::KeyboardSequence() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<ComboButton> sequence = {ComboButton::Attack, ComboButton::Special};
    return sequence;
}

const std::vector<ComboButton>& SpecialSkillTable::GamepadSequence() {
    static const std::vector<ComboButton> sequence = {ComboButton::Special, ComboButton::Modifier};
    return sequence;
}

void SpecialSkillTable::Setup() {
    // Build appends without clearing, so this keeps repeated calls from piling up entries. It also
    // leaves the list empty on each early return below.
    Entries.clear();
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (!player) return;
    Character = player->ControlledCharacter;
    if (!Character) return;
    const int64_t id = PageLookup::CharacterIdOf(Character.get());
    if (id == NormalSkillTable::TwoCategoryIdA || id == NormalSkillTable::TwoCategoryIdB) return;
    Build();
}

void SpecialSkillTable::Build() {
    // Reads Character, which Setup assigns before calling here.
    const CharacterComponent* status = PageLookup::StatusOf(Character.get());
    // The key is 0 when any link from the status to its weapon row is missing.
    const int32_t key = status && status->Calculator && status->Calculator->WeaponRow()
                            ? status->Calculator->WeaponRow()->SpecialSkillId()
                            : 0;
    MasterDataHost* host = PageLookup::Host();
    special_skill skill;
    std::vector<int32_t> groups;
    if (host) {
        if (const auto rows = host->GetAll<special_skill>())
            for (const special_skill& row : *rows)
                if (row->Id() == key) {
                    skill = row;
                    break;
                }
        // Without a matching skill the marks are looked up for type group 0.
        if (const auto rows = host->GetAll<special_skill_type_group>())
            groups = special_skill_type_group::MarksOf(*rows, skill ? skill->TypeGroup() : 0);
    }
    // An entry is added even when no skill was found; its texts are then empty, but it still has a
    // button sequence.
    SkillEntry& entry = Entries.emplace_back(skill ? std::string(special_skill::Text(skill->NameKey())) : std::string(),
                                             skill ? std::string(special_skill::Text(skill->NumberText())) : std::string());
    entry.DescriptionKey = skill ? std::string(special_skill::Text(skill->SubText())) : std::string();
    entry.Buttons = IsPadDevice(InputHub::GetCurrentDevice()) ? GamepadSequence() : KeyboardSequence();
    entry.GroupIds = std::move(groups);
}

}  // namespace orvane
