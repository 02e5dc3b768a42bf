/*
 * Decides whether a character is of a special kind, by its KindCode or else by its character id.
 */
#include "character/KindACharacter.h"

#include "character/CharacterComponentBundle.h"
#include "foundation/character/CharacterComponent.h"

#include "engine/core/Exceptions.h"

namespace orvane {

bool KindACharacter::IsSpecialKind() const {
    if (KindCode == SpecialKindA || KindCode == SpecialKindB) return true;
    // Only the id check needs the components; a matching KindCode has already returned.
    if (!Components || !Components->Component->Calculator) throw engine::NullReferenceException();
    const int64_t id = Components->Component->Calculator->CharacterId();
    return id == SpecialCharacterIdA || id == SpecialCharacterIdB;
}

}  // namespace orvane
