/*
 * Turns JSON nodes into trees of game objects and back. Reading goes in passes over one
 * TreeReader: Node builds objects and components and records local ids, Fields then fills the
 * components' serialized fields, and for scenes Activate finally applies the roots' active flags.
 * The passes share the id table and the list of pending fields, so their order matters: a field
 * may refer to an object that appears later in the JSON. Writing mirrors this with TreeWriter,
 * which numbers the whole tree before it writes the first node. Errors and warnings gather in the
 * context and are appended to the caller's report at the end.
 */
#include "engine/serialization/GameObjectTree.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/Serialization.h"

namespace engine {

void LoadReport::Log() const {
  for (const auto& e : errors) Debug::LogError(e);
  for (const auto& w : warnings) Debug::LogWarning(w);
}

namespace {

// Field data set aside in pass 1 for pass 2. The fields pointer aims into the caller's JSON, or at
// a static empty object, so that JSON must stay alive and unchanged until Fields() has run. The
// path is kept as text because the read scopes that formed it are closed by then.
struct PendingFields {
  Component* component;
  const Json* fields;
  std::string path;
};

// Holds the state of one load; ids from one reader mean nothing to another. Call Node for the
// roots first, then Fields, then Activate for scenes, then Finish.
class TreeReader {
 public:
  TreeReader(const std::string& file, bool asset) : ctx_(file), asset_(asset) {
    // The lambda captures this, so the reader must stay at its address while the context is in
    // use. An unknown id gives null.
    ctx_.localObject = [this](int64_t id) -> Object* {
      auto it = ids_.find(id);
      return it == ids_.end() ? nullptr : it->second;
    };
  }

  // Pass 1: objects and components. Returns null when the node is no object.
  GameObject* Node(const Json& j, GameObject* parent, std::shared_ptr<GameObject>* assetRoot) {
    if (!j.is_object()) {
      detail::TypeError(ctx_, "a game object", j);
      return nullptr;
    }
    std::string name = "GameObject";
    Member(j, "name", name);
    GameObject* go = nullptr;
    if (asset_) {
      auto made = GameObject::CreateAsset(name, parent);
      go = made.get();
      // For a child assetRoot is null and this shared_ptr ends with the block, so go stays valid
      // through the parent's ownership.
      if (assetRoot) *assetRoot = std::move(made);
    } else {
      Ref<GameObject> made = GameObject::Create(name);
      go = made.get();
      if (parent) go->transformPtr()->SetParent(parent->transformPtr(), false);
      else if (go->sceneHandle() != scene_.handle && scene_.IsValid()) SceneManager::MoveGameObjectToScene(go, scene_);
      // Held inactive until every field is read.
      if (!parent) go->SetActive(false);
    }
    bool active = true;
    Member(j, "active", active);
    std::string tag = "Untagged";
    if (Member(j, "tag", tag)) go->set_tag(tag);
    // A layer is given by name or by number. One that fails the checks, such as 32, adds an error
    // and leaves the object's layer as it was.
    if (auto it = j.find("layer"); it != j.end()) {
      ReadScope scope(ctx_, "layer");
      int layer = -1;
      if (it->is_string()) {
        layer = LayerMask::NameToLayer(it->get<std::string>());
        if (layer < 0) ctx_.Error("unknown layer " + it->dump());
      } else {
        FieldValue<int>::Read(*it, layer, ctx_);
        if (layer < 0 || layer > 31) ctx_.Error("a layer is between 0 and 31");
      }
      if (layer >= 0 && layer <= 31) go->set_layer(layer);
    }
    bool isStatic = false;
    if (Member(j, "static", isStatic)) go->set_isStatic(isStatic);
    Id(j, go);
    if (auto it = j.find("transform"); it != j.end()) Transform(*it, go->transformPtr());
    ForEach(j, "components", [&](const Json& c) { AddComponent(c, go); });
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!IsNodeKey(it.key())) {
        ReadScope scope(ctx_, it.key());
        ctx_.Warning("unknown member");
      }
    // A scene child can take its flag at once because its root is still inactive. A root's flag
    // has to wait for Activate, or its components would wake before their fields are read.
    if (parent || asset_) go->SetActive(active);
    else rootActive_.emplace_back(go, active);
    ForEach(j, "children", [&](const Json& c) { Node(c, go, nullptr); });
    return go;
  }

