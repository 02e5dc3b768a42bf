#pragma once

#include "ui/hud/battle/TargetLockMarker.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "ui/RectTransform.h"

namespace orvane {

class CharacterBase;

// Watches the game state's target and keeps one lock marker over it: made for the first target,
// moved to each next one, destroyed when the target is cleared.
class TargetLockMarkerSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<ui::RectTransform> canvasRect;
    engine::Ref<TargetLockMarker> markerPrefab;
    engine::Ref<TargetLockMarker> marker;

    void OnTargetChanged(const engine::Ref<CharacterBase>& target);

    static void DescribeFields(engine::Fields<TargetLockMarkerSpawner>& f) {
        f("canvasRect", &TargetLockMarkerSpawner::canvasRect)("markerPrefab", &TargetLockMarkerSpawner::markerPrefab);
    }

protected:
    void Start() override;
};

}  // namespace orvane
