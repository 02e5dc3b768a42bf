#pragma once

#include "character/status/ModifiedStat.h"
#include "foundation/character/CharacterBase.h"
#include "gameplay/KindACharacterLink.h"

#include <cstdint>

namespace orvane {

// The link gauge of a character's partner: the special gauge of the partner's kind-A link.
struct KindALinkGauge {
    // Adds amount to the gauge of a live partner; nothing without a partner, a link or a gauge.
    static void AddToPartner(const CharacterBase& character, int32_t amount) {
        const engine::Ref<CharacterBase>& partner = character.LinkedCharacter;
        if (!partner) return;
        const engine::Ref<KindACharacterLink> link = partner->GetComponent<KindACharacterLink>();
        if (link && link->SpecialGauge) link->SpecialGauge->Add(amount);
    }
};

}  // namespace orvane