  // Pass 2: fields, once every object of the file exists.
  void Fields() {
    for (const auto& p : pending_) {
      // Each component gets a fresh context that starts at its saved path, with the same id and
      // asset lookups. Its messages are then added behind those of pass 1.
      ReadContext c(ctx_.file);
      c.localObject = ctx_.localObject;
      c.asset = ctx_.asset;
      c.Push(p.path);
      Serialization::ReadFields(*p.component, *p.fields, c);
      ctx_.errors.insert(ctx_.errors.end(), c.errors.begin(), c.errors.end());
      ctx_.warnings.insert(ctx_.warnings.end(), c.warnings.begin(), c.warnings.end());
    }
  }

  // Pass 3 (scenes): roots take their active flags; their wake calls run now.
  void Activate() {
    // Wake calls of one root can run game code that destroys a later one, hence the alive check
    // right before each flag is set.
    for (auto& [go, active] : rootActive_)
      if (go->alive()) go->SetActive(active);
  }

  // Appends to the report and does not clear it. Call it after Fields, or the errors found in the
  // fields are missing.
  void Finish(LoadReport& report) {
    report.errors.insert(report.errors.end(), ctx_.errors.begin(), ctx_.errors.end());
    report.warnings.insert(report.warnings.end(), ctx_.warnings.begin(), ctx_.warnings.end());
  }

  ReadContext& ctx() { return ctx_; }
  void SetScene(Scene s) { scene_ = s; }

 private:
  static bool IsNodeKey(const std::string& k) {
    return k == "id" || k == "name" || k == "active" || k == "tag" || k == "layer" || k == "static" ||
           k == "transform" || k == "components" || k == "children";
  }

  // Each item of an array member, with its index in the path.
  template <class F>
  void ForEach(const Json& j, const char* key, F&& fn) {
    // A missing key counts as an empty list, while a value that is no array is an error. The
    // callback runs inside both scopes, so its messages carry the key and the index.
    auto it = j.find(key);
    if (it == j.end()) return;
    ReadScope scope(ctx_, key);
    if (!it->is_array()) return detail::TypeError(ctx_, "an array", *it);
    for (size_t i = 0; i < it->size(); ++i) {
      ReadScope item(ctx_, "[" + std::to_string(i) + "]");
      fn((*it)[i]);
    }
  }

  template <class V>
  bool Member(const Json& j, const char* key, V& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    ReadScope scope(ctx_, key);
    const size_t before = ctx_.errors.size();
    FieldValue<V>::Read(*it, out, ctx_);
    // The field reader returns nothing, so success is judged by the error count. False means
    // either absent or faulty; callers that must tell them apart look at the JSON themselves.
    return ctx_.errors.size() == before;
  }

  void Id(const Json& j, Object* o) {
    auto it = j.find("id");
    if (it == j.end()) return;
    ReadScope scope(ctx_, "id");
    const size_t before = ctx_.errors.size();
    int64_t id = 0;
    detail::ReadNumber(*it, id, ctx_, "an integer local id");
    if (ctx_.errors.size() != before) return;
    // emplace keeps the first entry. If two objects both claim id 7, an error is added and
    // references to 7 go to the one read first; within a node that order is game object,
    // transform, components, children.
    if (!ids_.emplace(id, o).second) ctx_.Error("local id " + std::to_string(id) + " used twice");
  }

