#pragma once

#include "ui/hud/markers/CharacterMarkerManager.h"

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Re-places every known name marker over its character every frame, without the comparison lift.
class CharacterMarkerLayer : public engine::MonoBehaviour {
public:
    // A copy of the manager's entries at its last attach.
    CharacterMarkerManager::MarkerMap markers;

    void SetMarkers(const CharacterMarkerManager::MarkerMap& entries) { markers = entries; }
    static void Place(engine::GameObject& window, const CharacterBase* character) {
        CharacterMarkerManager::Position(window, character, engine::Vector3::zero());
    }
    void Tick();

protected:
    void Update() override { Tick(); }
};

}  // namespace orvane
