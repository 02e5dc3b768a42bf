#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundEvent.h"

namespace orvane {

// Lets animation events play and stop one sound event on this object; nothing without one.
class AnimationSoundRelay : public engine::MonoBehaviour {
public:
    engine::Ref<sound::SoundEvent> Sound;

    void Play();
    // Stops it, with its fade-out.
    void Stop();

    static void DescribeFields(engine::Fields<AnimationSoundRelay>& f) { f("Sound", &AnimationSoundRelay::Sound); }
};

// Lets animation events play either of two sound events on this object; nothing for a missing one.
class AnimationSoundPair : public engine::MonoBehaviour {
public:
    engine::Ref<sound::SoundEvent> FirstSound;
    engine::Ref<sound::SoundEvent> SecondSound;

    void PlayFirst();
    void PlaySecond();

    static void DescribeFields(engine::Fields<AnimationSoundPair>& f) {
        f("FirstSound", &AnimationSoundPair::FirstSound)("SecondSound", &AnimationSoundPair::SecondSound);
    }
};

}  // namespace orvane
