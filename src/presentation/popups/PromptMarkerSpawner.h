#pragma once

#include "foundation/character/CharacterBase.h"
#include "presentation/popups/PromptMarker.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

namespace orvane {

// Shows a prompt marker over every character the game state publishes as a prompt target
// (GameState::CharacterNotices), for as long as this component lives.
class PromptMarkerSpawner : public engine::MonoBehaviour {
public:
    // The HUD area the markers live in.
    engine::Ref<ui::RectTransform> Area;
    engine::Ref<PromptMarker> MarkerPrefab;

    void Start() override;
    void OnPromptTarget(const engine::Ref<CharacterBase>& character);
    // A marker under this object's parent, placed above the character's head, then shown.
    engine::Ref<PromptMarker> Spawn(const engine::Ref<CharacterBase>& character);

    static void DescribeFields(engine::Fields<PromptMarkerSpawner>& f) {
        f("Area", &PromptMarkerSpawner::Area)("MarkerPrefab", &PromptMarkerSpawner::MarkerPrefab);
    }
};

}  // namespace orvane
