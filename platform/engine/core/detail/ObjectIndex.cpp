/*
 * Files kept objects by dynamic type, name and tag in vectors sorted by OrderKey, so that look-ups
 * need not walk the world. Files and queries are matched once per pair: Insert tests a file
 * against the queries it has not met, and QueryFor tests a new query against the files that hold
 * objects. CollectFor then reads the matched files and filters their entries by liveness and
 * activity. Each object remembers its file and key in indexFile_ and indexKey_, which removal
 * relies on; a null indexFile_ means it is not filed.
 */
#include "engine/core/detail/ObjectIndex.h"

#include <algorithm>
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

ObjectIndex& objectIndex() {
  static ObjectIndex* index = new ObjectIndex();  // lives as long as the world
  return *index;
}

namespace {

bool ByKey(const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; }

void InsertSorted(std::vector<IndexEntry>& entries, const IndexEntry& e) {
  // New objects mostly come last: their ids only grow.
  if (entries.empty() || entries.back().key < e.key) {
    entries.push_back(e);
    return;
  }
  auto at = std::lower_bound(entries.begin(), entries.end(), e, ByKey);
  if (at != entries.end() && at->key == e.key) {
    // A key already present gets its object replaced, so a list holds one entry per key.
    at->object = e.object;
    return;
  }
  entries.insert(at, e);
}

void EraseSorted(std::vector<IndexEntry>& entries, const Object* o, OrderKey key) {
  // ByKey compares keys alone, so the null object and the Plain kind of this probe do not matter.
  // The pointer test below keeps an entry whose key has since passed to another object.
  auto at = std::lower_bound(entries.begin(), entries.end(), IndexEntry{key, nullptr, IndexEntry::Kind::Plain}, ByKey);
  if (at != entries.end() && at->key == key && at->object == o) entries.erase(at);
}

using EntriesByText = std::unordered_map<std::string, std::vector<IndexEntry>>;

// Files a game object under a text (its name or its tag).
void FileUnder(EntriesByText& map, const std::string& text, GameObject* go, OrderKey key) {
  InsertSorted(map[text], {key, go, IndexEntry::Kind::GameObject});
}

void UnfileUnder(EntriesByText& map, const std::string& text, const GameObject* go, OrderKey key) {
  if (auto it = map.find(text); it != map.end()) {
    EraseSorted(it->second, go, key);
    // Dropping emptied lists means a non-null result of FiledUnder has at least one entry. A
    // pointer obtained earlier dangles once its list is dropped.
    if (it->second.empty()) map.erase(it);
  }
}

const std::vector<IndexEntry>* FiledUnder(const EntriesByText& map, const std::string& text) {
  auto it = map.find(text);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

TypeFile& ObjectIndex::FileOf(Object* o) {
  const Object& ref = *o;
  // typeid through the reference gives the dynamic type, so the object must be fully constructed
  // by the time it is filed.
  auto& slot = files_[std::type_index(typeid(ref))];
  if (!slot) {
    slot = std::make_unique<TypeFile>();
    // One object settles this for the whole file, since its entries share one dynamic type.
    slot->behaviour = dynamic_cast<Behaviour*>(o) != nullptr;
    // Files stay in place even when emptied: this list, the queries and the filed objects point to
    // them.
    fileOrder_.push_back(slot.get());
  }
  return *slot;
}

void ObjectIndex::Insert(Object* o, OrderKey key, IndexEntry::Kind kind) {
  // Refiling takes the old entry out first; otherwise it would stay behind under the old key.
  if (o->indexFile_) Remove(o);
  TypeFile& file = FileOf(o);
  InsertSorted(file.entries, {key, o, kind});
  o->indexFile_ = &file;
  o->indexKey_ = key;
  // The file now has an object to test the queries it has not met yet.
  while (file.resolved < queryOrder_.size()) {
    // resolved is the number of the next query to test. With resolved at 2 and five queries known,
    // this tests queries 2, 3 and 4 and leaves it at 5.
    Query* q = queryOrder_[file.resolved++];
    if (q->caster(o)) q->files.push_back(&file);
  }
}

void ObjectIndex::AddKept(Object* o) {
  auto* go = dynamic_cast<GameObject*>(o);
  if (!go) {
    Insert(o, {o->GetInstanceID(), 0}, IndexEntry::Kind::Plain);
    return;
  }
  // The slot is read from the component's indexKey_, so it must be set before the component is
  // filed; Insert then stores the full key with the owner's id.
  for (const auto& c : go->components())
    Insert(c.get(), {go->GetInstanceID(), c->indexKey_.slot}, IndexEntry::Kind::Component);
  // For id 7 with components at slots 0 and 1, the order is (7,0), (7,1), then (7,4294967295) for
  // the game object, all ahead of (8,0).
  const OrderKey key{go->GetInstanceID(), OrderKey::kGameObjectSlot};
  Insert(go, key, IndexEntry::Kind::GameObject);
  FileUnder(names_, go->name(), go, key);
  if (FiledTag(go->tag())) FileUnder(tags_, go->tag(), go, key);
}

void ObjectIndex::AddComponent(GameObject* go, Object* component) {
  if (!go->indexFile_) return;  // filed with its game object once that is kept
  Insert(component, {go->GetInstanceID(), component->indexKey_.slot}, IndexEntry::Kind::Component);
}

void ObjectIndex::Remove(Object* o) {
  if (!o->indexFile_) return;
  EraseSorted(o->indexFile_->entries, o, o->indexKey_);
  // indexKey_ is left alone, so a component's slot survives for a later filing, and a second
  // Remove does nothing.
  o->indexFile_ = nullptr;
}

void ObjectIndex::RemoveKept(Object* o) {
  auto* go = dynamic_cast<GameObject*>(o);
  if (go) {
    for (const auto& c : go->components()) Remove(c.get());
    // Names and tags go first, because Remove clears the indexFile_ tested here.
    if (go->indexFile_) {
      UnfileUnder(names_, go->name(), go, go->indexKey_);
      if (FiledTag(go->tag())) UnfileUnder(tags_, go->tag(), go, go->indexKey_);
    }
  }
  Remove(o);
}

// Call after the name has changed: the old one comes as the argument, the new one is read from the
// object.
void ObjectIndex::Renamed(GameObject* go, const std::string& before) {
  if (!go->indexFile_) return;
  UnfileUnder(names_, before, go, go->indexKey_);
  FileUnder(names_, go->name(), go, go->indexKey_);
}

const std::vector<IndexEntry>* ObjectIndex::GameObjectsNamed(const std::string& name) const {
  return FiledUnder(names_, name);
}

bool ObjectIndex::FiledTag(const std::string& tag) { return tag != "Untagged"; }

// Also called after the change. Going from "Untagged" to "Enemy" only files, and the way back only
// unfiles.
void ObjectIndex::Retagged(GameObject* go, const std::string& before) {
  if (!go->indexFile_) return;
  if (FiledTag(before)) UnfileUnder(tags_, before, go, go->indexKey_);
  if (FiledTag(go->tag())) FileUnder(tags_, go->tag(), go, go->indexKey_);
}

const std::vector<IndexEntry>* ObjectIndex::GameObjectsTagged(const std::string& tag) const {
  return FiledUnder(tags_, tag);
}

ObjectIndex::Query& ObjectIndex::QueryFor(std::type_index type, Caster caster) {
  // Queries live as long as their index. A type's query is found by the address of its name first, in
  // a small table of the last ones met: hashing the type itself reads and compares its whole name.
  struct Seen {
    const char* name = nullptr;
    Query* query = nullptr;
  };
  // The cache is shared by every ObjectIndex, so it is emptied when a different index asks; its
  // pointers belong to one owner.
  static const ObjectIndex* owner = nullptr;
  static std::array<Seen, 512> seen{};
  if (owner != this) {
    seen.fill({});
    owner = this;
  }
  const char* name = type.name();
  // Addresses 0x1000 and 0x2000 both land in place 0 (512 and 1024 modulo 512). The later one
  // replaces the earlier, which costs just a map look-up next time.
  Seen& known = seen[(reinterpret_cast<uintptr_t>(name) >> 3) % seen.size()];
  if (known.name == name) return *known.query;
  auto& slot = queries_[type];
  if (slot) {
    known = {name, slot.get()};
    return *slot;
  }
  slot = std::make_unique<Query>();
  Query& q = *slot;
  q.caster = caster;
  // Taken before the push, so the number equals the query's position in queryOrder_, which
  // resolved counts through.
  q.number = queryOrder_.size();
  queryOrder_.push_back(&q);
  // Every file with objects has met every earlier query; an empty one meets this one with its next object.
  for (TypeFile* file : fileOrder_) {
    if (file->entries.empty() || file->resolved != q.number) continue;
    ++file->resolved;
    // The first object answers for the whole file, as the result of the cast depends on the
    // dynamic type alone.
    if (caster(file->entries.front().object)) q.files.push_back(file);
  }
  known = {name, &q};
  return q;
}

bool ObjectIndex::Passes(const TypeFile& file, const IndexEntry& e, bool includeInactive) {
  if (!e.object->alive()) return false;
  switch (e.kind) {
    case IndexEntry::Kind::Plain: return true;
    case IndexEntry::Kind::GameObject:
      return includeInactive || static_cast<const GameObject*>(e.object)->activeInHierarchy();
    case IndexEntry::Kind::Component: break;
  }
  const GameObject* go = static_cast<const Component*>(e.object)->gameObjectPtr();
  // A component without a live game object fails even when inactive ones are wanted.
  if (!go || !go->alive()) return false;
  if (includeInactive) return true;
  if (!go->activeInHierarchy()) return false;
  // The file's flag guards the cast: only entries of a behaviour type may be read as Behaviour.
  return !file.behaviour || static_cast<const Behaviour*>(e.object)->enabled();
}

void ObjectIndex::CollectFor(const Query& q, bool includeInactive, bool firstOnly, std::vector<Object*>& out) const {
  if (firstOnly) {
    const IndexEntry* first = nullptr;
    for (const TypeFile* file : q.files)
      for (const IndexEntry& e : file->entries) {
        // Entries are sorted, so nothing further in this file can beat the best so far. With owner
        // 5 found, a file that starts at owner 8 is left after one comparison.
        if (first && first->key < e.key) break;
        if (!Passes(*file, e, includeInactive)) continue;
        first = &e;
        break;
      }
    if (first) out.push_back(first->object);
    return;
  }
  std::vector<IndexEntry> found;
  // Entries from a single file are already in order, so the sort is needed only when two or more
  // files added some.
  size_t contributing = 0;
  for (const TypeFile* file : q.files) {
    const size_t before = found.size();
    for (const IndexEntry& e : file->entries)
      if (Passes(*file, e, includeInactive)) found.push_back(e);
    if (found.size() > before) ++contributing;
  }
  // Files of different types interleave in object order.
  if (contributing > 1) std::sort(found.begin(), found.end(), ByKey);
  // Results are appended; what the caller already has in out stays.
  out.reserve(out.size() + found.size());
  for (const IndexEntry& e : found) out.push_back(e.object);
}

}  // namespace engine::detail
