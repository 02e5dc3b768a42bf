/*
 * Converts between C++ values and JSON, with one specialisation chosen at compile time per kind of
 * type. Containers, optionals and enums pass their content on to the specialisation of the inner
 * type, so nested types combine without extra code. Readers record problems in the ReadContext and
 * go on instead of throwing; composite readers compare the error count before and after, and
 * replace the destination when it has not grown. Object references are the special case: reading
 * resolves them through callbacks of the context, and cloning redirects them through CloneRemap.
 */
#pragma once
// How each kind of serialized field reads from JSON, writes to JSON and copies into a clone.
// FieldValue<V> is the customisation point: a kit adds a specialisation for a value type of its own.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/content/JsonFile.h"
#include "engine/content/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/serialization/ReadContext.h"

namespace engine {

template <class T>
class Fields;

// Read (json, value, context), Write (value, context) -> json, Copy (source, destination, remap).
template <class V, class Enable = void>
struct FieldValue;

// True when all three operations compile for V. The primary FieldValue has no definition, so a
// type without a specialisation fails here.
template <class V>
concept SerializableValue = requires(const Json& j, V& v, const V& cv, ReadContext& rc, WriteContext& wc,
                                     const CloneRemap& remap) {
  FieldValue<V>::Read(j, v, rc);
  { FieldValue<V>::Write(cv, wc) } -> std::convertible_to<Json>;
  FieldValue<V>::Copy(cv, v, remap);
};

// A plain struct or class that lists its own fields: static void DescribeFields(engine::Fields<V>&).
template <class V>
concept DescribesFields = requires { &V::DescribeFields; };

namespace detail {
// The fields of V: its own list, or the list of the base class that declared DescribeFields.
template <class V>
const Fields<V>& DescribedFields();

inline const char* JsonKind(const Json& j) { return j.type_name(); }

// Out of line: every field reader reports through it.
void TypeError(ReadContext& c, const char* expected, const Json& j);

template <class N>
void NumberOutOfRange(ReadContext& c) {
  // The wording follows the field's type, not the JSON value: an integer too large for a float
  // field is still reported as a float problem.
  c.Error(std::is_floating_point_v<N> ? "number out of range for a float" : "integer out of range");
}

// Reads a number field, reporting a wrong type or a number the field cannot hold.
template <class N>
void ReadNumber(const Json& j, N& v, ReadContext& c, const char* expected) {
  switch (JsonText::ToNumber(j, v)) {
    case JsonText::NumberFault::None: return;
    case JsonText::NumberFault::WrongType: return TypeError(c, expected, j);
    case JsonText::NumberFault::OutOfRange: return NumberOutOfRange<N>(c);
  }
}

// The Copy for values that hold no object reference, so the remap is ignored. A type that can
// contain a Ref must not inherit this, or its clone would keep pointing at the source's objects.
struct ValueCopy {
  template <class V>
  static void Copy(const V& s, V& d, const CloneRemap&) {
    d = s;
  }
};

// Reads n floats from an array or from an object with the given member names.
template <class N>
bool ReadNumbers(const Json& j, std::initializer_list<const char*> names, N* out, ReadContext& c,
                 size_t required) {
  // The caller fills out beforehand, because an optional entry that is absent leaves its slot
  // untouched. On failure the earlier slots may already be overwritten, so callers pass a scratch
  // array and use it only when the result is true.
  const char* kind = std::is_floating_point_v<N> ? "numbers" : "integers";
  auto one = [&](const Json& v, N& dst) {
    switch (JsonText::ToNumber(v, dst)) {
      case JsonText::NumberFault::None: return true;
      case JsonText::NumberFault::WrongType: TypeError(c, kind, v); return false;
      case JsonText::NumberFault::OutOfRange: NumberOutOfRange<N>(c); return false;
    }
    return false;
  };
  if (j.is_array()) {
    // Between required and names.size() items are accepted: 3 or 4 for a colour, exactly 3 for a
    // Vector3.
    if (j.size() < required || j.size() > names.size()) {
      c.Error("expected an array of " + std::to_string(names.size()) + " " + kind + ", found " +
              std::to_string(j.size()) + " items");
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i)
      if (!one(j[i], out[i])) return false;
    return true;
  }
  if (j.is_object()) {
    size_t i = 0;
    for (const char* n : names) {
      auto it = j.find(n);
      if (it == j.end()) {
        // The required members are the first ones in names. For a colour that is r, g and b, so a
        // missing "a" is accepted. Members not in names are ignored.
        if (i < required) return c.Error(std::string("missing member ") + n), false;
      } else if (!one(*it, out[i])) {
        return false;
      }
      ++i;
    }
    return true;
  }
  TypeError(c, "an array or object", j);
  return false;
}

template <class N>
Json WriteNumbers(std::initializer_list<N> values) {
  Json a = Json::array();
  for (N v : values) {
    if constexpr (std::is_floating_point_v<N>) {
      // JSON has no literal for NaN or infinity, so they are written as text; the floating-point
      // FieldValue below reads these three spellings back.
      if (!std::isfinite(v)) {
        a.push_back(std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity"));
        continue;
      }
    }
    a.push_back(v);
  }
  return a;
}

template <class T>
Object* AsObject(T* p) {
  // A T derived from Object converts statically. Any other T, such as an interface that a
  // component implements, needs dynamic_cast to reach the Object part of the same instance.
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<Object*>(p);
  else
    return dynamic_cast<Object*>(p);
}

// The T of an object: the object itself, a game object's first T component, or a component's game object.
template <class T>
T* ObjectAs(Object* o) {
  if (!o) return nullptr;
  // The object itself is tried first, so asking for a GameObject with a GameObject returns it
  // without looking at its components.
  if (T* t = dynamic_cast<T*>(o)) return t;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    // Components are tried in stored order, so with several matches the earliest one wins.
    for (const auto& comp : go->components())
      if (T* t = dynamic_cast<T*>(comp.get())) return t;
  } else if (auto* comp = dynamic_cast<Component*>(o)) {
    // Only the owning game object is tried, not its other components: a reference to one component
    // does not turn into a sibling of another type.
    if (T* t = dynamic_cast<T*>(comp->gameObjectPtr())) return t;
  }
  return nullptr;
}

template <class T>
Ref<T> RefTo(Object* o) {
  // The Ref joins the liveness of the Object with the pointer to its T part, since a T that is an
  // interface need not have a liveness of its own. No match gives an empty Ref.
  T* t = ObjectAs<T>(o);
  return t ? Ref<T>(AsObject(t)->liveness(), t) : Ref<T>();
}
}  // namespace detail

template <>
struct FieldValue<bool> : detail::ValueCopy {
  static void Read(const Json& j, bool& v, ReadContext& c) {
    // Numbers are not taken as booleans: 0 and 1 are type errors and leave v as it was.
    if (!j.is_boolean()) return detail::TypeError(c, "a boolean", j);
    v = j.get<bool>();
  }
  static Json Write(const bool& v, WriteContext&) { return v; }
};

// Covers every integer type but bool. The range is that of V, so 300 is an error for a uint8_t
// field.
template <class V>
struct FieldValue<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : detail::ValueCopy {
  static void Read(const Json& j, V& v, ReadContext& c) { detail::ReadNumber(j, v, c, "an integer"); }
  static Json Write(const V& v, WriteContext&) { return v; }
};

template <class V>
struct FieldValue<V, std::enable_if_t<std::is_floating_point_v<V>>> : detail::ValueCopy {
  static void Read(const Json& j, V& v, ReadContext& c) {
    // The spellings that WriteNumbers uses for values JSON cannot express; any other string goes
    // on to ReadNumber.
    if (j.is_string() && (j == "Infinity" || j == "-Infinity" || j == "NaN")) {
      v = j == "NaN" ? std::numeric_limits<V>::quiet_NaN()
                     : (j == "Infinity" ? std::numeric_limits<V>::infinity() : -std::numeric_limits<V>::infinity());
    } else {
      detail::ReadNumber(j, v, c, "a number");
    }
  }
  // Writes a list of one and takes its only element, so single numbers and vectors spell NaN and
  // infinity alike.
  static Json Write(const V& v, WriteContext&) { return detail::WriteNumbers<V>({v})[0]; }
};

// Enums are stored as their number.
template <class V>
struct FieldValue<V, std::enable_if_t<std::is_enum_v<V>>> : detail::ValueCopy {
  using U = std::underlying_type_t<V>;
  static void Read(const Json& j, V& v, ReadContext& c) {
    // Read as the underlying integer and assigned only if that added no error. The number is not
    // checked against the enumerators, so one without a name is stored too.
    U u = static_cast<U>(v);
    const size_t before = c.errors.size();
    FieldValue<U>::Read(j, u, c);
    if (c.errors.size() == before) v = static_cast<V>(u);
  }
  static Json Write(const V& v, WriteContext& c) { return FieldValue<U>::Write(static_cast<U>(v), c); }
};

template <>
struct FieldValue<std::string> : detail::ValueCopy {
  static void Read(const Json& j, std::string& v, ReadContext& c) {
    if (!j.is_string()) return detail::TypeError(c, "a string", j);
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct FieldValue<Vector2> : detail::ValueCopy {
  static void Read(const Json& j, Vector2& v, ReadContext& c) {
    // The vector readers below share this pattern: read into a scratch array, then assign in one
    // go. If x is fine and y is not, v keeps both old components instead of a mix.
    float f[2] = {v.x, v.y};
    if (detail::ReadNumbers(j, {"x", "y"}, f, c, 2)) v = Vector2(f[0], f[1]);
  }
  static Json Write(const Vector2& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y}); }
};

template <>
struct FieldValue<Vector3> : detail::ValueCopy {
  static void Read(const Json& j, Vector3& v, ReadContext& c) {
    float f[3] = {v.x, v.y, v.z};
    if (detail::ReadNumbers(j, {"x", "y", "z"}, f, c, 3)) v = Vector3(f[0], f[1], f[2]);
  }
  static Json Write(const Vector3& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y, v.z}); }
};

