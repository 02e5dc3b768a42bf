/*
 * Builds action assets from JSON text or from code, and answers searches over their maps. ReadJson
 * parses the text, makes maps and actions through AddActionMap and AddAction, then writes bindings
 * and control schemes straight into the lists. The asset owns its maps through owned_, while maps_
 * holds the same pointers in the order added. Searches, enabling and disabling go through maps_ in
 * that order, so the first map with a match wins. Resolved controls depend on the binding mask and
 * device list, so changing either one is followed by InvalidateBindings.
 */
#include "inputsys/InputActionAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"
#include "inputsys/InputControl.h"
#include "inputsys/InputSystem.h"
#include "inputsys/detail/Guid.h"

namespace inputsys {

using nlohmann::json;

namespace {

// Since it never returns, ParseType can end on a call to it without a return value. A typical
// message is "input action asset: map 0: has no name".
[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw std::invalid_argument("input action asset: " + where + ": " + what);
}

// Returns a pointer into obj, valid only as long as obj is, or null when the key is absent or
// holds a JSON null. Any type other than boolean, array or object is checked as a string.
const json* Field(const json& obj, const char* key, json::value_t type, const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  const bool ok = type == json::value_t::boolean ? it->is_boolean()
                  : type == json::value_t::array ? it->is_array()
                  : type == json::value_t::object ? it->is_object()
                                                   : it->is_string();
  if (!ok) Bad(where, std::string("'") + key + "' has the wrong type");
  return &*it;
}

// Absent, null and empty text all come back as an empty string, so callers test required names
// with empty().
std::string Str(const json& obj, const char* key, const std::string& where) {
  const json* f = Field(obj, key, json::value_t::string, where);
  return f ? f->get<std::string>() : std::string{};
}

// A missing flag counts as false, but a text such as "true" in its place throws through Field.
bool Bool(const json& obj, const char* key, const std::string& where) {
  const json* f = Field(obj, key, json::value_t::boolean, where);
  return f && f->get<bool>();
}

// The static empty array outlives the call, so a reference can be returned even when the key is
// absent and callers can loop without a null check.
const json& Arr(const json& obj, const char* key, const std::string& where) {
  static const json empty = json::array();
  const json* f = Field(obj, key, json::value_t::array, where);
  return f ? *f : empty;
}

// A missing type means Value, while an unknown one throws instead of falling back to it.
InputActionType ParseType(const std::string& t, const std::string& where) {
  if (t.empty() || NamesEqual(t, "Value")) return InputActionType::Value;
  if (NamesEqual(t, "Button")) return InputActionType::Button;
  if (NamesEqual(t, "PassThrough")) return InputActionType::PassThrough;
  Bad(where, "unknown action type '" + t + "'");
}

}  // namespace

InputActionAsset::InputActionAsset() = default;

// Destroys the maps while the asset's other members still exist, because each map points back to
// the asset. After this, maps_ holds dangling pointers and must not be read.
InputActionAsset::~InputActionAsset() {
  owned_.clear();
}

engine::Ref<InputActionAsset> InputActionAsset::Create(std::string name) {
  auto ref = engine::Object::New<InputActionAsset>();
  ref->set_name(std::move(name));
  return ref;
}

std::shared_ptr<InputActionAsset> InputActionAsset::ReadJson(std::string_view text) {
  std::string error;
  const std::optional<json> parsed = engine::JsonText::Parse(text, error);
  if (!parsed) Bad("text", "not valid JSON (" + error + ")");
  const json& doc = *parsed;
  if (!doc.is_object()) Bad("text", "the top level is not an object");

  // Built apart first, so that a bad text leaves no half-made asset behind.
  auto asset = std::make_shared<InputActionAsset>();
  asset->set_name(Str(doc, "name", "asset"));
  const json& maps = Arr(doc, "maps", "asset");
  for (size_t m = 0; m < maps.size(); ++m) {
    const json& jm = maps[m];
    const std::string where = "map " + std::to_string(m);
    if (!jm.is_object()) Bad(where, "not an object");
    const std::string mapName = Str(jm, "name", where);
    if (mapName.empty()) Bad(where, "has no name");
    // FindActionMap compares ids too, so a name equal to an earlier map's id is also refused.
    // Testing before AddActionMap makes its own check puts the map's index into the message.
    if (asset->FindActionMap(mapName)) Bad(where, "a second map named '" + mapName + "'");
    InputActionMap* map = asset->AddActionMap(mapName);
    // An id in the text replaces the one made by the map's constructor; without one, the generated
    // id stays.
    if (const std::string id = Str(jm, "id", where); !id.empty()) map->id_ = id;

    const json& actions = Arr(jm, "actions", where);
    for (size_t a = 0; a < actions.size(); ++a) {
      const json& ja = actions[a];
      // Gives a place such as "map 0 ('Player') action 2", with both indices counted from zero.
      const std::string aw = where + " ('" + mapName + "') action " + std::to_string(a);
      if (!ja.is_object()) Bad(aw, "not an object");
      const std::string name = Str(ja, "name", aw);
      if (name.empty()) Bad(aw, "has no name");
      if (map->FindAction(name)) Bad(aw, "a second action named '" + name + "'");
      // The two empty arguments are the binding path and its groups: bindings are read from the
      // map's own list below.
      InputAction* action = map->AddAction(name, ParseType(Str(ja, "type", aw), aw), {}, Str(ja, "interactions", aw),
                                           Str(ja, "processors", aw), {}, Str(ja, "expectedControlType", aw));
      if (const std::string id = Str(ja, "id", aw); !id.empty()) action->id_ = id;
    }

    const json& bindings = Arr(jm, "bindings", where);
    for (size_t b = 0; b < bindings.size(); ++b) {
      const json& jb = bindings[b];
      const std::string bw = where + " ('" + mapName + "') binding " + std::to_string(b);
      if (!jb.is_object()) Bad(bw, "not an object");
      InputBinding binding;
      binding.name = Str(jb, "name", bw);
      binding.id = Str(jb, "id", bw);
      binding.path = Str(jb, "path", bw);
      binding.interactions = Str(jb, "interactions", bw);
      binding.processors = Str(jb, "processors", bw);
      binding.groups = Str(jb, "groups", bw);
      // Kept as written; it is not checked against the map's actions here.
      binding.action = Str(jb, "action", bw);
      binding.isComposite = Bool(jb, "isComposite", bw);
      binding.isPartOfComposite = Bool(jb, "isPartOfComposite", bw);
      if (binding.isComposite && binding.isPartOfComposite) Bad(bw, "both a composite and a part of one");
      // Saved overrides are matched to bindings by id alone, so a binding must not be left without
      // one. An id given in the text is kept, so overrides saved against it find the binding again
      // after a reload.
      if (binding.id.empty()) binding.id = detail::NewGuid();
      map->bindings_.push_back(std::move(binding));
    }
  }

  const json& schemes = Arr(doc, "controlSchemes", "asset");
  for (size_t s = 0; s < schemes.size(); ++s) {
    const json& js = schemes[s];
    const std::string sw = "control scheme " + std::to_string(s);
    if (!js.is_object()) Bad(sw, "not an object");
    InputControlScheme scheme;
    scheme.name = Str(js, "name", sw);
    if (scheme.name.empty()) Bad(sw, "has no name");
    scheme.bindingGroup = Str(js, "bindingGroup", sw);
    // A scheme "Gamepad" without a bindingGroup gets the group "Gamepad".
    if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
    const json& devs = Arr(js, "devices", sw);
    for (size_t d = 0; d < devs.size(); ++d) {
      if (!devs[d].is_object()) Bad(sw + " device " + std::to_string(d), "not an object");
      scheme.deviceRequirements.push_back({Str(devs[d], "devicePath", sw), Bool(devs[d], "isOptional", sw),
                                           Bool(devs[d], "isOR", sw)});
    }
    asset->schemes_.push_back(std::move(scheme));
  }

  // One call is made once everything is built, since the bindings were pushed directly into the
  // maps' lists. A text that throws does not get this far.
  InputSystem::InvalidateBindings();
  return asset;
}

engine::Ref<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  std::shared_ptr<InputActionAsset> asset = ReadJson(text);
  // The Ref has to be made before the move into Keep, which leaves asset null.
  engine::Ref<InputActionAsset> ref(asset.get());
  engine::Object::Keep(std::move(asset));
  return ref;
}

