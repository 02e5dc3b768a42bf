#pragma once

#include "character/player/PlayerController.h"
#include "field/map/AreaBounds.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>

namespace orvane {

// Names the map that a nearby flagged exit leads to: beside the exit while it is in view, as an edge
// label while it lies left of the view. Hidden while its blocking object is active, an event script
// plays, a battle is busy or the scene director is busy. Refreshes every few frames.
class NearestLocationMarker : public engine::MonoBehaviour {
public:
    // The animators' bool parameter that hides their label.
    static constexpr const char* HideParameter = "Hide";
    static constexpr int32_t ConfirmedExitKind = 1;

    engine::Ref<engine::Animator> OnScreenAnimator;
    engine::Ref<ui::TMP_Text> OnScreenNameText;
    engine::Ref<engine::Animation> OnScreenElement;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::Animator> EdgeAnimator;
    engine::Ref<ui::TMP_Text> EdgeNameText;
    engine::Ref<engine::Animation> EdgeElement;
    engine::Ref<engine::GameObject> BlockingObject;
    float SearchRadius = 8.0f;
    // Frames between refreshes; below 1 counts as 1.
    int32_t FrameInterval = 3;
    engine::Ref<PlayerController> Player;
    engine::Ref<AreaBounds> SpawnHost;
    int32_t ShownPointId = -1;

    void FindPlayer();
    void FindSpawnHost();
    void Refresh();

    static void DescribeFields(engine::Fields<NearestLocationMarker>& f) {
        using M = NearestLocationMarker;
        f("OnScreenAnimator", &M::OnScreenAnimator)("OnScreenNameText", &M::OnScreenNameText)(
            "OnScreenElement", &M::OnScreenElement)("Arrow", &M::Arrow)("EdgeAnimator", &M::EdgeAnimator)(
            "EdgeNameText", &M::EdgeNameText)("EdgeElement", &M::EdgeElement)("BlockingObject", &M::BlockingObject)(
            "SearchRadius", &M::SearchRadius)("FrameInterval", &M::FrameInterval);
    }

protected:
    void Update() override;

private:
    void Hide();
    static void SetHidden(const engine::Ref<engine::Animator>& animator, bool hidden);
};

}  // namespace orvane