template <>
struct FieldValue<Vector4> : detail::ValueCopy {
  static void Read(const Json& j, Vector4& v, ReadContext& c) {
    float f[4] = {v.x, v.y, v.z, v.w};
    if (detail::ReadNumbers(j, {"x", "y", "z", "w"}, f, c, 4)) v = Vector4(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const Vector4& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y, v.z, v.w}); }
};

template <>
struct FieldValue<Quaternion> : detail::ValueCopy {
  static void Read(const Json& j, Quaternion& v, ReadContext& c) {
    // The array form lists x, y, z, w in that order, with w last.
    float f[4] = {v.x, v.y, v.z, v.w};
    if (detail::ReadNumbers(j, {"x", "y", "z", "w"}, f, c, 4)) v = Quaternion(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const Quaternion& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y, v.z, v.w}); }
};

// Colours: r, g, b and an optional alpha (1 when left out).
template <>
struct FieldValue<Color> : detail::ValueCopy {
  static void Read(const Json& j, Color& v, ReadContext& c) {
    // Alpha starts at 1 and not at v.a, so [1, 0, 0] is opaque red whatever alpha the field had
    // before.
    float f[4] = {v.r, v.g, v.b, 1.0f};
    if (detail::ReadNumbers(j, {"r", "g", "b", "a"}, f, c, 3)) v = Color(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const Color& v, WriteContext&) { return detail::WriteNumbers({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldValue<Color32> : detail::ValueCopy {
  static void Read(const Json& j, Color32& v, ReadContext& c) {
    // Reading as uint8_t limits each channel to 0 to 255, so 256 is reported as out of range. A
    // missing alpha becomes 255, the opaque value here.
    uint8_t f[4] = {v.r, v.g, v.b, 255};
    if (detail::ReadNumbers(j, {"r", "g", "b", "a"}, f, c, 3)) v = Color32(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const Color32& v, WriteContext&) {
    return detail::WriteNumbers<int>({v.r, v.g, v.b, v.a});
  }
};

template <>
struct FieldValue<Vector2Int> : detail::ValueCopy {
  static void Read(const Json& j, Vector2Int& v, ReadContext& c) {
    // The int32_t array picks the integer form of ReadNumbers, which also makes its messages speak
    // of integers.
    int32_t f[2] = {v.x, v.y};
    if (detail::ReadNumbers(j, {"x", "y"}, f, c, 2)) v = Vector2Int(f[0], f[1]);
  }
  static Json Write(const Vector2Int& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y}); }
};

template <>
struct FieldValue<Vector3Int> : detail::ValueCopy {
  static void Read(const Json& j, Vector3Int& v, ReadContext& c) {
    int32_t f[3] = {v.x, v.y, v.z};
    if (detail::ReadNumbers(j, {"x", "y", "z"}, f, c, 3)) v = Vector3Int(f[0], f[1], f[2]);
  }
  static Json Write(const Vector3Int& v, WriteContext&) { return detail::WriteNumbers({v.x, v.y, v.z}); }
};

template <>
struct FieldValue<Rect> : detail::ValueCopy {
  static void Read(const Json& j, Rect& v, ReadContext& c) {
    // The array form means x, y, width, height: the last two are a size, not the opposite corner.
    float f[4] = {v.x(), v.y(), v.width(), v.height()};
    if (detail::ReadNumbers(j, {"x", "y", "width", "height"}, f, c, 4)) v = Rect(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const Rect& v, WriteContext&) {
    // Written with member names, unlike the vectors; the reader accepts this form as well as an
    // array.
    return Json{{"x", v.x()}, {"y", v.y()}, {"width", v.width()}, {"height", v.height()}};
  }
};

template <>
struct FieldValue<RectInt> : detail::ValueCopy {
  static void Read(const Json& j, RectInt& v, ReadContext& c) {
    // Same layout as Rect, in integers, and all four values are required.
    int32_t f[4] = {v.x(), v.y(), v.width(), v.height()};
    if (detail::ReadNumbers(j, {"x", "y", "width", "height"}, f, c, 4)) v = RectInt(f[0], f[1], f[2], f[3]);
  }
  static Json Write(const RectInt& v, WriteContext&) {
    return Json{{"x", v.x()}, {"y", v.y()}, {"width", v.width()}, {"height", v.height()}};
  }
};

// Bounds: {"center": [...], "extents": [...]}.
template <>
struct FieldValue<Bounds> : detail::ValueCopy {
  static void Read(const Json& j, Bounds& v, ReadContext& c) {
    if (!j.is_object()) return detail::TypeError(c, "an object", j);
    // Starts from the current values, so a member that is left out or fails to read keeps its old
    // value while the other is still applied.
    Vector3 center = v.center(), extents = v.extents();
    if (auto it = j.find("center"); it != j.end()) FieldValue<Vector3>::Read(*it, center, c);
    if (auto it = j.find("extents"); it != j.end()) FieldValue<Vector3>::Read(*it, extents, c);
    v.set_center(center);
    v.set_extents(extents);
  }
  static Json Write(const Bounds& v, WriteContext& c) {
    return Json{{"center", FieldValue<Vector3>::Write(v.center(), c)},
                {"extents", FieldValue<Vector3>::Write(v.extents(), c)}};
  }
};

// A layer mask: its number, or a list of layer names.
template <>
struct FieldValue<LayerMask> : detail::ValueCopy {
  static void Read(const Json& j, LayerMask& v, ReadContext& c) {
    if (j.is_array()) {
      // Names are combined into a local mask, so an unknown name leaves v unchanged. Layers 3 and
      // 5 give 8 | 32 = 40, and an empty list gives 0.
      int32_t mask = 0;
      for (const auto& n : j) {
        // An entry that is not text gets -1 and is reported in the same way as an unknown name.
        const int layer = n.is_string() ? LayerMask::NameToLayer(n.get<std::string>()) : -1;
        if (layer < 0) return c.Error("unknown layer " + n.dump());
        mask |= int32_t(1) << layer;
      }
      v = LayerMask(mask);
      return;
    }
    FieldValue<int32_t>::Read(j, v.value, c);
  }
  // Written as a number even if it was read from names.
  static Json Write(const LayerMask& v, WriteContext&) { return v.value; }
};

// A reference to an engine object: null, {"ref": <local id>} for an object of the same prefab or
// scene, or {"asset": "<address or GUID>"} for an asset. A clone's reference is remapped.
template <class T>
struct FieldValue<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& c) {
    // null is a valid value that clears the reference; the error paths below leave v as it was.
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_object()) return detail::TypeError(c, "null or an object with \"ref\" or \"asset\"", j);
    // "ref" is looked at first, so it wins when an object has both members.
    if (auto it = j.find("ref"); it != j.end()) {
      if (!it->is_number_integer()) return detail::TypeError(c, "a local id", *it);
      const int64_t id = it->get<int64_t>();
      // The callback is optional; without one, every id counts as not found.
      Object* o = c.localObject ? c.localObject(id) : nullptr;
      if (!o) return c.Error("no object with local id " + std::to_string(id));
      // RefTo widens the match: an id that names a game object can fill a field of a component
      // type with that object's first such component.
      Ref<T> r = detail::RefTo<T>(o);
      if (!r) return c.Error("the object with local id " + std::to_string(id) + " is no " + TypeRegistry::Demangle(typeid(T).name()));
      v = std::move(r);
      return;
    }
    if (auto it = j.find("asset"); it != j.end()) {
      if (!it->is_string()) return detail::TypeError(c, "an asset key", *it);
      const std::string key = it->get<std::string>();
      // The lookup is told the wanted type, but its result still goes through RefTo, which has the
      // final say on whether it fits.
      Object* o = c.asset ? c.asset(key, typeid(T)) : nullptr;
      if (!o) return c.Error("asset '" + key + "' not found");
      Ref<T> r = detail::RefTo<T>(o);
      if (!r) return c.Error("asset '" + key + "' is no " + TypeRegistry::Demangle(typeid(T).name()));
      v = std::move(r);
      return;
    }
    c.Error("a reference needs \"ref\" or \"asset\"");
  }
  static Json Write(const Ref<T>& v, WriteContext& c) {
    Object* o = v ? detail::AsObject(v.get()) : nullptr;
    if (!o) return nullptr;
    // A local id is preferred to an asset key, so a target inside the same prefab or scene is
    // written as local.
    if (c.localId)
      if (auto id = c.localId(o)) return Json{{"ref", *id}};
    if (c.assetKey)
      if (std::string key = c.assetKey(*o); !key.empty()) return Json{{"asset", key}};
    // Losing a reference is a warning and not an error, so the rest of the object is still
    // written.
    c.warnings.push_back("a reference to " + o->ToString() + " is neither local nor an asset; written as null");
    return nullptr;
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, const CloneRemap& remap) {
    Object* o = s ? detail::AsObject(s.get()) : nullptr;
    // Without a remap the clone refers to the same object as the source; a remap that answers null
    // leaves the clone's reference empty.
    Object* m = o && remap ? remap(o) : o;
    d = m ? detail::RefTo<T>(m) : Ref<T>();
  }
};

template <class V>
struct FieldValue<std::vector<V>> {
  static void Read(const Json& j, std::vector<V>& v, ReadContext& c) {
    if (!j.is_array()) return detail::TypeError(c, "an array", j);
    const size_t before = c.errors.size();
    // Items are gathered aside and reading goes on after a bad one, so one pass reports every
    // faulty item, while v is replaced only if there was none.
    std::vector<V> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // Adds the index, such as "[2]", to the context while this item is read; the scope ends with
      // each turn of the loop.
      ReadScope scope(c, "[" + std::to_string(i) + "]");
      // Each item starts from V{} and not from the old element at that index, so a struct item
      // that omits a field gets the default.
      V item{};
      FieldValue<V>::Read(j[i], item, c);
      out.push_back(std::move(item));
    }
    if (c.errors.size() == before) v = std::move(out);
  }
  static Json Write(const std::vector<V>& v, WriteContext& c) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(FieldValue<V>::Write(item, c));
    return a;
  }
  static void Copy(const std::vector<V>& s, std::vector<V>& d, const CloneRemap& remap) {
    // Booleans hold no references, so the packed vector is assigned whole.
    if constexpr (std::is_same_v<V, bool>) {
      d = s;
    } else {
      d.clear();
      d.reserve(s.size());
      for (const auto& item : s) {
        V copy{};
        // Copied one by one so that references inside the items, at any depth, go through the
        // remap; a plain assignment would skip it.
        FieldValue<V>::Copy(item, copy, remap);
        d.push_back(std::move(copy));
      }
    }
  }
};

