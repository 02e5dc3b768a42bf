/*
 * Each type with its own fields lists them in a static DescribeFields, which pairs a name in the
 * file with a member pointer. Reading, writing and the tests' dumps go by these lists, so a member
 * left out of its list has no place in a file. Mover pulls in its base's list before its own, and
 * its Awake copies some fields aside so that tests can tell whether they were filled in time.
 */
#pragma once
// Component and data types with serialized fields of every kind, for the serialization tests.
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/Engine.h"
#include "engine/serialization/Fields.h"

namespace sertest {

// The values have gaps, so a file's number must be taken as the enumerator's value and not its
// position: 2 is Run, 7 is Fly.
enum class Mode { Idle = 0, Run = 2, Fly = 7 };

struct Stats {
  int hp = 10;
  std::vector<float> mult;
  // A reference inside a plain struct makes reading and cloning follow references below the
  // component's top level, in a member, an optional or a vector.
  engine::Ref<engine::Transform> anchor;
  static void DescribeFields(engine::Fields<Stats>& f) {
    f("hp", &Stats::hp)("mult", &Stats::mult)("anchor", &Stats::anchor);
  }
};

struct MoverBase : engine::MonoBehaviour {
  float speed = 1.5f;
  static void DescribeFields(engine::Fields<MoverBase>& f) { f("speed", &MoverBase::speed); }
};

struct Mover : MoverBase {
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  uint8_t small = 0;
  double precise = 0;
  Mode mode = Mode::Idle;
  std::string label = "none";
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion rot = engine::Quaternion::identity();
  engine::Color color = engine::Color::white();
  engine::Rect rect;
  engine::Bounds bounds;
  engine::Vector2Int cell;
  engine::RectInt area;
  engine::LayerMask mask;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::GameObject> other;
  engine::Ref<engine::Object> asset;
  // The element type is Mover itself, so a list can hold its own component as well as others.
  std::vector<engine::Ref<Mover>> peers;
  std::optional<int> maybe;
  std::optional<Stats> extra;
  Stats stats;
  std::vector<Stats> waves;
  // Keeps insertion order, so a dump lists the keys in the order the file had them.
  tsl::ordered_map<std::string, int> byName;
  // JSON object keys are strings, so a map with int keys is stored as an array of [key, value]
  // pairs.
  tsl::ordered_map<int, std::string> byId;
  // std::vector<bool> packs its bits and hands out proxies instead of bool references, so it can't
  // be handled quite like other vectors.
  std::vector<bool> bits;

  // What Awake saw: fields are read before the first wake call.
  int awakeCount = 0;
  // Both start at values the tests can tell apart from a filled field, so an Awake that ran too
  // early shows.
  float speedInAwake = 0;
  bool targetInAwake = false;
  void Awake() override {
    ++awakeCount;
    speedInAwake = speed;
    targetInAwake = static_cast<bool>(target);
  }

  static void DescribeFields(engine::Fields<Mover>& f) {
    // The base list comes first, which puts "speed" ahead of Mover's names. Each name may appear
    // once: a repeated one throws std::logic_error.
    f.Base<MoverBase>()("flag", &Mover::flag)("count", &Mover::count)("big", &Mover::big)("small", &Mover::small)(
        "precise", &Mover::precise)("mode", &Mover::mode)("label", &Mover::label)("v2", &Mover::v2)("v3", &Mover::v3)(
        "v4", &Mover::v4)("rot", &Mover::rot)("color", &Mover::color)("rect", &Mover::rect)("bounds", &Mover::bounds)(
        "cell", &Mover::cell)("area", &Mover::area)("mask", &Mover::mask)("target", &Mover::target)(
        "other", &Mover::other)("asset", &Mover::asset)("peers", &Mover::peers)("maybe", &Mover::maybe)(
        "extra", &Mover::extra)("stats", &Mover::stats)("waves", &Mover::waves)("byName", &Mover::byName)(
        "byId", &Mover::byId)("bits", &Mover::bits);
  }
};

// Declares no list of its own: it is serialized with Mover's.
struct FastMover : Mover {};

// A component without serialized fields.
struct Marker : engine::MonoBehaviour {};

// A data asset with fields.
struct Tuning : engine::ScriptableObject {
  float gravity = 9.8f;
  std::vector<std::string> names;
  static void DescribeFields(engine::Fields<Tuning>& f) { f("gravity", &Tuning::gravity)("names", &Tuning::names); }
};

}  // namespace sertest
