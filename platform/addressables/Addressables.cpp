/*
 * Serves assets, prefab instances and scenes by address, guid or label from a JSON catalog,
 * through reference-counted operations. A start function gives an operation its step and Track
 * queues it; a hook in PreUpdate runs the step each frame until its latency is over and its work
 * is done, and Force runs it at once. The work chooses an entry and takes a reference with
 * Acquire, which the operation's onRelease returns through Unref. All state sits in one Runtime
 * without locks. Assets are known by their entry's index, so entries may only be appended until a
 * reset.
 */
#include "addressables/Addressables.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "addressables/PlaceholderAsset.h"
#include "addressables/ResourceManager.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/AssetKinds.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialization/SceneFile.h"
#include "engine/serialization/Serialization.h"

namespace addressables {

namespace fs = std::filesystem;
using engine::Object;
using detail::OperationBase;

namespace {

// How entries of one type name are loaded. The produced type and the accepted ones decide which
// requests match before anything is loaded; a scene kind has no loader, so Acquire refuses it.
struct Kind {
  std::type_index produced = typeid(Object);
  std::vector<std::type_index> accepts;
  Addressables::KindLoader load;
  bool scene = false;
};

struct Entry {
  std::string address;
  std::string type;
  std::string file;  // relative to the content folder
  fs::path path;     // resolved inside the content folder
  std::string guid;
  std::vector<std::string> labels;
  std::string sceneName;
  // -1 means that the entry sets no latency of its own, which leaves 0 free to mean ready without
  // delay.
  int latency = -1;
};

// Keeps copies of the entry's texts, since the entry list may move in memory when another catalog
// is added. The index leads back to the exact entry, but only for as long as that catalog stays in
// place.
class Location final : public IResourceLocation {
 public:
  Location(size_t index, const Entry& e, std::type_index type)
      : index_(index), key_(e.address), id_(e.file), provider_(e.type), type_(type) {}
  const std::string& PrimaryKey() const override { return key_; }
  const std::string& InternalId() const override { return id_; }
  const std::string& ProviderId() const override { return provider_; }
  std::type_index ResourceType() const override { return type_; }
  size_t index() const { return index_; }

