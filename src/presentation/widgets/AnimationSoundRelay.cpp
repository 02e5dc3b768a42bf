/*
 * Plays and stops sound events with the component's own transform as the owner, so Stop addresses
 * the same object that Play used. The play methods of both types go through PlayOn, which skips an
 * unset sound.
 */
#include "presentation/widgets/AnimationSoundRelay.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

void PlayOn(const engine::Ref<sound::SoundEvent>& sound, engine::Transform* owner) {
    if (sound) sound->Play(owner);
}

}  // namespace

void AnimationSoundRelay::Play() { PlayOn(Sound, transform().get()); }

void AnimationSoundRelay::Stop() {
    if (Sound) Sound->Stop(transform().get(), true);
}

void AnimationSoundPair::PlayFirst() { PlayOn(FirstSound, transform().get()); }

void AnimationSoundPair::PlaySecond() { PlayOn(SecondSound, transform().get()); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimationSoundRelay, AnimationSoundRelay)
ENGINE_REGISTER_TYPE_NAMED(orvane::AnimationSoundPair, AnimationSoundPair)
