#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "task/CancellationToken.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace rx {

class CompositeDisposable;

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

namespace detail {
struct DisposeState {
  bool disposed = false;
  std::function<void()> action;
  std::vector<task::CancellationTokenRegistration> links;  // lifetimes it is tied to
  void Dispose();
};
}  // namespace detail

// A subscription or any other thing that can be ended once. Copies refer to the same thing; an empty
// Disposable does nothing.
class Disposable final : public IDisposable {
 public:
  Disposable() = default;
  static Disposable Create(std::function<void()> action);
  static Disposable Empty() { return {}; }

  void Dispose() override {
    if (s_) s_->Dispose();
  }
  bool IsDisposed() const { return !s_ || s_->disposed; }
  bool operator==(const Disposable& o) const { return s_ == o.s_; }

  // Ties it to a lifetime: disposed with the composite, or when the component or game object is destroyed.
  Disposable& AddTo(CompositeDisposable& composite);
  Disposable& AddTo(const engine::Component* component);
  Disposable& AddTo(const engine::GameObject* gameObject);
  Disposable& AddTo(const task::CancellationToken& token);

 private:
  std::shared_ptr<detail::DisposeState> s_;
};

// A group of disposables ended together. Clear ends them and stays usable; Dispose ends them and
// ends every disposable added later at once.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override = default;

  void Add(Disposable d);
  bool Remove(const Disposable& d);
  void Clear();
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace rx
