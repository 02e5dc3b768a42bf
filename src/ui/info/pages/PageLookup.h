#pragma once

#include "masterdata/tables/BodyData.h"

#include "engine/core/Ref.h"

#include <string>

namespace orvane {

class CharacterBase;
class CharacterComponent;
class MasterDataHost;
class PlayerController;

// What the character information pages look up: the player, the controlled character's parts and
// the master data.
class PageLookup {
public:
    // The object registered under the player's name when it is exactly a PlayerController; else none.
    static engine::Ref<PlayerController> FindPlayer();
    // The character's status component, or null.
    static CharacterComponent* StatusOf(const CharacterBase* character);
    // The character's id from its parameters; -1 without them.
    static int64_t CharacterIdOf(const CharacterBase* character);
    // The BodyData row of the status's body: the row keyed by its body id, else (a body id that is
    // the body number, no row key) the row its parameters were set up from, keyed by the character
    // id. Empty without parameters, a host or either row.
    static BodyData BodyRowOf(const CharacterComponent* status);
    // The master data host when one exists, else null.
    static MasterDataHost* Host();
    // A real in its general text (MenuTextKeys::GeneralText): "17.5", "10", "0.25".
    static std::string RealText(float value);
};

}  // namespace orvane