 private:
  size_t index_;
  std::string key_, id_, provider_;
  std::type_index type_;
};

// One slot per entry, shared by the operations that loaded it; refs counts the references they
// hold, and Unref removes the slot when the last one goes.
struct Loaded {
  std::shared_ptr<Object> asset;
  int refs = 0;
};

struct Runtime {
  std::vector<Entry> entries;
  std::unordered_map<std::string, Kind> kinds;
  std::unordered_map<size_t, Loaded> loaded;
  std::unordered_set<size_t> loading;
  std::vector<std::shared_ptr<OperationBase>> active;
  // One pair per finished load, in the order of completion, so an asset loaded twice appears
  // twice. The weak pointers let an operation die as usual; expired pairs are swept each frame.
  std::vector<std::pair<const Object*, std::weak_ptr<OperationBase>>> results;
  std::unordered_map<const engine::detail::Liveness*, std::weak_ptr<OperationBase>> instances;
  // Destroyed assets wait here until the end of the frame, so a raw pointer taken earlier in the
  // frame still points to an object that can be asked whether it is alive.
  std::vector<std::shared_ptr<Object>> graveyard;
  std::vector<std::shared_ptr<Object>> retired;  // loaded before a test reset, kept for whoever holds them
  std::unordered_set<std::string> failing;
  std::unordered_map<std::string, int> latencyOverride;
  int catalogLatency = 0;
  std::optional<int> defaultLatency;
  bool catalogRead = false;
  std::string catalogError;
  AsyncOperationHandle<> init;
};

Runtime& rt();

// Digits of either case pass here, but guids are later compared as plain text, so a key must use
// the same case as the catalog.
bool IsGuid(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Wraps the raw bytes of a file whose kind has no real loader here. The form of fs::relative that
// takes an error code gives an empty path on failure instead of throwing.
std::shared_ptr<Object> LoadPlaceholder(const std::string& kind, const fs::path& file) {
  std::string bytes, error;
  if (!engine::JsonFile::ReadBytes(file, bytes, error)) throw OperationException(error);
  std::error_code ec;
  auto p = std::make_shared<PlaceholderAsset>(kind, fs::relative(file, engine::ContentPath::Root(), ec).string(),
                                              std::move(bytes));
  p->set_name(file.stem().string());
  return p;
}

// Warnings and problems are logged even when there is an asset; only a missing asset fails the
// load. Callers therefore get a usable object or an exception, not null.
std::shared_ptr<Object> FromAssetFile(engine::AssetFiles::Loaded r) {
  for (const auto& w : r.warnings) engine::Debug::LogWarning(w);
  for (const auto& e : r.problems) engine::Debug::LogError(e);
  if (!r.asset) throw OperationException(r.error);
  return std::move(r.asset);
}

// Takes the Runtime as an argument because it runs while rt() is still creating it; a call to rt()
// from here would enter that initialisation again.
void AddDefaultKinds(Runtime& r) {
  r.kinds["GameObject"] = Kind{typeid(engine::GameObject), {},
                               [](const fs::path& f) { return FromAssetFile(engine::AssetFiles::Prefab(f)); }};
  const Addressables::KindLoader text = [](const fs::path& f) { return FromAssetFile(engine::AssetFiles::Text(f)); };
  r.kinds["TextAsset"] = Kind{typeid(engine::TextAsset), {}, text};
  r.kinds["Bytes"] = Kind{typeid(engine::TextAsset), {}, text};
  r.kinds["Scene"] = Kind{typeid(SceneInstance), {}, {}, true};
  for (const char* k : {"Sprite", "Texture", "Texture2D", "RenderTexture", "Material", "Mesh", "Shader", "Font",
                        "AudioClip", "VideoClip", "AnimationClip", "RuntimeAnimatorController"}) {
    const std::string kind = k;
    r.kinds[kind] = Kind{typeid(PlaceholderAsset), {}, [kind](const fs::path& f) { return LoadPlaceholder(kind, f); }};
  }
}

// The kind of an entry: a registered kind, or a data asset type of the type registry.
std::optional<Kind> KindOf(const std::string& type) {
  auto& r = rt();
  // Registered kinds come first, so a kind registered under the name of a data asset type hides
  // that type.
  if (auto it = r.kinds.find(type); it != r.kinds.end()) return it->second;
  const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
  // A type that is known but cannot be created counts as unknown, and ReadCatalog then refuses
  // entries of that type.
  if (!info || !info->create) return std::nullopt;
  return Kind{info->type,
              {typeid(engine::ScriptableObject)},
              [type](const fs::path& f) { return FromAssetFile(engine::AssetFiles::DataAsset(f, type)); }};
}

// A request for plain Object fits any kind. Otherwise the type must be the produced one or a
// listed one: a data asset, for instance, answers to its own type and to ScriptableObject, but not
// to a base class in between.
bool Accepts(const Kind& k, std::type_index t) {
  return t == typeid(Object) || t == k.produced || std::find(k.accepts.begin(), k.accepts.end(), t) != k.accepts.end();
}

std::string Describe(const std::vector<std::string>& keys) {
  std::string s;
  for (const auto& k : keys) s += (s.empty() ? "" : ", ") + k;
  return s;
}

// Reads catalog entries; a bad entry is reported and left out, the others load.
void ReadCatalog(const std::string& rel, std::vector<std::string>& errors) {
  auto& r = rt();
  auto path = engine::ContentPath::InContent(rel);
  if (!path) {
    errors.push_back(rel + ": not a file inside the content folder");
    return;
  }
  const engine::JsonFile::Result json = engine::JsonFile::Read(*path);
  if (!json) {
    errors.push_back(json.error);
    return;
  }
  const std::string name = path->string();
  const engine::Json& doc = *json.value;
  if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
    errors.push_back(name + ": a catalog is an object with an \"entries\" list");
    return;
  }
  // A wrong latency is reported, but the entries below are still read. A later catalog that sets a
  // value replaces this one for all entries without their own.
  if (auto it = doc.find("latencyFrames"); it != doc.end()) {
    if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 1000000)
      r.catalogLatency = static_cast<int>(it->get<int64_t>());
    else
      errors.push_back(name + ": latencyFrames: expected a count of frames");
  }
  // Starts with the guids of catalogs read earlier, so a guid stays unique across all of them.
  // Addresses are not checked: several entries may share one, and the earlier entry comes first.
  std::unordered_set<std::string> guids;
  for (const auto& e : r.entries)
    if (!e.guid.empty()) guids.insert(e.guid);
  const auto& list = doc["entries"];
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::Json& j = list[i];
    const std::string where = name + ": entries[" + std::to_string(i) + "]";
    auto fail = [&](const std::string& m) { errors.push_back(where + ": " + m); };
    if (!j.is_object()) {
      fail("expected an object");
      continue;
    }
    // Gives false only after it has reported the reason, so the caller can simply move on. An
    // optional field that is absent counts as success and leaves the output as it was.
    auto text = [&](const char* key, std::string& out, bool required) {
      auto it = j.find(key);
      if (it == j.end()) return !required || (fail(std::string("missing \"") + key + "\""), false);
      if (!it->is_string() || it->get<std::string>().empty())
        return fail(std::string(key) + ": expected a non-empty string"), false;
      out = it->get<std::string>();
      return true;
    };
    Entry e;
    if (!text("address", e.address, true) || !text("type", e.type, true) || !text("file", e.file, true) ||
        !text("guid", e.guid, false) || !text("sceneName", e.sceneName, false))
      continue;
    const std::optional<Kind> kind = KindOf(e.type);
    if (!kind) {
      fail("type: unknown asset type '" + e.type + "'");
      continue;
    }
    auto p = engine::ContentPath::InContent(e.file);
    if (!p) {
      fail("file: '" + e.file + "' is not inside the content folder");
      continue;
    }
    e.path = *p;
    if (!e.guid.empty()) {
      if (!IsGuid(e.guid)) {
        fail("guid: expected 32 hexadecimal digits");
        continue;
      }
      if (!guids.insert(e.guid).second) {
        fail("guid: " + e.guid + " is used twice");
        continue;
      }
    }
    if (auto it = j.find("labels"); it != j.end()) {
      // The whole list is checked before a label is taken over.
      bool ok = it->is_array();
      if (ok)
        for (const auto& l : *it) ok = ok && l.is_string() && !l.get<std::string>().empty();
      if (!ok) {
        fail("labels: expected a list of non-empty strings");
        continue;
      }
      for (const auto& l : *it) e.labels.push_back(l.get<std::string>());
    }
    if (auto it = j.find("latencyFrames"); it != j.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() >= 1000000) {
        fail("latencyFrames: expected a count of frames");
        continue;
      }
      e.latency = static_cast<int>(it->get<int64_t>());
    }
    // Scenes are loaded by scene name, so an entry that gives none goes by its address; the scene
    // locator and LoadSceneAsync rely on the name being set.
    if (kind->scene && e.sceneName.empty()) e.sceneName = e.address;
    // The entry is added last, after all its checks, so the list never holds a half-read one.
    r.entries.push_back(std::move(e));
  }
}

