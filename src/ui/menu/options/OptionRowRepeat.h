#pragma once

#include "addressables/AssetReference.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class Slider;
class TMP_Text;
}  // namespace ui

namespace orvane {

// A slider row of the options screen (the volumes, the frame rate). While enabled and a direction
// of the navigation is held, the slider moves by the step size at once, then after 0.4, 0.3, 0.2
// and 0.1 s, then every frame; the slider's own change event writes the setting. Letting go plays
// the release sound.
class OptionRowRepeat : public engine::MonoBehaviour {
public:
    static constexpr float FirstInterval = 0.5f;
    static constexpr float IntervalDecrease = 0.1f;
    static constexpr float ShortestInterval = 0.01f;
    // The range SetValue gives the slider when asked to.
    static constexpr float RangeMax = 150.0f;

    engine::Ref<ui::Slider> Slider;
    engine::Ref<ui::TMP_Text> ValueLabel;
    addressables::AssetReference ReleaseSound;
    // The asset manager's kind under which the release sound is registered (interface sounds).
    int32_t SoundKind = 4;
    bool Held = false;
    int32_t Step = 0;
    int32_t StepSize = 1;
    float RepeatInterval = FirstInterval;
    float Elapsed = 0.0f;
    bool FirstStepPending = false;

    void Activate();
    void Deactivate();
    void Update() override;
    // One frame of a held direction.
    void Tick();
    // A press or change of the navigation (its horizontal component).
    void OnNavigate(float x);
    void OnRelease();
    // The slider's value without its change event (after the range 0..150 when setRange), and the label.
    void SetValue(int32_t value, bool setRange);
    void PlayReleaseSound();

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OptionRowRepeat>& f);
};

}  // namespace orvane
