/*
 * Judges a pair of characters by the player-side tag, the ally state and, for two characters
 * without that tag, the tag groups of their bodies, keeping no state between calls.
 */
#include "foundation/hits/HitSideFilter.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"

namespace orvane {

namespace {

const CharacterParameterCalculator* CalculatorOf(const CharacterBase& character) {
    if (!character.Components || !character.Components->Component) return nullptr;
    return character.Components->Component->Calculator.get();
}

}  // namespace

bool HitSideFilter::Spares(const CharacterBase& attacker, const CharacterBase& target) {
    if (!attacker.StanceMode()) return false;
    const bool attackerPlayerSide = attacker.CompareTag(CharacterBase::kPlayerSideTag);
    const bool targetPlayerSide = target.CompareTag(CharacterBase::kPlayerSideTag);
    if (target.IsAlly() && (attackerPlayerSide || attacker.IsAlly())) return true;
    // With either calculator missing this rule is passed over, and as the target is off the
    // player's side the last line then gives false: the hit is not spared.
    if (!attackerPlayerSide && !targetPlayerSide) {
        const CharacterParameterCalculator* mine = CalculatorOf(attacker);
        const CharacterParameterCalculator* theirs = CalculatorOf(target);
        if (mine && theirs && theirs->BodyTagsMatch(*mine)) return true;
    }
    return targetPlayerSide && attacker.IsAlly();
}

}  // namespace orvane
