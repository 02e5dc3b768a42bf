/*
 * Runs an end action at most once, however many handles or lifetimes ask for it. Copies of a
 * Disposable share one state whose flag decides, while composites hold such copies as a group.
 */
#include "rx/Disposable.h"

#include <algorithm>

#include "task/DestroyToken.h"

namespace rx {

void detail::DisposeState::Dispose() {
  if (disposed) return;
  // Set first, so an action that disposes its own handle again returns at once.
  disposed = true;
  for (auto& l : links) l.Dispose();
  links.clear();
  // Moved into a local so that the captures go when this call ends, not with the last copy of the
  // handle.
  if (auto a = std::move(action)) a();
}

Disposable Disposable::Create(std::function<void()> action) {
  Disposable d;
  d.s_ = std::make_shared<detail::DisposeState>();
  d.s_->action = std::move(action);
  return d;
}

Disposable& Disposable::AddTo(CompositeDisposable& composite) {
  composite.Add(*this);
  return *this;
}

Disposable& Disposable::AddTo(const task::CancellationToken& token) {
  if (!s_ || s_->disposed) return *this;
  // The lifetime holds the subscription: one tied to a component and then let go of still runs
  // until the component is destroyed. The registration refers back weakly, so there is no cycle.
  std::shared_ptr<detail::DisposeState> state = s_;
  auto reg = token.Register([state] { state->Dispose(); });
  // If the callback has already run, the links are cleared and the registration is not kept.
  if (!s_->disposed) s_->links.push_back(std::move(reg));
  return *this;
}

Disposable& Disposable::AddTo(const engine::Component* component) {
  return AddTo(task::GetCancellationTokenOnDestroy(component));
}

Disposable& Disposable::AddTo(const engine::GameObject* gameObject) {
  return AddTo(task::GetCancellationTokenOnDestroy(gameObject));
}

void CompositeDisposable::Add(Disposable d) {
  if (disposed_) {
    d.Dispose();
    return;
  }
  items_.push_back(std::move(d));
}

bool CompositeDisposable::Remove(const Disposable& d) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Disposable& x) { return x == d; });
  if (it == items_.end()) return false;
  // Taken out before it is disposed, so its action may change this composite.
  Disposable taken = std::move(*it);
  items_.erase(it);
  taken.Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  // Emptying the member first lets actions add or remove items without disturbing the loop.
  auto items = std::move(items_);
  items_.clear();
  for (auto& d : items) d.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set before clearing, so an item added by a running action is ended at once.
  disposed_ = true;
  Clear();
}

}  // namespace rx
