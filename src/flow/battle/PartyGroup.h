#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

class CharacterBase;

// The companions fighting on the player's side, and which characters count as joined.
class PartyGroup : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<CharacterBase>> Members;

    // The unit's joined flag.
    bool InParty(const engine::Ref<CharacterBase>& unit) const;
    void SetInParty(const engine::Ref<CharacterBase>& unit, bool value);

    // Joined, listed, its behaviour reloaded and its unit window opened.
    void AddMember(const engine::Ref<CharacterBase>& unit);
    // Every member but the battle's player character: behaviour reloaded, unit window opened,
    // collider enabled, named layer set.
    void ActivateMembers();
    // Ends the party when a battle ends: companions stand down after an empty battle, or are revived
    // when blocked (never the player character); the list is emptied.
    void Dismiss();

private:
    std::vector<engine::Ref<CharacterBase>> joined_;
};

}  // namespace orvane