void EnsureCatalog() {
  auto& r = rt();
  if (r.catalogRead) return;
  // Set before reading, so a catalog that fails is not read again on each lookup. Its first error
  // is kept for InitializeAsync to report.
  r.catalogRead = true;
  std::vector<std::string> errors;
  ReadCatalog(Addressables::kCatalogFile, errors);
  for (const auto& e : errors) engine::Debug::LogError(e);
  if (!errors.empty()) r.catalogError = errors.front();
}

// One key can mean an address, a guid or a label, so it may give several entries. They come in
// catalog order, which is what makes the first match stable.
std::vector<size_t> EntriesFor(const std::string& key) {
  EnsureCatalog();
  std::vector<size_t> out;
  const auto& es = rt().entries;
  for (size_t i = 0; i < es.size(); ++i) {
    const Entry& e = es[i];
    if (e.address == key || (!e.guid.empty() && e.guid == key) ||
        std::find(e.labels.begin(), e.labels.end(), key) != e.labels.end())
      out.push_back(i);
  }
  return out;
}

// With two keys that give entries 0, 2, 3 and 2, 3, 5, UseFirst returns 0, 2, 3, Union returns 0,
// 2, 3, 5 and the remaining mode, the intersection, returns 2, 3.
std::vector<size_t> Merge(const std::vector<std::string>& keys, MergeMode mode) {
  std::vector<size_t> out;
  bool first = true;
  for (const auto& k : keys) {
    std::vector<size_t> set = EntriesFor(k);
    if (mode == MergeMode::UseFirst) {
      if (!set.empty()) return set;
      continue;
    }
    if (mode == MergeMode::Union) {
      for (size_t i : set)
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
      continue;
    }
    if (first) out = set;
    else std::erase_if(out, [&](size_t i) { return std::find(set.begin(), set.end(), i) == set.end(); });
    // Tells no key seen yet from an intersection that has become empty. Testing out for emptiness
    // instead would let a later key fill the result again.
    first = false;
  }
  return out;
}

// A failing key may be the entry's address, guid or label, so the entry fails whichever of its
// keys the request used.
bool EntryFails(const Entry& e) {
  const auto& f = rt().failing;
  if (f.empty()) return false;
  if (f.contains(e.address) || (!e.guid.empty() && f.contains(e.guid))) return true;
  for (const auto& l : e.labels)
    if (f.contains(l)) return true;
  return false;
}

// The most specific setting wins: an override for the requested key, one for the entry's address,
// the entry's own value, the default set in code, then the catalog's. An entry with latency 5
// keeps it under a default of 0, but an override of 2 on its address gives 2.
int LatencyOf(const std::string& key, const Entry* e) {
  auto& r = rt();
  if (auto it = r.latencyOverride.find(key); it != r.latencyOverride.end()) return it->second;
  if (e) {
    if (auto it = r.latencyOverride.find(e->address); it != r.latencyOverride.end()) return it->second;
    if (e->latency >= 0) return e->latency;
  }
  return r.defaultLatency.value_or(r.catalogLatency);
}

// When a key matches several entries, the first one decides the latency; a key without entries
// gets the general one.
int LatencyOfKey(const std::string& key) {
  EnsureCatalog();
  const auto idx = EntriesFor(key);
  return LatencyOf(key, idx.empty() ? nullptr : &rt().entries[idx.front()]);
}

// Loads an entry's asset (or takes another reference to it).
Object* Acquire(size_t index) {
  auto& r = rt();
  const Entry& e = r.entries.at(index);
  // Tested before the loaded slot is looked at, so a key made to fail also fails for an asset that
  // is already in memory.
  if (EntryFails(e)) throw OperationException("Loading '" + e.address + "' failed (made to fail by a test)");
  Loaded& l = r.loaded[index];
  // A live asset is shared and gains a reference. One that was destroyed from outside is not
  // handed out again but loaded anew below.
  if (l.asset && l.asset->alive()) {
    ++l.refs;
    return l.asset.get();
  }
  // A loader can come back here through ResolveForContent when its file refers to other assets. If
  // A refers to B and B to A, the second request for A stops at this test instead of recursing
  // without end.
  if (r.loading.contains(index)) throw OperationException("'" + e.address + "' refers to itself while it loads");
  const std::optional<Kind> kind = KindOf(e.type);
  if (!kind || !kind->load) throw OperationException("'" + e.address + "' of type " + e.type + " cannot be loaded as an asset");
  r.loading.insert(index);
  std::shared_ptr<Object> asset;
  try {
    asset = kind->load(e.path);
  } catch (...) {
    // The mark must go on failure too, or later loads of this entry would be refused as references
    // to itself.
    r.loading.erase(index);
    throw;
  }
  r.loading.erase(index);
  if (!asset) throw OperationException("'" + e.address + "' could not be loaded");
  // Looked up again instead of reusing the reference from above: the loader may have loaded and
  // released other entries meanwhile, and a reference to an erased slot would dangle.
  Loaded& slot = r.loaded[index];
  slot.asset = std::move(asset);
  slot.refs = 1;
  return slot.asset.get();
}

