#include "engine/audio/AudioMixer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
  parameters_[name] = Parameter{defaultValue, defaultValue};
}

Ref<AudioMixerGroup> AudioMixer::masterGroup() {
  if (groups_.empty()) {
    auto g = Object::New<AudioMixerGroup>();
    g->set_name("Master");
    g->mixer_ = Ref<AudioMixer>(this);
    g->path_ = "Master";
    groups_.push_back(g);
  }
  return groups_.front();
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const Ref<AudioMixerGroup>& parent) {
  Ref<AudioMixerGroup> under = parent ? parent : masterGroup();
  if (under->audioMixer().get() != this) throw std::invalid_argument("AddGroup: the parent group belongs to another mixer");
  auto g = Object::New<AudioMixerGroup>();
  g->set_name(name);
  g->mixer_ = Ref<AudioMixer>(this);
  g->path_ = under->path() + "/" + name;
  groups_.push_back(g);
  return g;
}

void AudioMixer::Record(std::string operation, std::string_view name, float value, bool result) {
  calls_.push_back(AudioMixerCall{Time::timeAsDouble(), Time::unscaledTimeAsDouble(), Time::frameCount(),
                                  std::move(operation), std::string(name), value, result});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = parameters_.find(std::string(name));
  const bool ok = it != parameters_.end();
  if (ok) it.value().value = value;
  Record("SetFloat", name, value, ok);
  return ok;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = parameters_.find(std::string(name));
  if (it == parameters_.end()) return false;
  value = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  auto it = parameters_.find(std::string(name));
  const bool ok = it != parameters_.end();
  if (ok) it.value().value = it->second.defaultValue;
  Record("ClearFloat", name, ok ? it->second.value : 0.0f, ok);
  return ok;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  masterGroup();
  std::vector<Ref<AudioMixerGroup>> out;
  for (const auto& g : groups_) {
    if (!g) continue;
    const std::string& p = g->path();
    // The path from the master group, or from any group below it.
    for (size_t start = 0; start != std::string::npos;) {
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
  for (const auto& [n, p] : parameters_) names.push_back(n);
  return names;
}

}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::AudioMixer, AudioMixer)
ENGINE_REGISTER_TYPE_NAMED(engine::AudioMixerGroup, AudioMixerGroup)
