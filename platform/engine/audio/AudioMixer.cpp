/*
 * Keeps a mixer's groups and exposed parameters, and records the requests made to change parameter
 * values. Groups start as path strings: EnsureGroups builds objects for the paths that have none
 * yet, and the methods that hand out groups run it first, so paths read from content turn into
 * groups on first use. Parameters live in two maps, defaults and overrides; a read prefers the
 * override, and clearing it uncovers the default again.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace engine {

void AudioMixer::DescribeFields(Fields<AudioMixer>& f) {
  f("exposedParameters", &AudioMixer::exposedParameters_)("groups", &AudioMixer::groupPaths_);
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
  // Exposing a name again replaces its default and drops any override, so the next GetFloat
  // returns the new default.
  exposedParameters_[name] = defaultValue;
  values_.erase(name);
}

Ref<AudioMixerGroup> AudioMixer::MakeGroup(const std::string& name, const std::string& path) {
  auto g = Object::New<AudioMixerGroup>();
  g->set_name(name);
  g->mixer_ = Ref<AudioMixer>(this);
  g->path_ = path;
  groups_.push_back(g);
  return g;
}

void AudioMixer::EnsureGroups() {
  if (groups_.empty()) MakeGroup("Master", "Master");
  // groups_ holds the master plus one object for each path, so groupPaths_[i] belongs to groups_[i
  // + 1] and the loop resumes where it last stopped. "Music/BGM" gives the name "BGM" and the path
  // "Master/Music/BGM".
  while (groups_.size() < groupPaths_.size() + 1) {
    const std::string& rel = groupPaths_[groups_.size() - 1];
    const size_t slash = rel.rfind('/');
    MakeGroup(slash == std::string::npos ? rel : rel.substr(slash + 1), "Master/" + rel);
  }
}

Ref<AudioMixerGroup> AudioMixer::masterGroup() {
  EnsureGroups();
  return groups_.front();
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const Ref<AudioMixerGroup>& parent) {
  Ref<AudioMixerGroup> under = parent ? parent : masterGroup();
  if (under->audioMixer().get() != this) throw std::invalid_argument("AddGroup: the parent group belongs to another mixer");
  if (name.empty() || name.find('/') != std::string::npos)
    throw std::invalid_argument("AddGroup: a group name is not empty and holds no '/'");
  // Older paths need their objects before a new path is appended, or the new group would land at
  // the wrong index in groups_.
  EnsureGroups();
  const std::string& parentPath = under->path();
  // Stored paths leave out the master: 7 is the length of "Master/", so "BGM" added under
  // "Master/Music" is stored as "Music/BGM".
  groupPaths_.push_back(parentPath == "Master" ? name : parentPath.substr(7) + "/" + name);
  return MakeGroup(name, parentPath + "/" + name);
}

void AudioMixer::Record(std::string operation, std::string_view name, float value, bool result) {
  calls_.push_back(AudioMixerCall{Time::timeAsDouble(), Time::unscaledTimeAsDouble(), Time::frameCount(),
                                  std::move(operation), std::string(name), value, result});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const std::string key(name);
  const bool ok = exposedParameters_.contains(key);
  if (ok) values_[key] = value;
  Record("SetFloat", name, value, ok);
  return ok;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const std::string key(name);
  auto d = exposedParameters_.find(key);
  // An unknown name leaves the caller's value untouched, and reads are not recorded.
  if (d == exposedParameters_.end()) return false;
  auto v = values_.find(key);
  value = v != values_.end() ? v->second : d->second;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const std::string key(name);
  auto d = exposedParameters_.find(key);
  const bool ok = d != exposedParameters_.end();
  if (ok) values_.erase(key);
  Record("ClearFloat", name, ok ? d->second : 0.0f, ok);
  return ok;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  EnsureGroups();
  std::vector<Ref<AudioMixerGroup>> out;
  for (const auto& g : groups_) {
    if (!g) continue;
    const std::string& p = g->path();
    // The path from the master group, or from any group below it.
    for (size_t start = 0; start != std::string::npos;) {
      // For "Master/Music/BGM" the tries start at 0, 7 and 13, so "Music" matches at 7. The break
      // keeps a group from being listed twice.
      if (std::string_view(p).substr(start).starts_with(subPath)) {
        out.push_back(g);
        break;
      }
      start = p.find('/', start);
      if (start != std::string::npos) ++start;
    }
  }
  return out;
}

std::vector<std::string> AudioMixer::exposedParameterNames() const {
  std::vector<std::string> names;
  for (const auto& [n, p] : exposedParameters_) names.push_back(n);
  return names;
}

}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::AudioMixer, AudioMixer)
ENGINE_REGISTER_TYPE_NAMED(engine::AudioMixerGroup, AudioMixerGroup)
