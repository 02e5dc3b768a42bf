// The serialized fields of particle systems and their value types.
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

namespace engine {

// The strings are the keys used in content, so renaming one changes the format, while a C++ member
// can be renamed freely as long as its key stays.
void GradientColorKey::DescribeFields(Fields<GradientColorKey>& f) {
  f("color", &GradientColorKey::color)("time", &GradientColorKey::time);
}

void GradientAlphaKey::DescribeFields(Fields<GradientAlphaKey>& f) {
  f("alpha", &GradientAlphaKey::alpha)("time", &GradientAlphaKey::time);
}

// Binds the private key vectors themselves; their elements are described by the two key types
// above.
void Gradient::DescribeFields(Fields<Gradient>& f) {
  f("colorKeys", &Gradient::colorKeys_)("alphaKeys", &Gradient::alphaKeys_)("mode", &Gradient::mode_);
}

// All values are bound whatever the mode, so those the current mode does not read are described
// too.
void MinMaxCurve::DescribeFields(Fields<MinMaxCurve>& f) {
  f("mode", &MinMaxCurve::mode_)("constantMin", &MinMaxCurve::constantMin_)("constantMax", &MinMaxCurve::constantMax_)(
      "curveMultiplier", &MinMaxCurve::curveMultiplier_);
}

void MinMaxGradient::DescribeFields(Fields<MinMaxGradient>& f) {
  f("mode", &MinMaxGradient::mode_)("colorMin", &MinMaxGradient::colorMin_)("colorMax", &MinMaxGradient::colorMax_)(
      "gradientMin", &MinMaxGradient::gradientMin_)("gradientMax", &MinMaxGradient::gradientMax_);
}

// These pointers reach the fields directly, not the setters that limit cycleCount, repeatInterval
// and probability.
void ParticleBurst::DescribeFields(Fields<ParticleBurst>& f) {
  f("time", &ParticleBurst::time_)("minCount", &ParticleBurst::minCount_)("maxCount", &ParticleBurst::maxCount_)(
      "cycleCount", &ParticleBurst::cycleCount_)("repeatInterval", &ParticleBurst::repeatInterval_)(
      "probability", &ParticleBurst::probability_);
}

// maxParticles is bound as a raw field as well; Emit and SetParticles each treat a negative value
// as no room for particles.
void ParticleSystem::MainSettings::DescribeFields(Fields<MainSettings>& f) {
  f("duration", &MainSettings::duration)("loop", &MainSettings::loop)("startLifetime", &MainSettings::startLifetime)(
      "startSpeed", &MainSettings::startSpeed)("startSize", &MainSettings::startSize)(
      "startColor", &MainSettings::startColor)("gravityModifier", &MainSettings::gravityModifier)(
      "simulationSpace", &MainSettings::simulationSpace)("simulationSpeed", &MainSettings::simulationSpeed)(
      "useUnscaledTime", &MainSettings::useUnscaledTime)("playOnAwake", &MainSettings::playOnAwake)(
      "maxParticles", &MainSettings::maxParticles)("stopAction", &MainSettings::stopAction);
}

void ParticleSystem::EmissionSettings::DescribeFields(Fields<EmissionSettings>& f) {
  f("enabled", &EmissionSettings::enabled)("rateOverTime", &EmissionSettings::rateOverTime)(
      "rateOverDistance", &EmissionSettings::rateOverDistance)("bursts", &EmissionSettings::bursts);
}

// planes holds references to transforms, and an empty entry is allowed, since the moving step
// skips it.
void ParticleSystem::CollisionSettings::DescribeFields(Fields<CollisionSettings>& f) {
  f("enabled", &CollisionSettings::enabled)("type", &CollisionSettings::type)("planes", &CollisionSettings::planes)(
      "bounce", &CollisionSettings::bounce)("dampen", &CollisionSettings::dampen)(
      "lifetimeLoss", &CollisionSettings::lifetimeLoss)("sendCollisionMessages", &CollisionSettings::sendCollisionMessages);
}

// Uses the same gradient type as startColor, but the result multiplies the start colour instead of
// setting it.
void ParticleSystem::ColorOverLifetimeSettings::DescribeFields(Fields<ColorOverLifetimeSettings>& f) {
  f("enabled", &ColorOverLifetimeSettings::enabled)("color", &ColorOverLifetimeSettings::color);
}

// Only the four groups of settings are bound. The play state, clock, accumulators, seeds and live
// particles are run-time state, so a new field of that kind does not belong here.
void ParticleSystem::DescribeFields(Fields<ParticleSystem>& f) {
  f("main", &ParticleSystem::main_)("emission", &ParticleSystem::emission_)("collision", &ParticleSystem::collision_)(
      "colorOverLifetime", &ParticleSystem::colorOverLifetime_);
}

}  // namespace engine
