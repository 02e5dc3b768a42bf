/*
 * Holds the state of one particle as plain values with no checks in the setters. ParticleSystem
 * fills a Particle when it emits, changes position, velocity and remaining lifetime at each step,
 * and copies whole particles in and out for callers.
 */
#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle, as GetParticles reads it and SetParticles writes it. Positions and velocities are
// in the system's simulation space.
class Particle {
 public:
  const Vector3& position() const { return position_; }
  void set_position(const Vector3& v) { position_ = v; }
  const Vector3& velocity() const { return velocity_; }
  void set_velocity(const Vector3& v) { velocity_ = v; }
  float remainingLifetime() const { return remainingLifetime_; }
  void set_remainingLifetime(float v) { remainingLifetime_ = v; }
  float startLifetime() const { return startLifetime_; }
  void set_startLifetime(float v) { startLifetime_ = v; }
  float startSize() const { return startSize_; }
  void set_startSize(float v) { startSize_ = v; }
  Color32 startColor() const { return startColor_; }
  void set_startColor(Color32 c) { startColor_ = c; }
  // The single angle is the z part of rotation3D_, so set_rotation leaves x and y as they were.
  float rotation() const { return rotation3D_.z; }
  void set_rotation(float degrees) { rotation3D_.z = degrees; }
  const Vector3& rotation3D() const { return rotation3D_; }
  void set_rotation3D(const Vector3& v) { rotation3D_ = v; }
  uint32_t randomSeed() const { return randomSeed_; }
  void set_randomSeed(uint32_t v) { randomSeed_ = v; }

 private:
  Vector3 position_ = Vector3(0, 0, 0);
  Vector3 velocity_ = Vector3(0, 0, 0);
  Vector3 rotation3D_ = Vector3(0, 0, 0);
  // A particle left at this default counts as expired, so the system's next moving step removes
  // it.
  float remainingLifetime_ = 0.0f;
  float startLifetime_ = 0.0f;
  float startSize_ = 1.0f;
  Color32 startColor_ = Color32(255, 255, 255, 255);
  uint32_t randomSeed_ = 0;
};

}  // namespace engine
