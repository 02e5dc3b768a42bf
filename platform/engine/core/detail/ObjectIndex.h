#pragma once
// The engine's index of its objects by type, which the type look-ups read instead of walking every
// object. Objects are filed by their dynamic type in the engine's object order; a look-up for a type
// reads the files of the dynamic types that derive from it.
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Object;
class GameObject;
}  // namespace engine

namespace engine::detail {

// Where an object stands in the engine's object order: the instance id of its game object (or its
// own), then its place among that object's components; the game object itself comes after them.
struct OrderKey {
  int32_t owner = 0;
  uint32_t slot = 0;
  static constexpr uint32_t kGameObjectSlot = UINT32_MAX;
  auto operator<=>(const OrderKey&) const = default;
};

struct IndexEntry {
  // How the look-ups filter it: a kept object by its liveness, a game object by its activity too, a
  // component by its game object's and (a behaviour) by its own enabled flag.
  enum class Kind : uint8_t { Plain, GameObject, Component };
  OrderKey key;
  Object* object;
  Kind kind;
};

// The objects of one dynamic type, in object order.
struct TypeFile {
  bool behaviour = false;
  std::vector<IndexEntry> entries;
  // How many of the index's queries this file has been tested against.
  size_t resolved = 0;
};

class ObjectIndex {
 public:
  using Caster = bool (*)(Object*);

  // Files a kept object; a game object is filed with the components it holds.
  void AddKept(Object* o);
  // Takes a kept object out; a game object with its components.
  void RemoveKept(Object* o);
  // Files a component attached to a game object (once the object is kept), at its slot.
  void AddComponent(GameObject* go, Object* component);
  void Remove(Object* o);

  // The objects of the query's type that pass the look-up's filter, in object order.
  template <class T>
  void Collect(bool includeInactive, bool firstOnly, std::vector<Object*>& out) {
    CollectFor(QueryFor(typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }), includeInactive,
               firstOnly, out);
  }

  // The game objects of one name, in object order (active or not).
  const std::vector<IndexEntry>* GameObjectsNamed(const std::string& name) const;
  void Renamed(GameObject* go, const std::string& before);
  // The game objects of one tag, in object order (active or not). The default tag is not filed (nearly
  // every object has it): nullptr for it, and the caller walks the world.
  const std::vector<IndexEntry>* GameObjectsTagged(const std::string& tag) const;
  void Retagged(GameObject* go, const std::string& before);
  static bool FiledTag(const std::string& tag);

 private:
  struct Query {
    Caster caster;
    size_t number;
    std::vector<TypeFile*> files;
  };
  Query& QueryFor(std::type_index type, Caster caster);
  void CollectFor(const Query& q, bool includeInactive, bool firstOnly, std::vector<Object*>& out) const;
  static bool Passes(const TypeFile& file, const IndexEntry& e, bool includeInactive);
  void Insert(Object* o, OrderKey key, IndexEntry::Kind kind);
  TypeFile& FileOf(Object* o);

  std::unordered_map<std::type_index, std::unique_ptr<TypeFile>> files_;
  std::vector<TypeFile*> fileOrder_;
  std::unordered_map<std::type_index, std::unique_ptr<Query>> queries_;
  std::vector<Query*> queryOrder_;
  std::unordered_map<std::string, std::vector<IndexEntry>> names_;
  std::unordered_map<std::string, std::vector<IndexEntry>> tags_;
};

ObjectIndex& objectIndex();

}  // namespace engine::detail
