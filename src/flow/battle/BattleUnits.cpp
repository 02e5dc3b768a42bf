/*
 * Gives the battle code short ways from a character to its battle parts: status, navigation, name,
 * tag and collider. Most of them go through Extended, which demands a StatusSetup component and
 * throws without one, while Status and IsGated accept a character without components. Arm combines
 * several of these steps to make a unit ready for the fight.
 */
#include "flow/battle/BattleUnits.h"

#include "character/ai/AiNavigationController.h"
#include "character/status/StatusSetup.h"
#include "field/stage/LayerUtil.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "masterdata/tables/TagNameMatcher.h"

#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"

#include <string_view>

namespace orvane {

StatusSetup& BattleUnits::Extended(const engine::Ref<CharacterBase>& unit) {
    CharacterBase& character = unit.Checked();
    // A missing component holder and a component of another type both end as null here, and so in
    // the same exception.
    StatusSetup* extended =
        character.Components ? dynamic_cast<StatusSetup*>(character.Components->Component.get()) : nullptr;
    if (!extended) throw engine::NullReferenceException("BattleUnits: the unit has no battle character component");
    return *extended;
}

AiNavigationController& BattleUnits::Navigation(const engine::Ref<CharacterBase>& unit) {
    return Extended(unit).AiController.Checked();
}

// Null means that the character has no component or that its component has no status, so callers
// must check the result.
std::shared_ptr<IIntRange> BattleUnits::Status(const engine::Ref<CharacterBase>& unit) {
    CharacterBase& character = unit.Checked();
    if (!character.Components || !character.Components->Component) return nullptr;
    return character.Components->Component->Status;
}

bool BattleUnits::IsGated(const engine::Ref<CharacterBase>& unit) {
    // A null status, or one that does not implement IRangeFlags, casts to null and counts as not
    // gated.
    const auto flags = std::dynamic_pointer_cast<IRangeFlags>(Status(unit));
    return flags && flags->IsDepleted();
}

std::string BattleUnits::CharacterName(const engine::Ref<CharacterBase>& unit) {
    const StatusSetup& extended = Extended(unit);
    // Without a calculator the name is empty, but a unit without a StatusSetup still throws in
    // Extended.
    return extended.Calculator ? extended.Calculator->Name() : std::string();
}

bool BattleUnits::HasSecondUnitTag(const engine::Ref<CharacterBase>& unit) {
    const StatusSetup& extended = Extended(unit);
    if (!extended.Calculator) return false;
    const BodyTag& tag = extended.Calculator->TagRow();
    if (!tag) return false;
    // The tag matches when SecondUnitTag occurs within its name bytes; the whole name need not be
    // equal.
    return TagNameMatcher::Contains(TagNameMatcher::NameBytes(tag), std::string_view(SecondUnitTag));
}

void BattleUnits::Activate(const engine::Ref<CharacterBase>& unit, std::int32_t value) {
    (void)unit;
    (void)value;
}

void BattleUnits::EnableCollider(const engine::Ref<CharacterBase>& unit) {
    if (const auto collider = unit.Checked().GetComponent<engine::Collider>()) collider->set_enabled(true);
}

void BattleUnits::Arm(const engine::Ref<CharacterBase>& unit) {
    // Comes first because Navigation throws for a unit without battle parts, before its collider
    // or layer is changed.
    Navigation(unit).ReloadBehaviour(false);
    EnableCollider(unit);
    LayerUtil::SetNamedLayer(unit->gameObject());
}

}  // namespace orvane