void Unref(size_t index) {
  auto& r = rt();
  auto it = r.loaded.find(index);
  // With two references the count drops to 1 and the asset stays; only at 0 does the code below
  // run. An index without a slot is ignored.
  if (it == r.loaded.end() || --it->second.refs > 0) return;
  // The slot is removed before the asset is destroyed, so code that runs during the destruction
  // finds the entry not loaded rather than half gone.
  std::shared_ptr<Object> asset = std::move(it->second.asset);
  r.loaded.erase(it);
  if (!asset) return;
  // A game object has to be taken down by the engine, while other assets are just marked as
  // destroyed. Both stop being alive now and are freed later.
  if (dynamic_cast<engine::GameObject*>(asset.get()))
    Object::DestroyImmediate(asset.get());
  else
    asset->MarkDestroyed();
  r.graveyard.push_back(std::move(asset));  // freed at the end of the frame
}

std::optional<size_t> EntryOfAsset(const Object* o) {
  // Compares by identity, so it finds the loaded asset itself but not an instance made from it.
  for (const auto& [i, l] : rt().loaded)
    if (l.asset.get() == o) return i;
  return std::nullopt;
}

void Hook() {
  engine::Player::AddHook(engine::Player::Phase::PreUpdate, [] {
    auto& r = rt();
    // A step can start further operations, which changes the active list; the copy keeps the loop
    // valid and the operations alive. Those started during this pass are stepped from the next
    // frame on.
    const auto snapshot = r.active;
    for (const auto& op : snapshot) {
      // Tested for each one in turn, as an earlier step of the same pass may have finished or
      // released a later operation.
      if (op->done || op->refCount <= 0 || !op->step) continue;
      engine::Player::Guard([&] { op->step(*op, false); });
    }
    // Released operations leave the list even if unfinished, so their work never runs.
    std::erase_if(r.active, [](const auto& op) { return op->done || op->refCount <= 0; });
    std::erase_if(r.results, [](const auto& p) { return p.second.expired(); });
  });
  engine::Player::AddHook(engine::Player::Phase::FrameEnd, [] { rt().graveyard.clear(); });
}

Runtime& rt() {
  // The Runtime is never deleted, so handles and hooks that outlive other static objects at exit
  // can still reach it.
  static Runtime* r = [] {
    auto* made = new Runtime();
    AddDefaultKinds(*made);
    return made;
  }();
  // A second static, so that the Runtime is complete before callbacks into it are handed to the
  // engine.
  static const bool installed = [] {
    Hook();
    // The engine's own asset kinds; a loader's failure becomes the operation's exception.
    engine::AssetKinds::SetListener([](const engine::AssetKinds::Kind& k) {
      engine::AssetKinds::Loader load = k.load;
      // Uses r and not rt(), because the listener may be called while it is being set, and rt()
      // would then enter the unfinished initialisation of installed.
      r->kinds[k.typeName] = Kind{k.produced, k.alsoAccepted, [load](const fs::path& f) {
                                    // An OperationException passes through unchanged; the other
                                    // runtime errors are turned into one with the same message.
                                    try {
                                      return load(f);
                                    } catch (const OperationException&) {
                                      throw;
                                    } catch (const std::runtime_error& e) {
                                      throw OperationException(e.what());
                                    }
                                  }};
    });
    engine::Serialization::SetAssetResolver(
        [](const std::string& key, const std::type_info& type) { return Addressables::ResolveForContent(key, type); });
    engine::Serialization::SetAssetKeyOf([](const Object& o) { return Addressables::KeyOf(o); });
    // If several entries carry the same scene name, the first in catalog order gives the file.
    engine::SceneFile::SetLocator([](const std::string& name) -> std::optional<fs::path> {
      EnsureCatalog();
      for (const Entry& e : rt().entries)
        if (!e.sceneName.empty() && e.sceneName == name) return e.path;
      return std::nullopt;
    });
    return true;
  }();
  (void)installed;
  return *r;
}

// A scene of this name, the latest loaded.
engine::Scene LatestScene(const std::string& name) {
  // Starts from an empty Scene, which is also the result when no loaded scene has the name. Among
  // scenes of the same name the highest handle is taken as the latest.
  engine::Scene found;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene s = engine::SceneManager::GetSceneAt(i);
    if (s.name() == name && s.handle > found.handle) found = s;
  }
  return found;
}

// One load of an entry's asset that the caller checks: the entry chosen for a key and type.
size_t ChooseEntry(const std::string& key, const detail::TypeFilter& filter) {
  // The requested key is tested here as well as the entry in Acquire, so that a key that matches
  // no entry can also be made to fail.
  if (rt().failing.contains(key)) throw OperationException("Loading '" + key + "' failed (made to fail by a test)");
  const std::vector<size_t> all = EntriesFor(key);
  for (size_t i : all)
    if (auto k = KindOf(rt().entries[i].type); k && Accepts(*k, filter.type)) return i;
  // A type the catalog cannot tell (a base or interface): the first entry, checked once loaded.
  for (size_t i : all)
    if (auto k = KindOf(rt().entries[i].type); k && !k->scene) return i;
  throw InvalidKeyException(key, filter.name);
}

void RunLoad(OperationBase& self, size_t index, const detail::TypeFilter& filter, const detail::SetOne& set,
             std::shared_ptr<std::optional<size_t>> held) {
  Object* obj = Acquire(index);
  *held = index;
  // The check for types the catalog could not judge. On a mismatch the reference is returned and
  // held emptied, or onRelease would return it a second time.
  if (filter.isA && !filter.isA(*obj)) {
    Unref(index);
    held->reset();
    throw InvalidKeyException(rt().entries[index].address, filter.name);
  }
  set(self, obj);
  // Lets Release find the operation from the object alone.
  rt().results.emplace_back(obj, self.weak_from_this());
}

