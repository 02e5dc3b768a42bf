/*
 * Describes one timed burst as plain settings; how often it has fired is counted in the
 * ParticleSystem, so a burst can be copied freely.
 */
#pragma once
#include <cstdint>

namespace engine {

template <class T>
class Fields;

// A burst of the emission module: count particles at a time of the cycle, repeated cycleCount times
// (0: for ever) every repeatInterval seconds.
class ParticleBurst {
 public:
  ParticleBurst() = default;
  // Equal ends mean a fixed count, for which the system draws no random number.
  ParticleBurst(float time, int16_t count) : time_(time), minCount_(count), maxCount_(count) {}
  ParticleBurst(float time, int16_t minCount, int16_t maxCount) : time_(time), minCount_(minCount), maxCount_(maxCount) {}

  float time() const { return time_; }
  void set_time(float v) { time_ = v; }
  int16_t minCount() const { return minCount_; }
  void set_minCount(int16_t v) { minCount_ = v; }
  int16_t maxCount() const { return maxCount_; }
  void set_maxCount(int16_t v) { maxCount_ = v; }
  int32_t cycleCount() const { return cycleCount_; }
  // Negative counts become 0 and so repeat without end.
  void set_cycleCount(int32_t v) { cycleCount_ = v < 0 ? 0 : v; }
  float repeatInterval() const { return repeatInterval_; }
  // The interval stays above zero so that each repeat is due later than the last; the system's
  // loop over endless repeats ends only because the due time grows.
  void set_repeatInterval(float v) { repeatInterval_ = v < 0.0001f ? 0.0001f : v; }
  float probability() const { return probability_; }
  void set_probability(float v) { probability_ = v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

  static void DescribeFields(Fields<ParticleBurst>& f);
  friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;

 private:
  float time_ = 0.0f;
  int16_t minCount_ = 30;
  int16_t maxCount_ = 30;
  int32_t cycleCount_ = 1;
  float repeatInterval_ = 0.01f;
  float probability_ = 1.0f;
};

}  // namespace engine