  void Transform(const Json& j, engine::Transform* t) {
    ReadScope scope(ctx_, "transform");
    if (!j.is_object()) return detail::TypeError(ctx_, "an object", j);
    // A specialised transform ("type": "RectTransform") takes the plain one's place; its "fields" load
    // with the components' fields.
    if (std::string type; Member(j, "type", type) && type != "Transform") {
      const TypeInfo* info = TypeRegistry::Find(type);
      auto made = info && info->create ? std::dynamic_pointer_cast<engine::Transform>(info->create()) : nullptr;
      engine::Transform* raw = made.get();
      // made is null when the type is unknown, cannot be created or is not a transform. Any result
      // of Attach other than the new object counts as a refusal too.
      if (!made || !t->gameObjectPtr() || t->gameObjectPtr()->Attach(std::move(made), ComponentOrigin::Content) != raw)
        return ctx_.Error("'" + type + "' is no transform type");
      t = raw;
      static const Json kNoFields = Json::object();
      auto f = j.find("fields");
      pending_.push_back({t, f == j.end() ? &kNoFields : &*f, ctx_.Path() + "/fields"});
    }
    // Runs after the possible swap, so that the id names the transform that stays on the object.
    Id(j, t);
    Vector3 position = t->localPosition();
    Quaternion rotation = t->localRotation();
    Vector3 scale = t->localScale();
    Member(j, "position", position);
    // The error does not stop the read. With both present, euler is applied second and replaces
    // the rotation.
    if (j.contains("rotation") && j.contains("euler")) ctx_.Error("give either rotation or euler, not both");
    Member(j, "rotation", rotation);
    Vector3 euler;
    if (Member(j, "euler", euler)) rotation = Quaternion::Euler(euler);
    Member(j, "scale", scale);
    // The values began as the transform's current ones, so members left out of the JSON change
    // nothing.
    t->SetLocalPositionAndRotation(position, rotation);
    t->set_localScale(scale);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "id" && it.key() != "position" && it.key() != "rotation" && it.key() != "euler" &&
          it.key() != "scale" && it.key() != "type" && it.key() != "fields") {
        ReadScope s(ctx_, it.key());
        ctx_.Warning("unknown member");
      }
  }

  // Each early return drops just this component; the rest of the node is still read.
  void AddComponent(const Json& j, GameObject* go) {
    if (!j.is_object()) return detail::TypeError(ctx_, "a component", j);
    std::string type;
    if (!Member(j, "type", type) || type.empty()) return ctx_.Error("a component needs its \"type\"");
    if (type == "Transform") return ctx_.Error("'Transform' is no component that a file can add (use \"transform\")");
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info || !info->create) return ctx_.Error("unknown component type '" + type + "'");
    std::shared_ptr<Object> made = info->create();
    auto comp = std::dynamic_pointer_cast<Component>(made);
    // Transform subclasses are refused here as well, since they come in through the node's
    // "transform" member.
    if (!comp || dynamic_cast<engine::Transform*>(comp.get()))
      return ctx_.Error("'" + type + "' is no component that a file can add");
    bool enabled = true;
    Member(j, "enabled", enabled);
    if (auto* b = dynamic_cast<Behaviour*>(comp.get())) b->set_enabled(enabled);
    else if (j.contains("enabled")) ctx_.Warning("'" + type + "' cannot be disabled");
    Id(j, comp.get());
    static const Json kNoFields = Json::object();
    auto it = j.find("fields");
    pending_.push_back({comp.get(), it == j.end() ? &kNoFields : &*it, ctx_.Path() + "/fields"});
    for (auto k = j.begin(); k != j.end(); ++k)
      if (k.key() != "type" && k.key() != "enabled" && k.key() != "id" && k.key() != "fields") {
        ReadScope s(ctx_, k.key());
        ctx_.Warning("unknown member");
      }
    // Attach comes last because it moves comp away. The raw pointers in the id table and the
    // pending list have to be taken before this.
    go->Attach(std::move(comp), ComponentOrigin::Content);
  }

  ReadContext ctx_;
  bool asset_;
  Scene scene_;
  std::unordered_map<int64_t, Object*> ids_;
  std::vector<PendingFields> pending_;
  // Filled for scene roots only; assets and children have their flags set in Node.
  std::vector<std::pair<GameObject*, bool>> rootActive_;
};

class TreeWriter {
 public:
  explicit TreeWriter(const std::vector<const GameObject*>& roots) {
    for (const GameObject* r : roots) Number(r);
    ctx_.localId = [this](const Object* o) -> std::optional<int64_t> {
      auto it = ids_.find(o);
      if (it == ids_.end()) return std::nullopt;
      return it->second;
    };
  }

