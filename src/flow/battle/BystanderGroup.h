#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

class CharacterBase;

// Scene characters that may still be drawn into a battle: on the player's side into the party,
// otherwise into the fight.
class BystanderGroup : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<CharacterBase>> Candidates;
    std::vector<engine::Ref<CharacterBase>> Pending;

    void AddCandidate(const engine::Ref<CharacterBase>& unit) { Candidates.push_back(unit); }
    // Candidates in the posture state (9) that are neither the player nor registered join a side,
    // then the pending ones are registered.
    void Resolve();
    // Each pending unit becomes a battle unit with a unit panel; the list is emptied.
    void RegisterPending();
    void Clear() {
        Candidates.clear();
        Pending.clear();
    }
};

}  // namespace orvane
