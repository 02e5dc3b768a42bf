/*
 * Turns JSON content into animator controllers, override controllers and single clips, and throws
 * std::runtime_error on the first thing it can't accept. Load picks the path: content with an
 * "override" key goes to Override, which may call Load again for an inline base, and other content
 * goes to Controller. Both build their clips through Clip, as LoadClipFile does for a clip on its
 * own. A Context travels through the builders with the asset's name, for messages, and the
 * caller's resolver callbacks. Within a controller the clips and parameters are read before the
 * layers, because states are checked against both.
 */
#include "engine/animation/AnimatorControllerLoader.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/content/JsonFile.h"
#include "engine/content/JsonText.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Serialization.h"

namespace engine {

namespace {

using nlohmann::json;

// Holds options by reference, so a Context must not outlive the Options it was made from; here
// each one lives only for the load call that creates it.
struct Context {
  std::string controller;
  const AnimatorControllerLoader::Options& options;
  const char* kind = "animator controller";
  // Being noreturn matters to the callers: they use what they have just checked without a return
  // after Fail, and switch cases that end in Fail don't run on into the next case.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(std::string(kind) + " '" + controller + "': " + what);
  }
};

// An explicit null counts as absent, so "speed": null gives the same default as leaving the key
// out, and a required key set to null is reported as missing.
const json* Member(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// Required means present, not filled: an empty string passes, so callers that need text check for
// it themselves. A value of the wrong type fails even when the key is optional.
std::string String(const Context& cx, const json& obj, const char* key, const std::string& where, bool required,
                   const std::string& fallback = {}) {
  const json* v = Member(obj, key);
  if (!v) {
    if (required) cx.Fail(where + ": \"" + key + "\" is missing");
    return fallback;
  }
  if (!v->is_string()) cx.Fail(where + ": \"" + key + "\" must be a string");
  return v->get<std::string>();
}

// The fallback covers only an absent or null key; a value that is present but unusable stops the
// load instead of quietly becoming the default.
float Number(const Context& cx, const json& obj, const char* key, const std::string& where, float fallback) {
  const json* v = Member(obj, key);
  if (!v) return fallback;
  float out = 0;
  switch (JsonText::ToNumber(*v, out)) {
    case JsonText::NumberFault::None: break;
    case JsonText::NumberFault::WrongType: cx.Fail(where + ": \"" + key + "\" must be a number");
    case JsonText::NumberFault::OutOfRange: cx.Fail(where + ": \"" + key + "\" is out of range");
  }
  return out;
}

bool Bool(const Context& cx, const json& obj, const char* key, const std::string& where, bool fallback) {
  const json* v = Member(obj, key);
  if (!v) return fallback;
  if (!v->is_boolean()) cx.Fail(where + ": \"" + key + "\" must be true or false");
  return v->get<bool>();
}

const json& Array(const Context& cx, const json& obj, const char* key, const std::string& where) {
  static const json empty = json::array();
  const json* v = Member(obj, key);
  if (!v) return empty;
  if (!v->is_array()) cx.Fail(where + ": \"" + key + "\" must be an array");
  return *v;
}

// Each key becomes a time and a vector: [0.5, 0, 0, 2] is (0, 0, 2) halfway through the clip.
// Position and rotation curves share this form.
std::vector<RootMotionKey> Curve(const Context& cx, const json& keys, const std::string& where) {
  if (!keys.is_array()) cx.Fail(where + " must be an array of [time, x, y, z] keys");
  std::vector<RootMotionKey> out;
  for (const auto& k : keys) {
    if (!k.is_array() || k.size() != 4) cx.Fail(where + ": each key is [time, x, y, z]");
    float v[4];
    for (int i = 0; i < 4; ++i) {
      if (JsonText::ToNumber(k[i], v[i]) != JsonText::NumberFault::None)
        cx.Fail(where + ": key values must be numbers within the range of a float");
    }
    if (v[0] < 0 || v[0] > 1) cx.Fail(where + ": key times are normalized (0 to 1)");
    out.push_back({v[0], Vector3(v[1], v[2], v[3])});
  }
  return out;
}

// The fallback name depends on the caller: the state's name for an inline clip, the original's
// name for an override entry, the file's stem for a clip file, and empty for a shared clip so that
// Controller can refuse it. A "name" in the content wins over it.
std::shared_ptr<AnimationClip> Clip(const Context& cx, const json& j, const std::string& fallbackName) {
  if (!j.is_object()) cx.Fail("a clip must be an object");
  auto clip = std::make_shared<AnimationClip>(String(cx, j, "name", "clip", false, fallbackName));
  const std::string where = "clip '" + clip->name() + "'";
  const float length = Number(cx, j, "length", where, 1.0f);
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(length > 0)) cx.Fail(where + ": \"length\" must be above 0");
  clip->set_length(length);
  clip->set_isLooping(Bool(cx, j, "loop", where, false));
  std::vector<AnimationEvent> events;
  for (const auto& e : Array(cx, j, "events", where)) {
    if (!e.is_object()) cx.Fail(where + ": an event must be an object");
    AnimationEvent ev;
    ev.functionName = String(cx, e, "function", where + " event", true);
    if (ev.functionName.empty()) cx.Fail(where + ": an event needs a function name");
    ev.normalizedTime = Number(cx, e, "time", where + " event '" + ev.functionName + "'", 0.0f);
    // Times are fractions of the clip, both ends included: in a clip of length 2, an event at 0.25
    // falls at 0.5 seconds.
    if (ev.normalizedTime < 0 || ev.normalizedTime > 1)
      cx.Fail(where + " event '" + ev.functionName + "': \"time\" is normalized (0 to 1)");
    // Counts the parameter keys given, since each branch overwrites the parameter kind and the
    // last would otherwise win. An event with "float" and "int" reaches 2 and is refused below;
    // with none it keeps the default kind.
    int kinds = 0;
    const std::string ew = where + " event '" + ev.functionName + "'";
    if (Member(e, "string")) {
      ev.parameter = AnimationEventParameter::String;
      ev.stringParameter = String(cx, e, "string", ew, true);
      ++kinds;
    }
    if (Member(e, "float")) {
      ev.parameter = AnimationEventParameter::Float;
      ev.floatParameter = Number(cx, e, "float", ew, 0);
      ++kinds;
    }
    if (const json* i = Member(e, "int")) {
      switch (JsonText::ToNumber(*i, ev.intParameter)) {
        case JsonText::NumberFault::None: break;
        case JsonText::NumberFault::WrongType: cx.Fail(ew + ": \"int\" must be an integer");
        case JsonText::NumberFault::OutOfRange: cx.Fail(ew + ": \"int\" is out of range");
      }
      ev.parameter = AnimationEventParameter::Int;
      ++kinds;
    }
    if (Member(e, "object")) {
      ev.parameter = AnimationEventParameter::Object;
      const std::string address = String(cx, e, "object", ew, true);
      // Without a resolver the event still has the Object kind, but its reference stays at its
      // default.
      if (cx.options.resolveObject) ev.objectReferenceParameter = cx.options.resolveObject(address);
      ++kinds;
    }
    if (kinds > 1) cx.Fail(ew + ": give at most one of \"string\", \"float\", \"int\" and \"object\"");
    events.push_back(std::move(ev));
  }
  clip->set_events(std::move(events));
  if (const json* rm = Member(j, "rootMotion")) {
    if (!rm->is_object()) cx.Fail(where + ": \"rootMotion\" must be an object");
    std::vector<RootMotionKey> pos, rot;
    // Either curve may be left out; it is then passed on empty.
    if (const json* p = Member(*rm, "position")) pos = Curve(cx, *p, where + " root motion position");
    if (const json* r = Member(*rm, "rotation")) rot = Curve(cx, *r, where + " root motion rotation");
    clip->SetRootMotion(std::move(pos), std::move(rot));
  }
  return clip;
}

// Creates the behaviour from its registered type name. The type must have a factory, and the cast
// rejects registered types that aren't state-machine behaviours.
std::shared_ptr<StateMachineBehaviour> Behaviour(const Context& cx, const json& j, const std::string& where) {
  if (!j.is_object()) cx.Fail(where + ": a behaviour must be an object");
  const std::string type = String(cx, j, "type", where + " behaviour", true);
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info || !info->create) cx.Fail(where + ": unknown behaviour type '" + type + "'");
  auto made = std::dynamic_pointer_cast<StateMachineBehaviour>(info->create());
  if (!made) cx.Fail(where + ": '" + type + "' is not a state-machine behaviour");
  if (const json* fields = Member(j, "fields")) {
    if (!fields->is_object()) cx.Fail(where + " behaviour '" + type + "': \"fields\" must be an object");
    // A caller's applyFields replaces the standard reading entirely, and nothing is checked after
    // it, so it has to throw to reject a field. The standard path collects errors, of which the
    // first is reported.
    if (cx.options.applyFields) {
      cx.options.applyFields(*made, *fields);
    } else {
      ReadContext read(cx.controller);
      Serialization::ReadFields(*made, *fields, read);
      if (!read.errors.empty()) cx.Fail(where + " behaviour '" + type + "': " + read.errors.front());
    }
  }
  // Runs after the fields are set, so Awake and OnEnable see the loaded values and not the type's
  // defaults.
  made->Awake();
  made->OnEnable();
  return made;
}

