#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bt/SharedVariable.h"
#include "bt/Task.h"
#include "engine/serialization/FieldValue.h"

namespace bt {

// What reading a task's fields needs: the engine's read context (file, errors) and the tree's
// variables by name.
struct TaskReadContext {
  engine::ReadContext& engine;
  std::function<std::shared_ptr<SharedVariable>(const std::string&)> variable;
};

// The fields a tree asset may set on a task, declared once by the task class:
//   static void DescribeFields(bt::TaskFields<MoveTask>& f) { f("speed", &MoveTask::speed)("target", &MoveTask::target); }
// A Shared<T> field takes either a literal value or {"variable": "Name"}, which binds it to the tree's variable.
template <class T>
class TaskFields {
 public:
  using Reader = std::function<void(T&, const engine::Json&, TaskReadContext&)>;

  template <class M, class U>
    requires std::is_base_of_v<U, T>
  TaskFields& operator()(std::string name, M U::*member) {
    readers_[std::move(name)] = [member](T& t, const engine::Json& j, TaskReadContext& c) {
      ReadValue(t.*member, j, c);
    };
    return *this;
  }
  // Reads every field present in `fields`; unknown names are reported as warnings.
  void Read(T& task, const engine::Json& fields, TaskReadContext& c) const {
    if (!fields.is_object()) {
      c.engine.Error("task fields must be an object");
      return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      engine::ReadScope scope(c.engine, it.key());
      auto r = readers_.find(it.key());
      if (r == readers_.end())
        c.engine.Warning("unknown field");
      else
        r->second(task, it.value(), c);
    }
  }

 private:
  template <class V>
  static void ReadValue(Shared<V>& field, const engine::Json& j, TaskReadContext& c) {
    if (j.is_object() && j.contains("variable")) {
      const auto& name = j["variable"];
      std::shared_ptr<SharedVariable> v = name.is_string() && c.variable ? c.variable(name.get<std::string>()) : nullptr;
      if (!v)
        c.engine.Error("no tree variable " + name.dump());
      else if (!field.Bind(v))
        c.engine.Error("tree variable " + name.dump() + " has another type");
      return;
    }
    if constexpr (engine::SerializableValue<V>) {
      V value{};
      engine::FieldValue<V>::Read(j, value, c.engine);
      field.SetValue(std::move(value));
    } else {
      c.engine.Error("this shared field takes only a tree variable");
    }
  }
  template <class V>
  static void ReadValue(V& field, const engine::Json& j, TaskReadContext& c) {
    static_assert(engine::SerializableValue<V>, "task field type cannot be read from a tree asset");
    engine::FieldValue<V>::Read(j, field, c.engine);
  }

  std::unordered_map<std::string, Reader> readers_;
};

// Task classes and variable types by the names tree assets use.
class TaskRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Task>()>;
  using FieldReader = std::function<void(Task&, const engine::Json&, TaskReadContext&)>;
  using VariableFactory = std::function<std::shared_ptr<SharedVariable>(const engine::Json* value, engine::ReadContext&)>;

  template <class T>
  static void Register(const std::string& name) {
    static_assert(std::is_base_of_v<Task, T>);
    FieldReader reader;
    if constexpr (requires(TaskFields<T>& f) { T::DescribeFields(f); }) {
      auto fields = std::make_shared<TaskFields<T>>();
      T::DescribeFields(*fields);
      reader = [fields](Task& t, const engine::Json& j, TaskReadContext& c) { fields->Read(static_cast<T&>(t), j, c); };
    }
    Add(name, [] { return std::make_unique<T>(); }, std::move(reader));
  }
  // A shared-variable type usable in tree assets ("Float", "GameObject", or a game-defined name).
  template <class V>
  static void RegisterVariableType(const std::string& name) {
    AddVariableType(name, VariableFactoryOf<V>());
  }
  // Makes variables of type V, reading an asset's default value where V has a JSON form.
  template <class V>
  static VariableFactory VariableFactoryOf() {
    return [](const engine::Json* value, engine::ReadContext& c) -> std::shared_ptr<SharedVariable> {
      auto v = std::make_shared<SharedVariableT<V>>();
      if (!value || value->is_null()) return v;
      if constexpr (engine::SerializableValue<V>)
        engine::FieldValue<V>::Read(*value, v->value, c);
      else
        c.Error("this variable type takes no default value");
      return v;
    };
  }

  static void Add(const std::string& name, Factory factory, FieldReader reader);
  static void AddVariableType(const std::string& name, VariableFactory factory);
  static bool Has(std::string_view name);
  static std::unique_ptr<Task> Create(std::string_view name);
  static const FieldReader* ReaderOf(std::string_view name);
  static const VariableFactory* VariableType(std::string_view name);
};

}  // namespace bt