// The kit's hooks into the engine (asset references, scene files, the engine's asset kinds) are in
// place once the library is loaded, before any content is read.
const bool hooked = [] {
  rt();
  return true;
}();

}  // namespace

namespace detail {

void OperationBase::Finish(std::exception_ptr e) {
  // The first result stands; a second call changes nothing and runs no callback again.
  if (done) return;
  exception = e;
  status = e ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
  percent = 1.0f;
  // Status, exception and done are set before the callbacks run, so a callback sees the final
  // state and one that it adds is called at once.
  done = true;
  if (e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      engine::Debug::LogError(std::string("Addressables: ") + debugName + ": " + ex.what());
    } catch (...) {
      engine::Debug::LogError("Addressables: " + debugName + ": unknown failure");
    }
  }
  // The callbacks are moved out because one of them may release the operation, which clears the
  // member list while this loop is running. The shared pointer taken next keeps the operation
  // alive for the same reason.
  auto calls = std::move(callbacks);
  callbacks.clear();
  auto keep = shared_from_this();
  for (auto& fn : calls) engine::Player::Guard(fn);
}

// Once the operation is done, the function runs inside this call, and what it throws goes to the
// caller; before that it waits for Finish, which guards it.
void OperationBase::OnCompleted(std::function<void()> fn) {
  if (!fn) return;
  if (done) {
    fn();
    return;
  }
  callbacks.push_back(std::move(fn));
}

bool OperationBase::Force() {
  if (done) return true;
  // The forcing flag stops a step that, directly or through its work, waits for its own operation:
  // the inner call gives false instead of recursing.
  if (forcing || !step) return false;
  forcing = true;
  try {
    step(*this, true);
  } catch (...) {
    forcing = false;
    Finish(std::current_exception());
    return true;
  }
  forcing = false;
  // Reached when a step declines to be forced, as the one of UnloadSceneAsync does; the operation
  // stays queued and can still finish by frames.
  if (!done) engine::Debug::LogWarning("Addressables: " + debugName + " cannot complete synchronously");
  return done;
}

void OperationBase::Release() {
  if (refCount <= 0) {
    engine::Debug::LogError("Addressables: release of an operation handle that is no longer valid");
    return;
  }
  if (--refCount > 0) return;
  // The callables cleared below may own the last reference to this operation, so one is held until
  // the function ends.
  auto keep = shared_from_this();
  if (onRelease) engine::Player::Guard([&] { onRelease(*this); });
  onRelease = nullptr;
  // Without a step and callbacks, an operation released while still waiting does no work and tells
  // no one.
  step = nullptr;
  callbacks.clear();
}

void Track(std::shared_ptr<OperationBase> op) {
  if (!op->done) rt().active.push_back(std::move(op));
}

// The latency is fixed when the operation starts. Started at frame 100 with latency 4, it is ready
// at 104 and shows 0.5 at frame 102; the cap of 0.99 leaves 1 to Finish. Even with latency 0 the
// work does not run here but in the next PreUpdate or when forced.
void StartSimple(std::shared_ptr<OperationBase> op, const std::string& key, std::function<void(OperationBase&)> work) {
  const int latency = LatencyOfKey(key);
  const int start = engine::Time::frameCount();
  const int ready = start + latency;
  op->step = [work = std::move(work), start, ready, latency](OperationBase& self, bool force) {
    const int now = engine::Time::frameCount();
    if (!force && now < ready) {
      self.percent = latency > 0 ? std::min(0.99f, float(now - start) / float(latency)) : 0.0f;
      return false;
    }
    // Whatever the work throws becomes the operation's failure, so the work functions in this file
    // report errors simply by throwing.
    try {
      work(self);
      self.Finish(nullptr);
    } catch (...) {
      self.Finish(std::current_exception());
    }
    return true;
  };
  Track(std::move(op));
}

void StartLoad(std::shared_ptr<OperationBase> op, const std::string& key, TypeFilter filter, SetOne set) {
  op->debugName = "Load '" + key + "' as " + filter.name;
  // Shared by the work and onRelease. It stays empty until an asset is held, so releasing a failed
  // or unfinished load returns nothing.
  auto held = std::make_shared<std::optional<size_t>>();
  op->onRelease = [held](OperationBase&) {
    if (*held) Unref(**held);
  };
  // The entry is chosen when the work runs, not when the load is requested, so a catalog added
  // while it waits is taken into account.
  StartSimple(op, key, [key, filter, set, held](OperationBase& self) {
    RunLoad(self, ChooseEntry(key, filter), filter, set, held);
  });
}

void StartLoad(std::shared_ptr<OperationBase> op, std::shared_ptr<IResourceLocation> location, TypeFilter filter,
               SetOne set) {
  if (!location) {
    op->debugName = "Load of a null location";
    op->Finish(std::make_exception_ptr(InvalidKeyException("(null location)", filter.name)));
    return;
  }
  const auto* ours = dynamic_cast<const Location*>(location.get());
  // A location of another implementation has no index here, so it is loaded by its primary key
  // like an ordinary request.
  if (!ours) return StartLoad(std::move(op), location->PrimaryKey(), std::move(filter), std::move(set));
  const size_t index = ours->index();
  op->debugName = "Load '" + location->PrimaryKey() + "' as " + filter.name;
  auto held = std::make_shared<std::optional<size_t>>();
  op->onRelease = [held](OperationBase&) {
    if (*held) Unref(**held);
  };
  // Goes straight to the entry the location stands for, which matters when several entries share
  // an address.
  StartSimple(op, location->PrimaryKey(), [index, filter, set, held](OperationBase& self) {
    RunLoad(self, index, filter, set, held);
  });
}

