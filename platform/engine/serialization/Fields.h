#pragma once
// The serialized fields of a component, data asset or plain struct, declared once:
//
//   static void DescribeFields(engine::Fields<Mover>& f) {
//     f.Base<MoverBase>()("speed", &Mover::speed)("target", &Mover::target);
//   }
//
// The one list loads the object from prefab, scene or asset JSON, copies it into a clone (references
// inside the clone remapped) and dumps it. A registered type (engine::RegisterType, ENGINE_REGISTER_TYPE)
// that declares DescribeFields gets its field functions filled; a type that declares none uses the
// list of the nearest base class that does.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialization/FieldValue.h"

namespace engine {

template <class T>
class Fields {
 public:
  struct Entry {
    std::string name;
    std::function<void(const Json&, T&, ReadContext&)> read;
    std::function<Json(const T&, WriteContext&)> write;
    std::function<void(const T&, T&, const CloneRemap&)> copy;
  };

  // Adds a field: a member of T or of a base of T.
  template <class M, class U>
    requires std::is_base_of_v<U, T>
  Fields& operator()(std::string name, M U::*member) {
    static_assert(SerializableValue<M>, "this member type cannot be serialized (see engine/serialization/FieldValue.h)");
    Add(Entry{std::move(name),
              [member](const Json& j, T& t, ReadContext& c) { FieldValue<M>::Read(j, t.*member, c); },
              [member](const T& t, WriteContext& c) { return Json(FieldValue<M>::Write(t.*member, c)); },
              [member](const T& s, T& d, const CloneRemap& r) { FieldValue<M>::Copy(s.*member, d.*member, r); }});
    return *this;
  }

  // Adds the fields of a base class B (its own DescribeFields list).
  template <class B>
    requires std::is_base_of_v<B, T> && DescribesFields<B>
  Fields& Base() {
    for (const auto& e : detail::DescribedFields<B>().entries())
      Add(Entry{e.name, [read = e.read](const Json& j, T& t, ReadContext& c) { read(j, static_cast<B&>(t), c); },
                [write = e.write](const T& t, WriteContext& c) { return write(static_cast<const B&>(t), c); },
                [copy = e.copy](const T& s, T& d, const CloneRemap& r) {
                  copy(static_cast<const B&>(s), static_cast<B&>(d), r);
                }});
    return *this;
  }

  const std::vector<Entry>& entries() const { return entries_; }

  // Reads the fields found in a JSON object; fields left out keep their value, unknown names are warned about.
  void Read(const Json& j, T& t, ReadContext& c) const {
    if (!j.is_object()) return detail::TypeError(c, "an object of fields", j);
    for (const auto& e : entries_) {
      auto it = j.find(e.name);
      if (it == j.end()) continue;
      ReadScope scope(c, e.name);
      try {
        e.read(*it, t, c);
      } catch (const std::exception& ex) {
        c.Error(ex.what());
      }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!Has(it.key())) c.Warning("unknown field '" + it.key() + "'");
  }
  Json Write(const T& t, WriteContext& c) const {
    Json o = Json::object();
    for (const auto& e : entries_) o[e.name] = e.write(t, c);
    return o;
  }
  void Copy(const T& s, T& d, const CloneRemap& remap) const {
    for (const auto& e : entries_) e.copy(s, d, remap);
  }
  bool Has(const std::string& name) const {
    for (const auto& e : entries_)
      if (e.name == name) return true;
    return false;
  }

 private:
  void Add(Entry e) {
    if (Has(e.name)) throw std::logic_error("serialized field '" + e.name + "' declared twice");
    entries_.push_back(std::move(e));
  }
  std::vector<Entry> entries_;
};

// The type-erased field functions of a registered object type, kept in TypeInfo::fields.
struct SerializedFieldSet {
  std::vector<std::string> names;
  std::function<void(const Json&, Object&, ReadContext&)> read;
  std::function<Json(const Object&, WriteContext&)> write;
};

namespace detail {
template <class F>
struct DescribeArg;
template <class B>
struct DescribeArg<void (*)(Fields<B>&)> {
  using type = B;
};

template <class V>
const Fields<V>& DescribedFields() {
  static const Fields<V> fields = [] {
    Fields<V> f;
    using Declared = typename DescribeArg<decltype(&V::DescribeFields)>::type;
    if constexpr (std::is_same_v<Declared, V>)
      V::DescribeFields(f);
    else
      f.template Base<Declared>();
    return f;
  }();
  return fields;
}
}  // namespace detail

template <class T>
void RegisterSerializedFields(TypeInfo& info) {
  const Fields<T>& f = detail::DescribedFields<T>();
  info.copyFields = [](const Object& s, Object& d, const CloneRemap& remap) {
    detail::DescribedFields<T>().Copy(static_cast<const T&>(s), static_cast<T&>(d), remap);
  };
  auto set = std::make_shared<SerializedFieldSet>();
  for (const auto& e : f.entries()) set->names.push_back(e.name);
  set->read = [](const Json& j, Object& o, ReadContext& c) { detail::DescribedFields<T>().Read(j, static_cast<T&>(o), c); };
  set->write = [](const Object& o, WriteContext& c) {
    return detail::DescribedFields<T>().Write(static_cast<const T&>(o), c);
  };
  info.fields = std::shared_ptr<const SerializedFieldSet>(std::move(set));
}

template <class V>
  requires DescribesFields<V> && (!std::is_base_of_v<Object, V>)
void FieldValue<V>::Read(const Json& j, V& v, ReadContext& c) {
  detail::DescribedFields<V>().Read(j, v, c);
}
template <class V>
  requires DescribesFields<V> && (!std::is_base_of_v<Object, V>)
Json FieldValue<V>::Write(const V& v, WriteContext& c) {
  return detail::DescribedFields<V>().Write(v, c);
}
template <class V>
  requires DescribesFields<V> && (!std::is_base_of_v<Object, V>)
void FieldValue<V>::Copy(const V& s, V& d, const CloneRemap& remap) {
  detail::DescribedFields<V>().Copy(s, d, remap);
}

}  // namespace engine
