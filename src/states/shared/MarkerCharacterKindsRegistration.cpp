/*
 * Hands MarkerCharacterKinds two cast-based tests, kind B first and kind C second, during static
 * initialization.
 */
#include "foundation/character/CharacterBase.h"
#include "presentation/effects/MarkerCharacterKinds.h"
#include "states/kindb/KindBCharacter.h"
#include "states/kindc/KindCCharacter.h"

namespace orvane {
namespace {

// The bool only gives the lambda an initializer to run in; its value carries no result.
const bool markerKindsRegistered = [] {
    MarkerCharacterKinds::SetTests(
        [](const engine::Ref<CharacterBase>& character) { return static_cast<bool>(character.As<KindBCharacter>()); },
        [](const engine::Ref<CharacterBase>& character) { return static_cast<bool>(character.As<KindCCharacter>()); });
    return true;
}();

}  // namespace
}  // namespace orvane
