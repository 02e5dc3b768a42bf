#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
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
    static void RegisterMessages(engine::MessageTable<AnimationSoundRelay>& m) {
        m.Add("Play", &AnimationSoundRelay::Play).Add("Stop", &AnimationSoundRelay::Stop);
    }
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
    static void RegisterMessages(engine::MessageTable<AnimationSoundPair>& m) {
        m.Add("PlayFirst", &AnimationSoundPair::PlayFirst).Add("PlaySecond", &AnimationSoundPair::PlaySecond);
    }
};

}  // namespace orvane
