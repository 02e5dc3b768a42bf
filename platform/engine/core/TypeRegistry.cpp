/*
 * Keeps one process-wide table of type descriptions, reachable by C++ type or by name. The name
 * map holds just the type key, so a look-up by name goes through both maps. Register creates or
 * completes an entry, and NameOf falls back to the demangled C++ name for a type that has none.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Object.h"

namespace engine {

namespace {
struct TypeTable {
  std::unordered_map<std::type_index, TypeInfo> byType;
  std::unordered_map<std::string, std::type_index> byName;
};
TypeTable& typeTable() {
  // Built on first use, so static initialisers in other files can register types, and never
  // deleted, so it outlasts static destruction.
  static TypeTable* r = new TypeTable();
  return *r;
}
}  // namespace

TypeInfo& TypeRegistry::Register(std::type_index type, std::string name) {
  auto& r = typeTable();
  auto [it, inserted] = r.byType.try_emplace(type);
  TypeInfo& info = it->second;
  info.type = type;
  // The first non-empty name stays: registering a type as "A" and then "B" keeps info.name "A",
  // while both names find the entry.
  if (inserted || info.name.empty()) info.name = name;
  r.byName.insert_or_assign(std::move(name), type);
  return info;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = typeTable();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = typeTable();
  auto it = r.byName.find(std::string(name));
  return it == r.byName.end() ? nullptr : Find(it->second);
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (const auto& [type, info] : typeTable().byType) out.push_back(&info);
  return out;
}

std::string TypeRegistry::Demangle(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : mangled;
  // The demangler allocates with malloc; the text is already copied, and freeing null is harmless.
  std::free(d);
  return out;
}

std::string TypeRegistry::NameOf(const Object& obj) {
  if (const TypeInfo* info = Find(typeid(obj))) return info->name;
  std::string n = Demangle(typeid(obj).name());
  // Drop the namespace for messages: "engine::Transform" reads as "Transform".
  if (n.find('<') != std::string::npos) return n;
  // Template names have returned whole above, since their last "::" may lie inside the arguments.
  const size_t colon = n.rfind("::");
  return colon == std::string::npos ? n : n.substr(colon + 2);
}

}  // namespace engine