InputActionMap* InputActionAsset::AddActionMap(std::string name) {
  if (name.empty()) throw std::invalid_argument("an action map needs a name");
  if (FindActionMap(name)) throw std::invalid_argument("asset already has a map named '" + name + "'");
  auto m = std::make_unique<InputActionMap>(std::move(name));
  // A non-owning back pointer, through which the map reaches the control schemes and the name used
  // in its ToString.
  m->asset_ = this;
  maps_.push_back(m.get());
  owned_.push_back(std::move(m));
  return maps_.back();
}

// Name and id are both tried on one map before the next, so an earlier map's name wins over a
// later map's id. Ids must match exactly.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (InputActionMap* m : maps_)
    if (NamesEqual(m->name(), nameOrId) || m->id() == nameOrId) return m;
  if (throwIfNotFound) throw std::out_of_range("cannot find action map '" + std::string(nameOrId) + "' in " + name());
  return nullptr;
}

// Splits at the first slash: "Player/Move" looks for "Move" in the map "Player", and "Player/A/B"
// looks for "A/B" there. Text with a slash is not tried as a plain action name, and text without
// one is looked up in each map in turn.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  const size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash)))
      if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
  } else {
    for (InputActionMap* m : maps_)
      if (InputAction* a = m->FindAction(nameOrId)) return a;
  }
  if (throwIfNotFound) throw std::out_of_range("cannot find action '" + std::string(nameOrId) + "' in " + name());
  return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (size_t i = 0; i < schemes_.size(); ++i)
    if (NamesEqual(schemes_[i].name, name)) return static_cast<int>(i);
  return -1;
}

