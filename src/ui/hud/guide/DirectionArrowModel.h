#pragma once

#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

class ObjectiveGuide;

// Which side of the player the goal lies on (-1 left, +1 right; 0 until first computed); the arrow
// window shows while neither the goal marker nor the exit marker does.
class DirectionArrowModel {
public:
    rx::CompositeDisposable Subscriptions;
    rx::ReactiveProperty<std::int32_t> Direction{0};

    // Ticks every frame from now on.
    DirectionArrowModel();
    DirectionArrowModel(const DirectionArrowModel&) = delete;
    DirectionArrowModel& operator=(const DirectionArrowModel&) = delete;
    ~DirectionArrowModel() { Dispose(); }

    void Tick();
    // Sets the direction when the arrow applies; false when it does not.
    bool Compute(const ObjectiveGuide& guide);
    void Dispose() { Subscriptions.Dispose(); }

    // The x the direction is measured from: the active body's, else the status set-up's, else 0.
    static float PlayerX();
};

}  // namespace orvane
