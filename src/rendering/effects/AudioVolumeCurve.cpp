/*
 * Update looks up the curve at the time since OnEnable and scales the result by the volume noted
 * in Awake. The volume is set before the end check, so the last frame still applies the curve.
 * Without an audio source only the clock runs.
 */
#include "rendering/effects/AudioVolumeCurve.h"

#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void AudioVolumeCurve::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    // Must be read before the next line overwrites the source's volume, as Update multiplies by
    // it.
    initialVolume = audioSource->volume();
    audioSource->set_volume(curve.Evaluate(0.0f));
}

void AudioVolumeCurve::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
}

void AudioVolumeCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    if (isPlaying && audioSource)
        audioSource->set_volume(curve.Evaluate(effect_timing::CurveTime(elapsed, duration)) * initialVolume);
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AudioVolumeCurve, AudioVolumeCurve)