// Returns a copy, so edits to the result do not reach schemes_.
std::optional<InputControlScheme> InputActionAsset::FindControlScheme(std::string_view name) const {
  const int i = FindControlSchemeIndex(name);
  if (i < 0) return std::nullopt;
  return schemes_[i];
}

// One enabled action in one map is enough; an asset without maps gives false.
bool InputActionAsset::enabled() const {
  for (const InputActionMap* m : maps_)
    if (m->enabled()) return true;
  return false;
}

void InputActionAsset::set_bindingMask(std::optional<InputBinding> mask) {
  // Stored before the invalidation, so that resolving again sees the new mask; nullopt removes it.
  bindingMask_ = std::move(mask);
  InputSystem::InvalidateBindings();
}

void InputActionAsset::set_devices(std::optional<std::vector<InputDevice*>> devices) {
  // The device pointers are only held, not owned, so the list has to be replaced before a device
  // in it goes away.
  devices_ = std::move(devices);
  InputSystem::InvalidateBindings();
}

bool InputActionAsset::Contains(const InputAction* action) const {
  for (const InputActionMap* m : maps_)
    if (m->Contains(action)) return true;
  return false;
}

// Actions are listed map by map: with maps of three and two actions, entries 3 and 4 belong to the
// second map.
std::vector<InputAction*> InputActionAsset::GetEnumerator() const {
  std::vector<InputAction*> out;
  for (const InputActionMap* m : maps_) out.insert(out.end(), m->actions().begin(), m->actions().end());
  return out;
}

void InputActionAsset::Enable() {
  for (InputActionMap* m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap* m : maps_) m->Disable();
}

std::vector<InputBinding> InputActionAsset::bindings() const {
  std::vector<InputBinding> out;
  for (const InputActionMap* m : maps_) {
    // The map returns its bindings by value, so the copy is held in b; calling bindings() once for
    // begin and again for end would give iterators into two different vectors.
    auto b = m->bindings();
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

// The index counts within the action handed back, not within the asset's bindings(), so the two
// must be used together. The action argument may be null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
  for (const InputActionMap* m : maps_) {
    const int i = m->FindBinding(mask, action);
    if (i >= 0) return i;
  }
  // Matters for an asset without maps; otherwise the last map's FindBinding has already set it to
  // null.
  if (action) *action = nullptr;
  return -1;
}

// The maps still exist at this point, so each enabled one can turn its actions off and raise its
// ActionMapDisabled change.
void InputActionAsset::OnDestroy() { Disable(); }

}  // namespace inputsys
