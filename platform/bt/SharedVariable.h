#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace bt {

// A named value a tree's tasks share. Tasks hold Shared<T> handles; binding a task field to a tree
// variable makes the handle point at the tree's variable.
class SharedVariable {
 public:
  virtual ~SharedVariable() = default;
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  virtual std::any GetValue() const = 0;
  // False when the value is not of the variable's type.
  virtual bool SetValue(const std::any& v) = 0;
  virtual const std::type_info& ValueType() const = 0;
  virtual std::shared_ptr<SharedVariable> Clone() const = 0;

 private:
  std::string name_;
};

template <class T>
class SharedVariableT final : public SharedVariable {
 public:
  SharedVariableT() = default;
  explicit SharedVariableT(T v) : value(std::move(v)) {}
  T value{};
  std::any GetValue() const override { return value; }
  bool SetValue(const std::any& v) override {
    if (const T* t = std::any_cast<T>(&v)) {
      value = *t;
      return true;
    }
    return false;
  }
  const std::type_info& ValueType() const override { return typeid(T); }
  std::shared_ptr<SharedVariable> Clone() const override {
    auto c = std::make_shared<SharedVariableT<T>>(value);
    c->SetName(Name());
    return c;
  }
};

// A task's handle on a shared value: its own value until bound to a tree variable of the same type.
// An unbound handle of a small plain value keeps it in itself (a read is a load from the task, not
// from a separate variable); a copy shares the value with the original, as two handles on one
// variable do. Other values always live in a variable.
template <class T, bool Inline = std::is_trivially_copyable_v<T> && sizeof(T) <= 16>
class Shared;

template <class T>
class Shared<T, false> {
 public:
  Shared() : var_(std::make_shared<SharedVariableT<T>>()) {}
  Shared(T v) : var_(std::make_shared<SharedVariableT<T>>(std::move(v))) {}

  const T& Value() const { return var_->value; }
  void SetValue(T v) { var_->value = std::move(v); }
  operator const T&() const { return var_->value; }
  Shared& operator=(T v) {
    var_->value = std::move(v);
    return *this;
  }
  bool IsShared() const { return !var_->Name().empty(); }
  const std::string& Name() const { return var_->Name(); }

  // Points this handle at a tree variable; false when its type differs.
  bool Bind(const std::shared_ptr<SharedVariable>& v) {
    auto typed = std::dynamic_pointer_cast<SharedVariableT<T>>(v);
    if (!typed) return false;
    var_ = std::move(typed);
    return true;
  }
  const std::shared_ptr<SharedVariableT<T>>& Variable() const { return var_; }

 private:
  std::shared_ptr<SharedVariableT<T>> var_;
};

template <class T>
class Shared<T, true> {
 public:
  Shared() = default;
  Shared(T v) : value_(std::move(v)) {}
  Shared(const Shared& other) : var_(other.Variable()) {}
  Shared& operator=(const Shared& other) {
    if (this != &other) var_ = other.Variable();
    return *this;
  }

  const T& Value() const { return var_ ? var_->value : value_; }
  void SetValue(T v) { (var_ ? var_->value : value_) = std::move(v); }
  operator const T&() const { return Value(); }
  Shared& operator=(T v) {
    SetValue(std::move(v));
    return *this;
  }
  bool IsShared() const { return var_ && !var_->Name().empty(); }
  const std::string& Name() const {
    static const std::string unnamed;
    return var_ ? var_->Name() : unnamed;
  }

  // Points this handle at a tree variable; false when its type differs.
  bool Bind(const std::shared_ptr<SharedVariable>& v) {
    auto typed = std::dynamic_pointer_cast<SharedVariableT<T>>(v);
    if (!typed) return false;
    var_ = std::move(typed);
    return true;
  }
  // The variable behind the handle; an unbound handle moves its value into a variable of its own.
  const std::shared_ptr<SharedVariableT<T>>& Variable() const {
    if (!var_) var_ = std::make_shared<SharedVariableT<T>>(std::move(value_));
    return var_;
  }

 private:
  mutable std::shared_ptr<SharedVariableT<T>> var_;
  mutable T value_{};
};

using SharedGameObject = Shared<engine::Ref<engine::GameObject>>;
using SharedTransform = Shared<engine::Ref<engine::Transform>>;
using SharedFloat = Shared<float>;
using SharedInt = Shared<int>;
using SharedBool = Shared<bool>;
using SharedVector3 = Shared<engine::Vector3>;
using SharedString = Shared<std::string>;

}  // namespace bt