void StartLoadMany(std::shared_ptr<OperationBase> op, const std::vector<std::string>& keys, MergeMode mode,
                   TypeFilter filter, SetMany set, std::function<void(Object*)> each) {
  op->debugName = "Load [" + Describe(keys) + "] as " + filter.name;
  auto held = std::make_shared<std::vector<size_t>>();
  op->onRelease = [held](OperationBase&) {
    for (size_t i : *held) Unref(i);
    held->clear();
  };
  // The first key alone sets the latency for the whole group.
  StartSimple(op, keys.empty() ? std::string() : keys.front(), [keys, mode, filter, set, each, held](OperationBase& self) {
    for (const auto& k : keys)
      if (rt().failing.contains(k)) throw OperationException("Loading '" + k + "' failed (made to fail by a test)");
    std::vector<Object*> objs;
    try {
      for (size_t i : Merge(keys, mode)) {
        auto kind = KindOf(rt().entries[i].type);
        if (!kind || kind->scene) continue;
        Object* o = Acquire(i);
        // An asset of another type is left out without failing the rest, as one label may cover
        // assets of mixed types; its reference goes back at once.
        if (filter.isA && !filter.isA(*o)) {
          Unref(i);
          continue;
        }
        held->push_back(i);
        objs.push_back(o);
      }
    } catch (...) {
      // All or nothing: if one asset fails, the references taken so far are returned, and the list
      // is emptied so that onRelease does not return them again.
      for (size_t i : *held) Unref(i);
      held->clear();
      throw;
    }
    if (objs.empty()) throw InvalidKeyException(Describe(keys), filter.name);
    // The callback for each asset is guarded, so one that throws does not keep the others or the
    // result from being delivered.
    if (each)
      for (Object* o : objs) engine::Player::Guard([&] { each(o); });
    set(self, objs);
  });
}

void StartLocations(std::shared_ptr<Operation<ResourceLocations>> op, const std::vector<std::string>& keys,
                    MergeMode mode, const TypeFilter* filter) {
  op->debugName = "Locations of [" + Describe(keys) + "]";
  // The filter points to a local of the caller that is gone by the time the work runs, so its type
  // is copied now.
  std::optional<std::type_index> type;
  if (filter) type = filter->type;
  StartSimple(op, keys.empty() ? std::string() : keys.front(), [keys, mode, type](OperationBase& self) {
    auto& out = static_cast<Operation<ResourceLocations>&>(self).result;
    out.clear();
    // Nothing is loaded here, so there is no reference to release. Keys without a match give an
    // empty list, not a failure.
    for (size_t i : Merge(keys, mode)) {
      const Entry& e = rt().entries[i];
      auto kind = KindOf(e.type);
      if (!kind || (type && !Accepts(*kind, *type))) continue;
      out.push_back(std::make_shared<Location>(i, e, kind->produced));
    }
  });
}

}  // namespace detail

AsyncOperationHandle<> Addressables::InitializeAsync() {
  auto& r = rt();
  // Repeated calls share one operation, so the outcome of the first read is what they all see
  // until ResetForTests clears it.
  if (r.init.operation()) return r.init;
  auto op = std::make_shared<detail::Operation<void>>();
  op->debugName = "InitializeAsync";
  op->refCount = 1 << 20;  // the initialisation stays valid however often it is released
  detail::StartSimple(op, {}, [](OperationBase&) {
    EnsureCatalog();
    if (!rt().catalogError.empty()) throw OperationException(rt().catalogError);
  });
  r.init = AsyncOperationHandle<>(op);
  return r.init;
}

void Addressables::ResetCatalogForTests() {
  auto& r = rt();
  // Loaded slots are found by entry index; with the entries gone, those indices would come to mean
  // other assets.
  if (!r.loaded.empty() || !r.loading.empty())
    throw std::logic_error("Addressables::ResetCatalogForTests: assets are still loaded");
  r.entries.clear();
  r.catalogLatency = 0;
  // Marked as read although the list is empty, so the main catalog is not read again and a test
  // can build its own with LoadContentCatalogAsync.
  r.catalogRead = true;
  r.catalogError.clear();
}

void Addressables::ResetForTests() {
  auto& r = rt();
  // Handles from before the reset release nothing of the next catalog, and what they loaded stays
  // alive for the callers that still hold it.
  for (auto& [asset, weak] : r.results)
    if (auto op = weak.lock()) op->onRelease = nullptr;
  for (auto& [liveness, weak] : r.instances)
    if (auto op = weak.lock()) op->onRelease = nullptr;
  for (auto& [index, slot] : r.loaded)
    if (slot.asset) r.retired.push_back(std::move(slot.asset));
  r.entries.clear();
  r.loaded.clear();
  r.loading.clear();
  r.active.clear();
  r.results.clear();
  r.instances.clear();
  r.failing.clear();
  r.latencyOverride.clear();
  r.catalogLatency = 0;
  r.defaultLatency.reset();
  // Unlike ResetCatalogForTests, this lets the next lookup read the main catalog again. Registered
  // kinds are kept.
  r.catalogRead = false;
  r.catalogError.clear();
  r.init = {};
}

AsyncOperationHandle<> Addressables::LoadContentCatalogAsync(const std::string& file) {
  auto op = std::make_shared<detail::Operation<void>>();
  op->debugName = "LoadContentCatalogAsync '" + file + "'";
  detail::StartSimple(op, {}, [file](OperationBase&) {
    // The main catalog goes in first, so its entries come before those of this file when a key
    // matches both. Good entries of a file with errors remain, even though the operation fails.
    EnsureCatalog();
    std::vector<std::string> errors;
    ReadCatalog(file, errors);
    for (const auto& e : errors) engine::Debug::LogError(e);
    if (!errors.empty()) throw OperationException(errors.front());
  });
  return AsyncOperationHandle<>(op);
}

