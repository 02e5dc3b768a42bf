#pragma once
#include <deque>
#include <memory>
#include <utility>

#include "rx/Subject.h"

namespace rx {

// How a reactive property notifies (flags).
enum class ReactivePropertyMode : int32_t {
  None = 0,
  DistinctUntilChanged = 1,         // a set to an equal value notifies nobody
  RaiseLatestValueOnSubscribe = 2,  // a new subscriber gets the current value at once
  Default = 3,
};

// A read-only view of a reactive property.
template <class T>
class IReadOnlyReactiveProperty {
 public:
  virtual ~IReadOnlyReactiveProperty() = default;
  virtual const T& Value() const = 0;
  virtual Observable<T> AsObservable() const = 0;
  template <class... A>
  Disposable Subscribe(A&&... a) const {
    return AsObservable().Subscribe(std::forward<A>(a)...);
  }
};

namespace detail {
template <class T>
struct PropertyCore {
  T value{};
  ReactivePropertyMode mode = ReactivePropertyMode::Default;
  std::shared_ptr<SubjectCore<T>> subject = std::make_shared<SubjectCore<T>>();
  bool delivering = false;
  std::deque<T> pending;  // values set from inside a handler, delivered after the current one

  void Notify(T v) {  // a copy: a handler may set the value again
    if (delivering) {
      pending.push_back(v);
      return;
    }
    delivering = true;
    struct Reset {
      PropertyCore* c;
      ~Reset() { c->delivering = false; }
    } reset{this};
    subject->OnNext(v);
    while (!pending.empty()) {
      T next = std::move(pending.front());
      pending.pop_front();
      subject->OnNext(next);
    }
  }
};
}  // namespace detail

// A value that tells its subscribers when it changes. By default a new subscriber gets the current
// value first, and only a set to a different value notifies. A set from inside a handler takes effect
// at once and is delivered once the current delivery has reached every subscriber.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial, ReactivePropertyMode mode = ReactivePropertyMode::Default)
      : core_(std::make_shared<detail::PropertyCore<T>>()) {
    core_->value = std::move(initial);
    core_->mode = mode;
  }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const override { return core_->value; }
  void SetValue(T v) {
    if (Has(ReactivePropertyMode::DistinctUntilChanged) && core_->value == v) return;
    core_->value = std::move(v);
    core_->Notify(core_->value);
  }
  // Notifies even when the value is unchanged.
  void SetValueAndForceNotify(T v) {
    core_->value = std::move(v);
    core_->Notify(core_->value);
  }

  Observable<T> AsObservable() const override {
    return Observable<T>([core = core_](Observer<T> o) {
      auto d = core->subject->Subscribe(o, core->subject);
      if (static_cast<int32_t>(core->mode) & static_cast<int32_t>(ReactivePropertyMode::RaiseLatestValueOnSubscribe))
        o.OnNext(core->value);
      return d;
    });
  }
  operator Observable<T>() const { return AsObservable(); }
  // A view that reads this property (and keeps its stream alive).
  std::shared_ptr<IReadOnlyReactiveProperty<T>> ToReadOnlyReactiveProperty() const {
    return std::make_shared<View>(core_, AsObservable());
  }
  bool HasObservers() const { return core_->subject->HasObservers(); }
  // Completes every subscription.
  void Dispose() { core_->subject->OnCompleted(); }

 private:
  class View final : public IReadOnlyReactiveProperty<T> {
   public:
    View(std::shared_ptr<detail::PropertyCore<T>> c, Observable<T> o) : core_(std::move(c)), obs_(std::move(o)) {}
    const T& Value() const override { return core_->value; }
    Observable<T> AsObservable() const override { return obs_; }

   private:
    std::shared_ptr<detail::PropertyCore<T>> core_;
    Observable<T> obs_;
  };
  bool Has(ReactivePropertyMode m) const {
    return (static_cast<int32_t>(core_->mode) & static_cast<int32_t>(m)) != 0;
  }
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace rx
