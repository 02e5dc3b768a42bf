#pragma once

#include "presentation/popups/ValuePopup.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <cstdint>
#include <utility>

namespace orvane {

// Queues a number popup above the player, with a sound, whenever the game state publishes a
// (value, position) pair (GameState::ItemGrantEvents), for as long as this component lives.
class ValuePopupSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<ui::RectTransform> Area;
    engine::Ref<ValuePopup> PopupPrefab;
    engine::Ref<ValuePopup> CurrentPopup;

    void Start() override;
    // The pair's position is not used: the popup goes above the player; nothing without a player
    // controller.
    void OnValue(const std::pair<std::int32_t, engine::Vector3>& event);
    // A popup under this object's parent showing the value at the position, the sound of catalog
    // slot 69 here, the popup hidden in the HUD's popup queue; nothing without a popup queue.
    engine::Ref<ValuePopup> Spawn(std::int32_t value, const engine::Vector3& position);
    // Places the current popup at the world position.
    void PlaceAt(const engine::Vector3& position);

    static void DescribeFields(engine::Fields<ValuePopupSpawner>& f) {
        f("Area", &ValuePopupSpawner::Area)("PopupPrefab", &ValuePopupSpawner::PopupPrefab);
    }
};

}  // namespace orvane
