/*
 * Alternates two parts through one flag: frame 1 shows part 0 and hides part 1; frame 2 dashes,
 * hides part 0 and shows part 1.
 */
#include "states/kinda/specials/ActionState29_05.h"

#include "character/visuals/CharacterVisuals.h"

namespace orvane {

void ActionState29_05::OnEnter() {
    flickerPhase = true;
    EnterSpecial();
}

void ActionState29_05::OnUpdate() {
    KindACharacter& owner = Owner();
    if (!flickerPhase) SpecialMoves::Dash(owner);
    CharacterVisuals& visuals = SpecialMoves::Visuals(owner);
    visuals.SetVariantPartActive(0, flickerPhase);
    flickerPhase = !flickerPhase;
    visuals.SetVariantPartActive(1, flickerPhase);
}

}  // namespace orvane
