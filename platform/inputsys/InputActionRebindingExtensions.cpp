/*
 * Saves binding overrides as JSON text and puts them back on an action or a whole collection.
 * Saving collects one entry per overridden binding through Append. Loading runs Parse over the
 * whole text, optionally removes the overrides in place, then has Apply find each binding by its
 * id. The binding ids must therefore be the same when saving and when loading.
 */
#include "inputsys/InputActionRebindingExtensions.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputControl.h"

namespace inputsys {

using nlohmann::json;

namespace {

// Gives "Player/Move" for an action in a map and "Move" for a stand-alone one.
std::string QualifiedName(const InputAction& a) {
  const InputActionMap* m = a.actionMap();
  return (m ? m->name() + "/" : std::string{}) + a.name();
}

void Append(const InputAction& a, json& out) {
  for (const InputBinding& b : a.bindings()) {
    if (!b.hasOverrides()) continue;
    json e = {{"action", QualifiedName(a)}, {"id", b.id}};
    // Only the fields that are overridden get a key, so that loading can tell an absent override
    // from an empty text.
    if (b.overridePath) e["path"] = *b.overridePath;
    if (b.overrideInteractions) e["interactions"] = *b.overrideInteractions;
    if (b.overrideProcessors) e["processors"] = *b.overrideProcessors;
    out.push_back(std::move(e));
  }
}

// The action text is read but not used for matching; Apply goes by id.
struct Entry {
  std::string action, id;
  std::optional<std::string> path, interactions, processors;
};

std::vector<Entry> Parse(std::string_view text) {
  std::string error;
  const std::optional<json> parsed = engine::JsonText::Parse(text, error);
  if (!parsed) throw std::invalid_argument("binding overrides: not valid JSON (" + error + ")");
  const json& doc = *parsed;
  if (!doc.is_object()) throw std::invalid_argument("binding overrides: the top level is not an object");
  std::vector<Entry> out;
  const auto it = doc.find("bindings");
  // A text without "bindings" is a valid empty list, so loading {} with removeExisting only clears
  // the overrides.
  if (it == doc.end() || it->is_null()) return out;
  if (!it->is_array()) throw std::invalid_argument("binding overrides: 'bindings' is not a list");
  for (size_t i = 0; i < it->size(); ++i) {
    const json& e = (*it)[i];
    const std::string where = "binding overrides: entry " + std::to_string(i);
    if (!e.is_object()) throw std::invalid_argument(where + " is not an object");
    Entry x;
    // Absent and null both give nullopt, while a value of another type throws with the entry's
    // index.
    auto str = [&](const char* key) -> std::optional<std::string> {
      const auto f = e.find(key);
      if (f == e.end() || f->is_null()) return std::nullopt;
      if (!f->is_string()) throw std::invalid_argument(where + ": '" + key + "' is not a text");
      return f->get<std::string>();
    };
    x.action = str("action").value_or("");
    x.id = str("id").value_or("");
    // Unlike the two fields below, an empty path is not reset and stays a present override.
    x.path = str("path");
    x.interactions = str("interactions");
    x.processors = str("processors");
    // Empty interactions or processors mean none overridden (as the engine writes them).
    if (x.interactions && x.interactions->empty()) x.interactions.reset();
    if (x.processors && x.processors->empty()) x.processors.reset();
    out.push_back(std::move(x));
  }
  return out;
}

// Each entry goes to the first binding with its id, and the search then stops. Entries with no id
// or an unknown one are passed over without an error, so overrides for bindings that no longer
// exist do no harm to the rest.
void Apply(const std::vector<InputAction*>& actions, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    InputBinding o;
    o.overridePath = e.path;
    o.overrideInteractions = e.interactions;
    o.overrideProcessors = e.processors;
    bool done = false;
    for (InputAction* a : actions) {
      const std::vector<InputBinding> bs = a->bindings();
      for (int i = 0; i < static_cast<int>(bs.size()) && !done; ++i)
        if (!e.id.empty() && bs[i].id == e.id) {
          a->ApplyBindingOverride(i, o);
          done = true;
        }
      if (done) break;
    }
  }
}

}  // namespace

// Without any overrides the result is {"bindings":[]}.
std::string SaveBindingOverridesAsJson(const IInputActionCollection2& actions) {
  json list = json::array();
  for (const InputAction* a : actions.GetEnumerator()) Append(*a, list);
  return json{{"bindings", list}}.dump();
}

std::string SaveBindingOverridesAsJson(const InputAction& action) {
  json list = json::array();
  Append(action, list);
  return json{{"bindings", list}}.dump();
}

void LoadBindingOverridesFromJson(IInputActionCollection2& actions, std::string_view text, bool removeExisting) {
  // Parsed in full before anything is removed, so a bad text throws with the existing overrides
  // still in place.
  const std::vector<Entry> entries = Parse(text);
  if (removeExisting) RemoveAllBindingOverrides(actions);
  Apply(actions.GetEnumerator(), entries);
}

void LoadBindingOverridesFromJson(InputAction& action, std::string_view text, bool removeExisting) {
  const std::vector<Entry> entries = Parse(text);
  if (removeExisting) action.RemoveAllBindingOverrides();
  // Only this action's bindings are searched, so entries saved for other actions are ignored.
  Apply({&action}, entries);
}

void RemoveAllBindingOverrides(IInputActionCollection2& actions) {
  for (InputAction* a : actions.GetEnumerator()) a->RemoveAllBindingOverrides();
}

}  // namespace inputsys
