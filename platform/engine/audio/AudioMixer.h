#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Fields;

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
// set or read; every set is recorded. In content: {"exposedParameters": {"MusicVolume": 0},
// "groups": ["Music", "Music/BGM"]} (group paths below the master group, parents first).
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
  const std::vector<Ref<AudioMixerGroup>>& groups() {
    EnsureGroups();
    return groups_;
  }
  const std::vector<AudioMixerCall>& Recorded() const { return calls_; }
  void ClearRecorded() { calls_.clear(); }

  static void DescribeFields(Fields<AudioMixer>& f);

 private:
  void Record(std::string operation, std::string_view name, float value, bool result);
  // Builds the group objects of groupPaths_ not built yet.
  void EnsureGroups();
  Ref<AudioMixerGroup> MakeGroup(const std::string& name, const std::string& path);

  tsl::ordered_map<std::string, float> exposedParameters_;  // name -> default value
  std::vector<std::string> groupPaths_;                     // below the master group
  tsl::ordered_map<std::string, float> values_;             // values set since the defaults
  std::vector<Ref<AudioMixerGroup>> groups_;                // master first, then groupPaths_ in order
  std::vector<AudioMixerCall> calls_;
};

}  // namespace engine