// The order of the sections is fixed: clips, then parameters, then layers. A state looks its clip
// up in the shared map and its speed parameter in the finished parameter list, so reading layers
// earlier would reject valid content.
std::shared_ptr<AnimatorController> Controller(const Context& cx, const json& j) {
  auto c = std::make_shared<AnimatorController>();
  c->set_name(cx.controller);
  std::map<std::string, std::shared_ptr<AnimationClip>> shared;
  for (const auto& cj : Array(cx, j, "clips", "controller")) {
    auto clip = Clip(cx, cj, "");
    if (clip->name().empty()) cx.Fail("a shared clip needs a name");
    if (!shared.emplace(clip->name(), clip).second) cx.Fail("clip '" + clip->name() + "' is given twice");
    c->clips.push_back(clip);
  }
  std::set<std::string> paramNames;
  for (const auto& pj : Array(cx, j, "parameters", "controller")) {
    if (!pj.is_object()) cx.Fail("a parameter must be an object");
    AnimatorControllerParameter p;
    p.name = String(cx, pj, "name", "parameter", true);
    // Names must be unique across all types, so a Float and a Bool can't share one.
    if (!paramNames.insert(p.name).second) cx.Fail("parameter '" + p.name + "' is given twice");
    p.nameHash = Animator::StringToHash(p.name);
    const std::string where = "parameter '" + p.name + "'";
    const std::string type = String(cx, pj, "type", where, true);
    if (type == "Float") {
      p.type = AnimatorControllerParameterType::Float;
      p.defaultFloat = Number(cx, pj, "default", where, 0.0f);
    } else if (type == "Int") {
      p.type = AnimatorControllerParameterType::Int;
      const float v = Number(cx, pj, "default", where, 0.0f);
      // The default is read as a float, so whole values are checked for here: 3.0 becomes 3, while
      // 2.5 differs from its floor of 2 and fails. The size limit keeps the cast below within the
      // range of an int.
      if (v != std::floor(v) || std::fabs(v) > 2.1e9f) cx.Fail(where + ": \"default\" must be an integer");
      p.defaultInt = static_cast<int>(v);
    } else if (type == "Bool") {
      p.type = AnimatorControllerParameterType::Bool;
      p.defaultBool = Bool(cx, pj, "default", where, false);
    } else if (type == "Trigger") {
      p.type = AnimatorControllerParameterType::Trigger;
    } else {
      cx.Fail(where + ": \"type\" must be Float, Int, Bool or Trigger");
    }
    c->parameters.push_back(p);
  }
  const json& layers = Array(cx, j, "layers", "controller");
  if (layers.empty()) cx.Fail("a controller needs at least one layer");
  std::set<std::string> layerNames;
  for (const auto& lj : layers) {
    if (!lj.is_object()) cx.Fail("a layer must be an object");
    AnimatorControllerLayer layer;
    layer.name = String(cx, lj, "name", "layer", true);
    if (!layerNames.insert(layer.name).second) cx.Fail("layer '" + layer.name + "' is given twice");
    const std::string lw = "layer '" + layer.name + "'";
    layer.defaultWeight = Number(cx, lj, "weight", lw, 1.0f);
    // Made anew for each layer, so two layers may both have a state "Idle"; only a repeat within
    // one layer fails.
    std::set<std::string> stateNames;
    for (const auto& sj : Array(cx, lj, "states", lw)) {
      if (!sj.is_object()) cx.Fail(lw + ": a state must be an object");
      AnimatorState s;
      s.name = String(cx, sj, "name", lw + " state", true);
      const std::string sw = lw + " state '" + s.name + "'";
      if (!stateNames.insert(s.name).second) cx.Fail(sw + " is given twice");
      s.nameHash = Animator::StringToHash(s.name);
      // For state "Run" in layer "Base" this hashes "Base.Run", which tells it apart from a "Run"
      // in another layer; nameHash is the same for both.
      s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
      s.tag = String(cx, sj, "tag", sw, false);
      s.tagHash = Animator::StringToHash(s.tag);
      s.speed = Number(cx, sj, "speed", sw, 1.0f);
      s.speedParameter = String(cx, sj, "speedParameter", sw, false);
      if (!s.speedParameter.empty()) {
        bool found = false;
        for (const auto& p : c->parameters)
          found |= p.name == s.speedParameter && p.type == AnimatorControllerParameterType::Float;
        if (!found) cx.Fail(sw + ": speed parameter '" + s.speedParameter + "' is not a float parameter");
      }
      // A string refers to a shared clip, and an object defines a clip for this state alone.
      // Inline clips go into the controller's owning list but not into the shared map, so other
      // states can't refer to them by name. Without "clip" the state has no motion.
      if (const json* clip = Member(sj, "clip")) {
        if (clip->is_string()) {
          auto it = shared.find(clip->get<std::string>());
          if (it == shared.end()) cx.Fail(sw + ": no clip named '" + clip->get<std::string>() + "'");
          s.motion = Ref<AnimationClip>(it->second.get());
        } else {
          auto made = Clip(cx, *clip, s.name);
          c->clips.push_back(made);
          s.motion = Ref<AnimationClip>(made.get());
        }
      }
      for (const auto& bj : Array(cx, sj, "behaviours", sw)) s.behaviours.push_back(Behaviour(cx, bj, sw));
      layer.states.push_back(std::move(s));
    }
    const std::string def = String(cx, lj, "defaultState", lw, false);
    if (!def.empty()) {
      // The -1 marks a name not yet found. Without "defaultState", or with an empty one, the layer
      // keeps index 0, its first state.
      layer.defaultState = -1;
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == def) layer.defaultState = static_cast<int>(i);
      if (layer.defaultState < 0) cx.Fail(lw + ": default state '" + def + "' is not one of its states");
    }
    c->layers.push_back(std::move(layer));
  }
  return c;
}

