#pragma once

#include "presentation/popups/FloatingPopup.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <cstdint>

namespace orvane {

// Queues a popup above the player, with a sound, whenever the game state publishes a level-up
// (GameState::SoulLevelChanged), for as long as this component lives.
class PlayerPopupSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<ui::RectTransform> Area;
    engine::Ref<FloatingPopup> PopupPrefab;

    void Start() override;
    // Spawn, then the sound of catalog slot 19 without a position.
    void OnEvent(std::int32_t value);
    // A popup under this object's parent, placed above the player and put in the HUD's popup
    // queue; nothing without a player controller or a popup queue.
    engine::Ref<FloatingPopup> Spawn();

    static void DescribeFields(engine::Fields<PlayerPopupSpawner>& f) {
        f("Area", &PlayerPopupSpawner::Area)("PopupPrefab", &PlayerPopupSpawner::PopupPrefab);
    }
};

}  // namespace orvane
