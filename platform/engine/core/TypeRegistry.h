#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Component;

// Maps an object of the original hierarchy to its clone (returns the argument when it is outside).
using CloneRemap = std::function<Object*(Object*)>;

// What the engine knows of a registered object type: its name, how to create one, how to copy
// its serialized fields into a clone, and its message handlers by method name. The serialized-field
// layer fills the field functions (see Serialization.h).
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Object>()> create;
  std::function<void(const Object& src, Object& dst, const CloneRemap& remap)> copyFields;
  std::unordered_map<std::string, std::function<void(Object&, const std::any&)>> messages;
  // A component type (one a game object can carry), and whether it is abstract.
  bool component = false;
  bool abstract = false;
  // Extension slots of the serialized-field layer (loading from and dumping to content).
  std::any fields;
};

class TypeRegistry {
 public:
  // Registers (or completes) a type's entry and returns it for further filling.
  static TypeInfo& Register(std::type_index type, std::string name);
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Find(std::string_view name);
  // The registered name of an object's dynamic type, or its demangled C++ name.
  static std::string NameOf(const Object& obj);
  // Every registered type, in no particular order.
  static std::vector<const TypeInfo*> All();
  static std::string Demangle(const char* mangled);
};

// Registers a default-constructible object type under a name, with its factory. A type may declare
// `static void RegisterMessages(engine::MessageTable<T>&)` to receive SendMessage and animation events,
// and `static void DescribeFields(engine::Fields<T>&)` for its serialized fields.
template <class T>
class MessageTable {
 public:
  explicit MessageTable(TypeInfo& info) : info_(info) {}
  template <class U>
  MessageTable& Add(const std::string& method, void (U::*fn)()) {
    info_.messages[method] = [fn](Object& o, const std::any&) { (static_cast<T&>(o).*fn)(); };
    return *this;
  }
  template <class U, class A>
  MessageTable& Add(const std::string& method, void (U::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.messages[method] = [fn](Object& o, const std::any& arg) {
      if (const Arg* a = std::any_cast<Arg>(&arg)) (static_cast<T&>(o).*fn)(*a);
      else (static_cast<T&>(o).*fn)(Arg{});
    };
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Fills a type's serialized-field functions from its DescribeFields (defined in engine/serialization/Fields.h,
// which every type that declares DescribeFields includes).
template <class T>
void RegisterSerializedFields(TypeInfo& info);

template <class T>
TypeInfo& RegisterType(std::string name) {
  TypeInfo& info = TypeRegistry::Register(typeid(T), std::move(name));
  info.component = std::is_base_of_v<Component, T>;
  info.abstract = std::is_abstract_v<T>;
  if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::make_shared<T>(); };
  if constexpr (requires(MessageTable<T>& m) { T::RegisterMessages(m); }) {
    MessageTable<T> table(info);
    T::RegisterMessages(table);
  }
  if constexpr (requires { &T::DescribeFields; }) RegisterSerializedFields<T>(info);
  return info;
}

}  // namespace engine

// Registers a type at load time of the library that defines it: ENGINE_REGISTER_TYPE(MyComponent).
#define ENGINE_REGISTER_TYPE_NAMED(T, NAME)                                        \
  namespace {                                                                      \
  [[maybe_unused]] const bool engineRegistered_##NAME = (::engine::RegisterType<T>(#NAME), true); \
  }
#define ENGINE_REGISTER_TYPE(T) ENGINE_REGISTER_TYPE_NAMED(T, T)