// Requires the "override" key to be present, which Load has checked: a const JSON object must not
// be indexed with a missing key.
std::shared_ptr<AnimatorOverrideController> Override(const Context& cx, const json& j) {
  auto o = std::make_shared<AnimatorOverrideController>();
  o->set_name(cx.controller);
  const json& base = j["override"];
  if (base.is_string()) {
    if (!cx.options.resolveController) cx.Fail("no way to find the controller '" + base.get<std::string>() + "'");
    auto found = cx.options.resolveController(base.get<std::string>());
    if (!found) cx.Fail("the controller '" + base.get<std::string>() + "' is not known");
    o->set_runtimeAnimatorController(found);
  } else if (base.is_object()) {
    // A base given inline belongs to the override.
    o->ownedBase = AnimatorControllerLoader::Load(base, cx.options);
    o->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(o->ownedBase.get()));
  } else {
    cx.Fail("\"override\" must be a controller address or a controller");
  }
  for (const auto& e : Array(cx, j, "clips", "override")) {
    if (!e.is_object()) cx.Fail("an override entry must be an object");
    const std::string original = String(cx, e, "original", "override entry", true);
    const json* cj = Member(e, "clip");
    if (!cj) cx.Fail("override of '" + original + "': \"clip\" is missing");
    auto clip = Clip(cx, *cj, original);
    // Ownership works as for the base: the list holds the clip and the mapping from the original's
    // name refers to it.
    o->ownedClips.push_back(clip);
    o->Set(original, Ref<AnimationClip>(clip.get()));
  }
  return o;
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLoader::Load(const nlohmann::json& json,
                                                                        const Options& options) {
  if (!json.is_object()) throw std::runtime_error("animator controller: the content must be a JSON object");
  std::string name = "(unnamed)";
  // A missing or non-string name isn't an error; it only makes the messages say "(unnamed)", and
  // the controller gets that name too.
  if (auto it = json.find("name"); it != json.end() && it->is_string()) name = it->get<std::string>();
  const Context cx{name, options};
  if (json.contains("override")) {
    // Overrides may nest their base inline; content cannot make that arbitrarily deep.
    static thread_local int depth = 0;
    // Counts the overrides being loaded on this thread. The eighth nested one sees 7 and passes; a
    // ninth sees 8 and fails. The test comes before the increment, so a refused call leaves the
    // count as it was.
    if (depth >= 8) cx.Fail("overrides nest too deep");
    ++depth;
    // Lowers the count on exceptions as well as on return; otherwise each failed load would use up
    // a level for the rest of the thread's life.
    struct Leave {
      ~Leave() { --depth; }
    } leave;
    return Override(cx, json);
  }
  return Controller(cx, json);
}

// Read and parse failures are raised here; errors from Load name the controller as the content
// gives it, not the file.
std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLoader::LoadFile(const std::filesystem::path& path,
                                                                            const Options& options) {
  std::string text, error;
  if (!JsonFile::ReadBytes(path, text, error)) throw std::runtime_error("animator controller: " + error);
  const std::optional<nlohmann::json> j = JsonText::Parse(text, error);
  if (!j) throw std::runtime_error("animator controller: " + path.string() + " is not valid JSON: " + error);
  return Load(*j, options);
}

std::shared_ptr<AnimationClip> AnimatorControllerLoader::LoadClipFile(const std::filesystem::path& path,
                                                                      const Options& options) {
  std::string text, error;
  if (!JsonFile::ReadBytes(path, text, error)) throw std::runtime_error("animation clip: " + error);
  const std::optional<nlohmann::json> j = JsonText::Parse(text, error);
  if (!j) throw std::runtime_error("animation clip: " + path.string() + " is not valid JSON: " + error);
  // For "walk.json" both the messages and the fallback clip name use "walk". The third value
  // replaces the default kind, so errors speak of an animation clip.
  const Context cx{path.stem().string(), options, "animation clip"};
  return Clip(cx, *j, path.stem().string());
}

}  // namespace engine
