/*
 * Ties a particle system to a release timer: playing starts both, stopping clears both, and each
 * frame's update ticks the timer. CreateTimer has to run before Play, Stop or Update, because
 * TimerRef throws while there is no timer.
 */
#include "character/presentation/effects/TimedParticleEffect.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void TimedParticleEffect::CreateTimer() {
    timer_ = std::make_unique<ReleaseTimer>(engine::Ref<SelfAnnouncer>(this), Duration);
}

void TimedParticleEffect::CacheParticles() {
    // A lookup that found nothing is tried again on the next call.
    if (!particles_) particles_ = GetComponent<engine::ParticleSystem>();
}

void TimedParticleEffect::Play() {
    TimerRef().Restart();
    CacheParticles();
    particles_->Play(true);
}

void TimedParticleEffect::Stop() {
    TimerRef().Clear();
    CacheParticles();
    particles_->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void TimedParticleEffect::Update() { TimerRef().Tick(); }

SelfAnnouncer::ReleaseTimer& TimedParticleEffect::TimerRef() const {
    if (!timer_) throw engine::NullReferenceException("TimedParticleEffect: no release timer");
    return *timer_;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedParticleEffect, TimedParticleEffect)