// An optional value: null when absent.
template <class V>
struct FieldValue<std::optional<V>> {
  static void Read(const Json& j, std::optional<V>& v, ReadContext& c) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    // Starts from the value already held, if any, so a struct that omits a field keeps the old
    // one, unlike the items of a vector.
    V item = v.value_or(V{});
    const size_t before = c.errors.size();
    FieldValue<V>::Read(j, item, c);
    if (c.errors.size() == before) v = std::move(item);
  }
  static Json Write(const std::optional<V>& v, WriteContext& c) {
    // The explicit Json gives both branches one type.
    return v ? FieldValue<V>::Write(*v, c) : Json(nullptr);
  }
  static void Copy(const std::optional<V>& s, std::optional<V>& d, const CloneRemap& remap) {
    if (!s) {
      d.reset();
      return;
    }
    // Goes through V's own Copy for the sake of references inside the value.
    V copy{};
    FieldValue<V>::Copy(*s, copy, remap);
    d = std::move(copy);
  }
};

// An ordered map: a JSON object for text keys, else an array of [key, value] pairs; order kept.
template <class K, class V>
struct FieldValue<tsl::ordered_map<K, V>> {
  using Map = tsl::ordered_map<K, V>;
  static void Read(const Json& j, Map& v, ReadContext& c) {
    const size_t before = c.errors.size();
    Map out;
    if constexpr (std::is_same_v<K, std::string>) {
      if (!j.is_object()) return detail::TypeError(c, "an object", j);
      for (auto it = j.begin(); it != j.end(); ++it) {
        ReadScope scope(c, it.key());
        V item{};
        FieldValue<V>::Read(it.value(), item, c);
        out.insert_or_assign(it.key(), std::move(item));
      }
    } else {
      if (!j.is_array()) return detail::TypeError(c, "an array of [key, value] pairs", j);
      for (size_t i = 0; i < j.size(); ++i) {
        ReadScope scope(c, "[" + std::to_string(i) + "]");
        // A malformed pair is reported and skipped, so the remaining pairs are still checked; the
        // recorded error keeps v from being replaced.
        if (!j[i].is_array() || j[i].size() != 2) {
          detail::TypeError(c, "a [key, value] pair", j[i]);
          continue;
        }
        K key{};
        V item{};
        FieldValue<K>::Read(j[i][0], key, c);
        FieldValue<V>::Read(j[i][1], item, c);
        // Has to come before the insertion, after which the key would always be present.
        if (out.contains(key)) c.Error("duplicate key");
        out.insert_or_assign(std::move(key), std::move(item));
      }
    }
    if (c.errors.size() == before) v = std::move(out);
  }
  static Json Write(const Map& v, WriteContext& c) {
    if constexpr (std::is_same_v<K, std::string>) {
      Json o = Json::object();
      for (const auto& [k, item] : v) o[k] = FieldValue<V>::Write(item, c);
      return o;
    } else {
      Json a = Json::array();
      for (const auto& [k, item] : v) a.push_back(Json::array({FieldValue<K>::Write(k, c), FieldValue<V>::Write(item, c)}));
      return a;
    }
  }
  static void Copy(const Map& s, Map& d, const CloneRemap& remap) {
    // Built aside and moved in at the end. Keys are copied through their own Copy too, so keys
    // that are references get remapped; if two then become equal, the later entry's value stays.
    Map out;
    for (const auto& [k, item] : s) {
      K key{};
      V copy{};
      FieldValue<K>::Copy(k, key, remap);
      FieldValue<V>::Copy(item, copy, remap);
      out.insert_or_assign(std::move(key), std::move(copy));
    }
    d = std::move(out);
  }
};

// A nested plain struct with its own field list: a JSON object of its fields.
template <class V>
  requires DescribesFields<V> && (!std::is_base_of_v<Object, V>)
struct FieldValue<V> {
  // These are declarations because Fields is only forward-declared in this header. The requires
  // clause leaves out types derived from Object, which are stored through a Ref and not nested by
  // value.
  static void Read(const Json& j, V& v, ReadContext& c);
  static Json Write(const V& v, WriteContext& c);
  static void Copy(const V& s, V& d, const CloneRemap& remap);
};

}  // namespace engine
