#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/Task.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The progress banner of a day phase change: a backdrop, the phase's icon and a text of the stage
// number and the phase word. While it runs the HUD is blocked for gameplay and drawn on top, mixer
// channel 5 is muted and the chart is shown; the last running banner puts all of it back.
class LocationBanner : public engine::MonoBehaviour {
public:
    static constexpr const char* TableName = "ProgressBanner";
    static constexpr const char* StageKeyFormat = "ProgressStage{}";
    static constexpr const char* StageFallbackFormat = "Day {}";
    static constexpr const char* PhaseKeyA = "ProgressPhaseA";
    static constexpr const char* PhaseFallbackA = "Daytime";
    static constexpr const char* PhaseKeyB = "ProgressPhaseB";
    static constexpr const char* PhaseFallbackB = "Night";
    static constexpr const char* Separator = " - ";
    // The HUD canvas's sorting order while a banner shows.
    static constexpr int ShowingSortingOrder = 100;
    static constexpr int ShowMilliseconds = 1000;
    static constexpr int TextDelayMilliseconds = 1200;
    static constexpr int HoldMilliseconds = 5000;
    static constexpr float FadeSeconds = 1.0f;

    engine::Ref<ui::TMP_Text> bannerText;
    engine::Ref<engine::Component> textObject;
    // iconA for phase 1, iconB for any other.
    engine::Ref<engine::Component> iconB;
    engine::Ref<engine::Component> iconA;
    engine::Ref<ui::Graphic> backdrop;
    std::string composedText;

    // Show, compose, hide, finish.
    task::Task<void> PlayAsync();
    task::Task<void> ShowAsync();
    void ComposeText();
    task::Task<void> HideAsync();
    void Finish();

    // Banners between their show and their finish.
    std::int32_t RunningCount() const { return running_; }

    static void DescribeFields(engine::Fields<LocationBanner>& f);

protected:
    // A banner destroyed while it runs (the HUD torn down) gives the mixer channel back.
    void OnDestroy() override;

private:
    std::int32_t running_ = 0;
};

}  // namespace orvane
