#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

class CharacterBase;
class ObjectiveGuide;

// The goal of the area the objective marker points at: the area's target character (its window is
// shown while the character is in the main camera's view) or, in the special scene, a named object.
class ObjectiveTargetModel {
public:
    // The stage value and map of the special scene, and the object its goal is.
    static constexpr std::int32_t SpecialStageValue = 17;
    static constexpr std::int32_t SpecialMapId = 15;
    static constexpr const char* SpecialGoalName = "SpecialObjective";
    // A character with this tag never gets the marker.
    static constexpr const char* HiddenTag = "NoGuide";

    rx::ReactiveProperty<engine::Ref<CharacterBase>> GoalCharacter;
    rx::CompositeDisposable Subscriptions;
    rx::ReactiveProperty<engine::Ref<engine::GameObject>> GoalObject;
    engine::Ref<ObjectiveGuide> Guide;

    // Ticks every frame from now on.
    explicit ObjectiveTargetModel(engine::Ref<ObjectiveGuide> guide);
    ObjectiveTargetModel(const ObjectiveTargetModel&) = delete;
    ObjectiveTargetModel& operator=(const ObjectiveTargetModel&) = delete;
    ~ObjectiveTargetModel() { Dispose(); }

    void Tick();
    // The character registered under the id becomes the goal, the window shown while it is on
    // screen; true also when no character is registered under it. False without a guide or for
    // an id below 1.
    bool TrySetTarget(std::int64_t id);
    void Dispose();

    // Inside the viewport, borders included.
    static bool IsInViewport(const engine::Vector3& viewportPoint);
};

}  // namespace orvane