AsyncOperationHandle<ResourceLocations> Addressables::LoadResourceLocationsAsync(const std::string& key,
                                                                                 const std::type_info* type) {
  return LoadResourceLocationsAsync(std::vector<std::string>{key}, MergeMode::UseFirst, type);
}

AsyncOperationHandle<ResourceLocations> Addressables::LoadResourceLocationsAsync(const std::vector<std::string>& keys,
                                                                                 MergeMode mode,
                                                                                 const std::type_info* type) {
  auto op = std::make_shared<detail::Operation<ResourceLocations>>();
  detail::TypeFilter f;
  if (type) f.type = *type;
  detail::StartLocations(op, keys, mode, type ? &f : nullptr);
  return AsyncOperationHandle<ResourceLocations>(op);
}

namespace {
AsyncOperationHandle<engine::GameObject> Instantiate(const std::string& key, engine::Transform* parentPtr,
                                                     bool worldSpace, const engine::Vector3* position,
                                                     const engine::Quaternion* rotation, bool track) {
  using R = engine::Ref<engine::GameObject>;
  auto op = std::make_shared<detail::Operation<R>>();
  op->debugName = "Instantiate '" + key + "'";
  auto held = std::make_shared<std::optional<size_t>>();
  // A Ref instead of the raw pointer, since the parent may be destroyed while the operation waits.
  // The flag beside it tells that case from a request without a parent.
  const engine::Ref<engine::Transform> parent(parentPtr);
  const bool hasParent = parentPtr != nullptr;
  std::optional<engine::Vector3> pos;
  std::optional<engine::Quaternion> rot;
  if (position) pos = *position;
  if (rotation) rot = *rotation;
  // Gives back what the work obtained, in reverse: the tracking record, the instance, then the
  // reference to the prefab, which must stay loaded as long as its instance is in use.
  op->onRelease = [held](OperationBase& self) {
    auto& me = static_cast<detail::Operation<R>&>(self);
    if (me.result) {
      rt().instances.erase(me.result.liveness().get());
      Object::Destroy(me.result.get());
    }
    if (*held) Unref(**held);
  };
  detail::StartSimple(op, key, [=](OperationBase& self) {
    const detail::TypeFilter filter = detail::FilterOf<engine::GameObject>();
    const size_t index = ChooseEntry(key, filter);
    auto* prefab = dynamic_cast<engine::GameObject*>(Acquire(index));
    *held = index;
    // By now the prefab's reference is noted in held, so a failure from here on still returns it
    // when the operation is released.
    if (!prefab) throw InvalidKeyException(key, filter.name);
    if (hasParent && !parent) throw OperationException("the parent of '" + key + "' was destroyed");
    const engine::Ref<engine::GameObject> original(prefab);
    // The rotation is read whenever there is a position, so callers must pass both or neither.
    R made = pos ? Object::Instantiate(original, *pos, *rot, parent.get())
                 : Object::Instantiate(original, parent.get(), worldSpace);
    if (!made) throw OperationException("'" + key + "' could not be instantiated");
    auto& me = static_cast<detail::Operation<R>&>(self);
    me.result = made;
    // Without tracking, ReleaseInstance does not find the instance, but its handle or Release with
    // the object still works.
    if (track) rt().instances[made.liveness().get()] = self.weak_from_this();
    rt().results.emplace_back(made.get(), self.weak_from_this());
  });
  return AsyncOperationHandle<engine::GameObject>(op);
}
}  // namespace

AsyncOperationHandle<engine::GameObject> Addressables::InstantiateAsync(const std::string& key,
                                                                       engine::Transform* parent,
                                                                       bool instantiateInWorldSpace, bool trackHandle) {
  return Instantiate(key, parent, instantiateInWorldSpace, nullptr, nullptr, trackHandle);
}

