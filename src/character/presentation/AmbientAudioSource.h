#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Plays one looped clip on an audio source it adds to its own object, and makes sure the scene has an
// enabled audio listener. Two more sources (one looped, one not) are added on request for other code.
class AmbientAudioSource : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> MainSource;
    engine::Ref<engine::AudioClip> Clip;
    bool PlayOnStart = false;
    engine::Ref<engine::AudioSource> SecondSource;
    engine::Ref<engine::AudioSource> ThirdSource;

    // Adds an audio listener (velocity update Auto) to the component's object when no enabled one exists.
    static void EnsureListener(engine::Component& component);

    // EnsureListener on itself, then Play when PlayOnStart is set.
    void Start() override;
    // Loads the clip's data and plays it, looped, on the main source.
    virtual void Play();
    void Stop();
    // Nothing while the field holds a live source; else adds one (the given loop flag, no play on awake)
    // and stores it in the field.
    void EnsureSource(engine::Ref<engine::AudioSource>& source, bool loop);
    // The second source (looped) and the third (not looped), added first when missing.
    engine::Ref<engine::AudioSource> AcquireSecondSource();
    engine::Ref<engine::AudioSource> AcquireThirdSource();

    static void DescribeFields(engine::Fields<AmbientAudioSource>& f) {
        using C = AmbientAudioSource;
        f("MainSource", &C::MainSource)("Clip", &C::Clip)("PlayOnStart", &C::PlayOnStart)(
            "SecondSource", &C::SecondSource)("ThirdSource", &C::ThirdSource);
    }
};

}  // namespace orvane
