#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "tween/Tween.h"
#include "ui/Graphic.h"
#include "ui/MaskableGraphic.h"

#include <vector>

namespace orvane {

// The reel minigame's stop gauge: four nested zone bands sized from the master data's widths, and
// a needle sweeping back and forth across it until it is stopped.
class ReelGameGauge : public engine::MonoBehaviour {
public:
    // Where a sweep turns, either side of the centre.
    static constexpr float SweepReach = 510.0f;
    static constexpr float SweepSecondsScale = 1.49f;
    static constexpr float SweepSecondsMin = 0.01f;
    // The pulse animators' states played at every reversal: the first two, then the third.
    static constexpr const char* PulseStateName = "Pulse";
    static constexpr const char* PulseAccentStateName = "PulseAccent";

    // Moves along its local x.
    engine::Ref<engine::Component> needle;
    // Off while the needle sweeps, on once it is stopped.
    engine::Ref<engine::Behaviour> stopEffect;
    float width = 1020.0f;
    // The local x that the sweep direction is measured from.
    float home = 0.0f;
    tween::TweenPtr tween;
    // The zone bands, innermost first, then one band left as it is.
    std::vector<engine::Ref<ui::RectMask2D>> zoneMasks;
    // Placed at the gauge's left end at start.
    engine::Ref<engine::Component> startMarker;
    // Made opaque at start.
    std::vector<engine::Ref<ui::Graphic>> tintedGraphics;
    std::vector<engine::Ref<engine::Animator>> pulseAnimators;

    // The stop effect off, the graphics opaque, the bands inset from the widths, the start marker placed.
    void Setup();
    // Sweeps to the far side of home from where the needle stands.
    void StartSweep();
    // A sweep ended: the pulses replay and the needle sweeps back.
    void OnSweepEnd();
    // Kills a running sweep where it stands and switches the stop effect on; the needle's local x.
    // Without a sweep it only answers the position.
    float Stop();

    static void DescribeFields(engine::Fields<ReelGameGauge>& f) {
        using G = ReelGameGauge;
        f("needle", &G::needle)("stopEffect", &G::stopEffect)("width", &G::width)("home", &G::home)(
            "zoneMasks", &G::zoneMasks)("startMarker", &G::startMarker)("tintedGraphics", &G::tintedGraphics)(
            "pulseAnimators", &G::pulseAnimators);
    }

protected:
    void Start() override { Setup(); }
    void OnDestroy() override;
};

}  // namespace orvane
