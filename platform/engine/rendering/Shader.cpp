/*
 * Keeps one process-wide record of shaders by name, property ids, global values and keywords.
 * Property names are turned into integer ids, which shaders and the global values then use as
 * keys. Finding or registering a shader first adds the standard ones, once.
 */
#include "engine/rendering/Shader.h"
#include "engine/rendering/ShaderReset.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
struct ShaderState {
  std::unordered_map<std::string, int32_t> ids;
  std::vector<std::string> names;  // index = id - kFirstId
  std::unordered_map<std::string, Ref<Shader>> shaders;
  std::unordered_set<std::string> keywords;
  PropertyBag globals;
  bool defaultsAdded = false;
  // The registry as the libraries left it when they loaded, taken at the first test reset.
  std::optional<std::unordered_map<std::string, Ref<Shader>>> loaded;
};
constexpr int32_t kFirstId = 1024;
ShaderState& ShaderRecord() {
  static ShaderState s;
  return s;
}
void AddDefaults() {
  ShaderState& s = ShaderRecord();
  if (s.defaultsAdded) return;
  // Must be set before the first Register() call, which calls back into this function and would
  // otherwise recurse without end.
  s.defaultsAdded = true;
  Shader::Register("Universal Render Pipeline/Lit", {"_BaseColor", "_BaseMap", "_Color", "_MainTex", "_Cutoff"});
  Shader::Register("Universal Render Pipeline/Unlit", {"_BaseColor", "_BaseMap", "_Color", "_MainTex"});
  Shader::Register("Universal Render Pipeline/Particles/Unlit", {"_BaseColor", "_BaseMap", "_Color", "_MainTex"}, 3000);
  Shader::Register("Sprites/Default", {"_Color", "_MainTex"}, 3000);
  Shader::Register("UI/Default", {"_Color", "_MainTex", "_Stencil"}, 3000);
  Shader::Register("Hidden/Universal Render Pipeline/Blit", {"_BlitTexture", "_BlitScaleBias"});
}
}  // namespace

Shader::Shader(std::string name, std::vector<std::string> properties, int32_t renderQueue, int32_t passCount)
    : renderQueue_(renderQueue), passCount_(passCount) {
  set_name(std::move(name));
  for (const std::string& p : properties) properties_.push_back(PropertyToID(p));
}

bool Shader::HasDeclaredProperty(int32_t nameID) const {
  return std::find(properties_.begin(), properties_.end(), nameID) != properties_.end();
}

Shader* Shader::Find(std::string_view name) {
  AddDefaults();
  auto& shaders = ShaderRecord().shaders;
  auto it = shaders.find(std::string(name));
  return it == shaders.end() ? nullptr : it->second.get();
}

Shader* Shader::Register(std::string name, std::vector<std::string> properties, int32_t renderQueue,
                         int32_t passCount) {
  // Adding the standard shaders first lets a caller replace one of them; added later, they would
  // overwrite the caller's shader.
  AddDefaults();
  Ref<Shader> shader = Object::New<Shader>(name, std::move(properties), renderQueue, passCount);
  shader->set_hideFlags(HideFlags::DontUnloadUnusedAsset);
  ShaderRecord().shaders[name] = shader;
  return shader.get();
}

int32_t Shader::PropertyToID(std::string_view name) {
  ShaderState& s = ShaderRecord();
  auto [it, added] = s.ids.try_emplace(std::string(name), 0);
  if (added) {
    // The id is taken before the name is appended, so it matches the name's index: the first name
    // gets 1024 + 0, the second 1024 + 1.
    it->second = kFirstId + static_cast<int32_t>(s.names.size());
    s.names.emplace_back(name);
  }
  return it->second;
}

std::string Shader::IdToName(int32_t id) {
  const ShaderState& s = ShaderRecord();
  // Widened to 64 bits so that subtracting from a very low id can't overflow.
  const int64_t index = static_cast<int64_t>(id) - kFirstId;
  if (index < 0 || index >= static_cast<int64_t>(s.names.size())) return {};
  return s.names[static_cast<size_t>(index)];
}

void Shader::EnableKeyword(std::string_view keyword) { ShaderRecord().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) { ShaderRecord().keywords.erase(std::string(keyword)); }
bool Shader::IsKeywordEnabled(std::string_view keyword) { return ShaderRecord().keywords.count(std::string(keyword)) != 0; }

PropertyBag& Shader::Globals() { return ShaderRecord().globals; }

void ShaderReset::ResetForTests() {
  ShaderState& s = ShaderRecord();
  AddDefaults();
  // The first reset fixes the baseline: shaders registered before it survive every reset, later
  // ones are dropped. Ids and names are left alone, so ids that callers have cached stay valid.
  if (!s.loaded) s.loaded = s.shaders;
  s.shaders = *s.loaded;
  s.keywords.clear();
  s.globals = PropertyBag();
}

}  // namespace engine
