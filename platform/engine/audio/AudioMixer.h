#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"

namespace engine {

// A request made of a mixer, with the time it was made.
struct AudioMixerCall {
  double time = 0;
  double unscaledTime = 0;
  int64_t frame = 0;
  std::string operation;  // SetFloat, ClearFloat
  std::string name;
  float value = 0;
  bool result = false;
};

// A mixer asset: groups under a master group and exposed float parameters. Only exposed names can be
// set or read; every set is recorded.
class AudioMixer : public Object {
 public:
  // Set-up (from content or tests): exposes a parameter with its default value.
  void ExposeParameter(const std::string& name, float defaultValue = 0.0f);
  // Adds a group below parent (the master group when parent is null).
  Ref<AudioMixerGroup> AddGroup(const std::string& name, const Ref<AudioMixerGroup>& parent = {});
  Ref<AudioMixerGroup> masterGroup();

  // False for a name the mixer does not expose.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Puts an exposed parameter back to its default.
  bool ClearFloat(std::string_view name);

  // Groups whose path, from the master group or from any group below it, starts with subPath.
  std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);

  std::vector<std::string> exposedParameterNames() const;
  const std::vector<Ref<AudioMixerGroup>>& groups() { masterGroup(); return groups_; }
  const std::vector<AudioMixerCall>& Recorded() const { return calls_; }
  void ClearRecorded() { calls_.clear(); }

 private:
  struct Parameter {
    float value = 0;
    float defaultValue = 0;
  };
  void Record(std::string operation, std::string_view name, float value, bool result);
  tsl::ordered_map<std::string, Parameter> parameters_;
  std::vector<Ref<AudioMixerGroup>> groups_;
  std::vector<AudioMixerCall> calls_;
};

}  // namespace engine
