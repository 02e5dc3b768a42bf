#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Fades the audio source on its object along a curve, from every enable: volume = curve value times
// the volume the source had at awake.
class AudioVolumeCurve : public engine::MonoBehaviour {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    bool loop = false;
    bool isPlaying = false;
    float startTime = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;
    float initialVolume = 0.0f;

    static void DescribeFields(engine::Fields<AudioVolumeCurve>& f) {
        using C = AudioVolumeCurve;
        f("curve", &C::curve)("duration", &C::duration)("loop", &C::loop);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