  Json Node(const GameObject& go) {
    Json j = Json::object();
    j["id"] = ids_.at(&go);
    j["name"] = go.name();
    j["active"] = go.activeSelf();
    j["tag"] = go.tag();
    j["layer"] = go.layer();
    if (go.isStatic()) j["static"] = true;
    const engine::Transform* t = go.transformPtr();
    WriteContext& c = ctx_;
    j["transform"] = Json{{"id", ids_.at(t)},
                          {"position", FieldValue<Vector3>::Write(t->localPosition(), c)},
                          {"rotation", FieldValue<Quaternion>::Write(t->localRotation(), c)},
                          {"scale", FieldValue<Vector3>::Write(t->localScale(), c)}};
    // A plain transform gets no "type" member. A subclass adds its registered name and fields,
    // which the reader uses to swap it in.
    if (const engine::Transform& tr = *t; typeid(tr) != typeid(engine::Transform))
      if (const TypeInfo* info = TypeRegistry::Find(typeid(tr))) {
        j["transform"]["type"] = info->name;
        j["transform"]["fields"] = Serialization::WriteFields(*t, ctx_);
      }
    Json comps = Json::array();
    for (const auto& comp : go.components()) {
      // The transform is in the component list too, but has already been written as its own
      // member.
      if (!comp->alive() || comp.get() == t) continue;
      const Component& component = *comp;
      const TypeInfo* info = TypeRegistry::Find(typeid(component));
      if (!info) {
        ctx_.warnings.push_back(go.name() + ": component " + comp->TypeName() + " is not registered; left out");
        continue;
      }
      Json cj = Json{{"type", info->name}, {"id", ids_.at(comp.get())}};
      if (auto* b = dynamic_cast<const Behaviour*>(comp.get())) cj["enabled"] = b->enabled();
      cj["fields"] = Serialization::WriteFields(*comp, ctx_);
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    for (const engine::Transform* child : t->children())
      if (child->gameObjectPtr() && child->gameObjectPtr()->alive()) children.push_back(Node(*child->gameObjectPtr()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

  std::vector<std::string>& warnings() { return ctx_.warnings; }

 private:
  // Numbers run depth first from 1. A root with a transform and one other component takes 1 to 3,
  // and its first child then gets 4. Destroyed children are numbered but not written, so ids in
  // the output can have gaps.
  void Number(const GameObject* go) {
    ids_.emplace(go, next_++);
    for (const auto& comp : go->components())
      if (comp->alive()) ids_.emplace(comp.get(), next_++);
    for (const engine::Transform* child : go->transformPtr()->children())
      if (child->gameObjectPtr()) Number(child->gameObjectPtr());
  }

  WriteContext ctx_;
  std::unordered_map<const Object*, int64_t> ids_;
  int64_t next_ = 1;
};

}  // namespace

// No Activate step is needed, as Node sets an asset's flags directly. When the node is no object,
// the result is null and the report holds the error.
std::shared_ptr<GameObject> GameObjectTree::ReadAsset(const Json& node, const std::string& file, LoadReport& report) {
  TreeReader reader(file, true);
  std::shared_ptr<GameObject> root;
  reader.Node(node, nullptr, &root);
  if (root) reader.Fields();
  reader.Finish(report);
  return root;
}

std::vector<Ref<GameObject>> GameObjectTree::ReadScene(const Json& roots, Scene scene, const std::string& file,
                                                       LoadReport& report) {
  TreeReader reader(file, false);
  reader.SetScene(scene);
  std::vector<Ref<GameObject>> out;
  if (!roots.is_array()) {
    detail::TypeError(reader.ctx(), "an array of game objects", roots);
  } else {
    for (size_t i = 0; i < roots.size(); ++i) {
      ReadScope scope(reader.ctx(), "[" + std::to_string(i) + "]");
      // Nodes that are no objects are skipped, so positions in the result can differ from the
      // JSON: an object, a number and an object give two entries.
      if (GameObject* go = reader.Node(roots[i], nullptr, nullptr)) out.emplace_back(go);
    }
    // Runs once after the loop, so a field in the first root can refer to an object in the last.
    reader.Fields();
    reader.Activate();
  }
  reader.Finish(report);
  return out;
}

Json GameObjectTree::Write(const GameObject& root, std::vector<std::string>* warnings) {
  TreeWriter w({&root});
  Json j = w.Node(root);
  if (warnings) warnings->insert(warnings->end(), w.warnings().begin(), w.warnings().end());
  return j;
}

Json GameObjectTree::WriteRoots(const std::vector<const GameObject*>& roots, std::vector<std::string>* warnings) {
  // One writer serves all roots. Separate Write calls would each start at id 1, and their nodes
  // would clash when put in one file.
  TreeWriter w(roots);
  Json a = Json::array();
  for (const GameObject* r : roots) a.push_back(w.Node(*r));
  if (warnings) warnings->insert(warnings->end(), w.warnings().begin(), w.warnings().end());
  return a;
}

}  // namespace engine
