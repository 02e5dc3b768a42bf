/*
 * Plays a clip through audio sources that are created on first need and then reused. Start first
 * sees to a listener, then plays if asked to; Play and the two Acquire methods all get their
 * source from EnsureSource.
 */
#include "character/presentation/AmbientAudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void AmbientAudioSource::EnsureListener(engine::Component& component) {
    const auto listeners = engine::Object::FindObjectsOfType<engine::AudioListener>();
    // A disabled listener does not count, so a new one is added beside it.
    if (std::any_of(listeners.begin(), listeners.end(), [](const auto& l) { return l && l->enabled(); })) return;
    component.gameObject()->AddComponent<engine::AudioListener>()->set_velocityUpdateMode(
        engine::AudioVelocityUpdateMode::Auto);
}

void AmbientAudioSource::Start() {
    EnsureListener(*this);
    if (PlayOnStart) Play();
}

void AmbientAudioSource::Play() {
    EnsureSource(MainSource, true);
    // Clip must be set before this call, whereas Stop accepts a missing clip or source.
    Clip->LoadAudioData();
    MainSource->set_clip(Clip);
    MainSource->Play();
}

void AmbientAudioSource::Stop() {
    if (MainSource) MainSource->Stop();
    if (Clip) Clip->UnloadAudioData();
}

void AmbientAudioSource::EnsureSource(engine::Ref<engine::AudioSource>& source, bool loop) {
    // A source that is already assigned keeps its own loop setting; the flag applies only to one
    // created below.
    if (source) return;
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->set_loop(loop);
    source->set_playOnAwake(false);
}

engine::Ref<engine::AudioSource> AmbientAudioSource::AcquireSecondSource() {
    EnsureSource(SecondSource, true);
    return SecondSource;
}

engine::Ref<engine::AudioSource> AmbientAudioSource::AcquireThirdSource() {
    EnsureSource(ThirdSource, false);
    return ThirdSource;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AmbientAudioSource, AmbientAudioSource)
