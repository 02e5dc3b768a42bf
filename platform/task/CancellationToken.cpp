#include "task/CancellationToken.h"

#include "engine/core/Player.h"
#include "engine/core/Ref.h"
#include "task/OperationCanceledException.h"

namespace task {

namespace detail {

void CancelState::Cancel() {
  if (cancelled.exchange(true)) return;
  watch.reset();
  auto list = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, fn] : list) engine::Player::Guard(fn);
}

bool CancelState::Check() {
  if (cancelled.load()) return true;
  if (watch && !watch->alive) {
    Cancel();
    return true;
  }
  return false;
}

}  // namespace detail

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!s_ || !fn) return {};
  if (s_->Check()) {
    fn();
    return {};
  }
  const uint64_t id = ++s_->nextId;
  s_->callbacks.emplace_back(id, std::move(fn));
  return CancellationTokenRegistration(s_, id);
}

void CancellationTokenRegistration::Dispose() {
  if (auto s = s_.lock()) std::erase_if(s->callbacks, [this](const auto& e) { return e.first == id_; });
  s_.reset();
}

CancellationTokenSource::CancellationTokenSource() : s_(std::make_shared<detail::CancelState>()) {}

void CancellationTokenSource::Cancel() { s_->Cancel(); }

void CancellationTokenSource::Dispose() {
  for (auto& r : links_) r.Dispose();
  links_.clear();
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                                          const CancellationToken& b) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  auto src = std::make_shared<CancellationTokenSource>();
  std::weak_ptr<detail::CancelState> weak = src->s_;
  for (const auto& t : tokens) {
    src->links_.push_back(t.Register([weak] {
      if (auto s = weak.lock()) s->Cancel();
    }));
  }
  return src;
}

}  // namespace task