AsyncOperationHandle<engine::GameObject> Addressables::InstantiateAsync(const std::string& key,
                                                                       const engine::Vector3& position,
                                                                       const engine::Quaternion& rotation,
                                                                       engine::Transform* parent, bool trackHandle) {
  // The world space flag has no effect when a position is given, so false is only a filler.
  return Instantiate(key, parent, false, &position, &rotation, trackHandle);
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const std::string& key, engine::LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
  auto op = std::make_shared<detail::Operation<SceneInstance>>();
  op->debugName = "LoadScene '" + key + "'";
  detail::StartSimple(op, key, [key, mode, activateOnLoad, priority](OperationBase& self) {
    if (rt().failing.contains(key)) throw OperationException("Loading '" + key + "' failed (made to fail by a test)");
    std::optional<size_t> found;
    for (size_t i : EntriesFor(key))
      if (auto k = KindOf(rt().entries[i].type); k && k->scene) {
        found = i;
        break;
      }
    if (!found) throw InvalidKeyException(key, "SceneInstance");
    const Entry& e = rt().entries[*found];
    if (EntryFails(e)) throw OperationException("Loading '" + e.address + "' failed (made to fail by a test)");
    // A scene file that cannot be read fails the load instead of giving an empty scene.
    const engine::JsonFile::Result json = engine::JsonFile::Read(e.path);
    if (!json) throw OperationException(json.error);
    auto state = std::make_shared<SceneInstance::State>();
    state->name = e.sceneName;
    state->mode = mode;
    // Without activation no scene is loaded here; the result carries just the name and mode for
    // later.
    if (activateOnLoad) {
      engine::SceneManager::LoadScene(e.sceneName, mode);
      state->scene = LatestScene(e.sceneName);
    } else {
      state->activation = nullptr;
    }
    (void)priority;  // loads here complete in order; the priority is kept by the engine's own operations
    static_cast<detail::Operation<SceneInstance>&>(self).result = SceneInstance(state);
  });
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                   bool autoReleaseHandle) {
  auto op = std::make_shared<detail::Operation<SceneInstance>>();
  op->debugName = "UnloadScene";
  if (!handle.IsValid()) {
    op->Finish(std::make_exception_ptr(OperationException("UnloadSceneAsync of a handle that is not valid")));
    return AsyncOperationHandle<SceneInstance>(op);
  }
  const SceneInstance instance = handle.Result();
  // The step runs once per frame but must start the unload only once; this shared slot keeps the
  // engine's operation between calls, the first of which starts it and the later ones poll it.
  auto engineOp = std::make_shared<std::shared_ptr<engine::AsyncOperation>>();
  op->step = [instance, engineOp, handle, autoReleaseHandle](OperationBase& self, bool force) {
    if (force) return false;  // the engine unloads scenes through its own loop only
    try {
      if (!*engineOp) {
        const engine::Scene scene = instance.Scene();
        if (!scene.IsValid()) throw OperationException("the scene is not loaded");
        *engineOp = engine::SceneManager::UnloadSceneAsync(scene);
        if (!*engineOp) throw OperationException("the scene cannot be unloaded");
      }
      if (!(*engineOp)->isDone()) return false;
      static_cast<detail::Operation<SceneInstance>&>(self).result = instance;
      // The load handle is released before Finish, so the completion callbacks already find it
      // gone.
      if (autoReleaseHandle && handle.IsValid()) Addressables::Release(handle);
      self.Finish(nullptr);
    } catch (...) {
      self.Finish(std::current_exception());
    }
    return true;
  };
  detail::Track(op);
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const SceneInstance& scene) {
  // Wraps the scene in a finished operation so that the other overload can be used; that handle is
  // known to no one else, hence the automatic release.
  return UnloadSceneAsync(ResourceManager::CreateCompletedOperation<SceneInstance>(scene, {}), true);
}

void Addressables::Release(const detail::HandleBase& handle) {
  if (!handle.IsValid()) {
    engine::Debug::LogError("Addressables: release of an operation handle that is no longer valid");
    return;
  }
  handle.operation()->Release();
}

void Addressables::Release(const Object* asset) {
  if (!asset) return;
  auto& r = rt();
  // Searches from the latest load back and skips operations already released. After two loads of
  // one asset, the first call releases the second load and the next call the first.
  for (auto it = r.results.rbegin(); it != r.results.rend(); ++it) {
    if (it->first != asset) continue;
    auto op = it->second.lock();
    if (!op || op->refCount <= 0) continue;
    op->Release();
    return;
  }
  engine::Debug::LogError("Addressables: Release of " + asset->ToString() + ", which no operation loaded");
}

bool Addressables::ReleaseInstance(engine::GameObject* instance) {
  if (!instance) return false;
  auto& r = rt();
  auto it = r.instances.find(instance->liveness().get());
  if (it == r.instances.end()) return false;
  auto op = it->second.lock();
  // Removed before the release, so a second call for the same instance returns false even if the
  // operation is still referenced elsewhere.
  r.instances.erase(it);
  if (!op || op->refCount <= 0) return false;
  op->Release();
  return true;
}

ResourceManager& Addressables::ResourceManager() {
  // The word class is needed because inside this method the name ResourceManager means the method
  // itself.
  static class ResourceManager manager;
  return manager;
}

std::string Addressables::KeyOf(const Object& asset) {
  if (auto i = EntryOfAsset(&asset)) return rt().entries[*i].address;
  return {};
}

// Content being read needs the pointer at once, so this waits for the load. A failure gives null
// and has been logged by Finish; the type asked for is not checked here.
Object* Addressables::ResolveForContent(const std::string& key, const std::type_info&) {
  auto h = LoadAssetAsync<Object>(key);
  h.WaitForCompletion();
  return h.Status() == AsyncOperationStatus::Succeeded ? h.Result().get() : nullptr;
}

int Addressables::LoadedReferenceCount(const std::string& key) {
  auto& r = rt();
  int n = 0;
  // A label covers several entries, and their counts are added up.
  for (size_t i : EntriesFor(key))
    if (auto it = r.loaded.find(i); it != r.loaded.end()) n += it->second.refs;
  return n;
}

void Addressables::RegisterKind(const std::string& typeName, std::type_index produced, KindLoader loader,
                                std::vector<std::type_index> alsoAccepted) {
  // A name registered again replaces the earlier kind. Assets already loaded stay, as the kind is
  // consulted only when a load starts.
  rt().kinds[typeName] = Kind{produced, std::move(alsoAccepted), std::move(loader)};
}

void Addressables::SetFailingKey(const std::string& key, bool fail) {
  if (fail) rt().failing.insert(key);
  else rt().failing.erase(key);
}

// Negative counts become 0. Operations already started keep the latency they began with.
void Addressables::SetDefaultLatencyFrames(int frames) { rt().defaultLatency = std::max(0, frames); }

void Addressables::SetLatencyFrames(const std::string& address, int frames) {
  rt().latencyOverride[address] = std::max(0, frames);
}

}  // namespace addressables
