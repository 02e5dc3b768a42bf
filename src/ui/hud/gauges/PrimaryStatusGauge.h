#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

#include <limits>
#include <memory>

namespace orvane {

class CharacterBase;
class GameTimer;

// The active body's primary status as a bar with a trailing bar: the main bar follows at once,
// the trail stays while hits keep coming and slides down 0.2 s after the last one.
class PrimaryStatusGauge : public engine::MonoBehaviour {
public:
    static constexpr float MainTweenSeconds = 1.0f;
    static constexpr float TrailDelaySeconds = 0.2f;
    static constexpr float TrailTweenSeconds = 0.2f;

    engine::Ref<ui::Slider> mainSlider;
    engine::Ref<ui::Slider> trailSlider;
    // Shown while the ratio is above 0.
    engine::Ref<engine::GameObject> indicator;
    bool initialized = false;
    bool trailPending = false;
    // A stopwatch of scaled time.
    std::shared_ptr<GameTimer> trailTimer;
    // The controlled character seen last.
    engine::Ref<CharacterBase> trackedCharacter;
    float lastMain = -1.0f;
    float lastTrail = -1.0f;
    bool hitLatched = false;

    void Tick();
    void ResetValues();
    void StartTrailDelay();

    // The states in which the controlled character is being hit.
    static bool IsHitState(int stateId);

    static void DescribeFields(engine::Fields<PrimaryStatusGauge>& f) {
        f("mainSlider", &PrimaryStatusGauge::mainSlider)("trailSlider", &PrimaryStatusGauge::trailSlider)(
            "indicator", &PrimaryStatusGauge::indicator);
    }

protected:
    void Start() override;
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    float TrailElapsed() const;
    void RestartTrailCount();
};

}  // namespace orvane
