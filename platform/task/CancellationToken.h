#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {
struct Liveness;
}

namespace task {

namespace detail {
struct CancelState {
  std::atomic<bool> cancelled{false};
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
  uint64_t nextId = 0;
  // Set for the token of a destroyed object: cancelled once the object reads as destroyed.
  std::shared_ptr<engine::detail::Liveness> watch;
  void Cancel();
  bool Check();
};
}  // namespace detail

class CancellationTokenRegistration;

// Tells an operation that it should stop. The default token can never be cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return s_ && s_->Check(); }
  bool CanBeCanceled() const { return static_cast<bool>(s_); }
  // Throws OperationCanceledException when cancelled.
  void ThrowIfCancellationRequested() const;
  // Runs fn when the token is cancelled, at once when it already is.
  CancellationTokenRegistration Register(std::function<void()> fn) const;

  bool operator==(const CancellationToken& o) const { return s_ == o.s_; }

 private:
  friend class CancellationTokenSource;
  friend CancellationToken GetCancellationTokenForLiveness(std::shared_ptr<engine::detail::Liveness>);
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : s_(std::move(s)) {}
  std::shared_ptr<detail::CancelState> s_;
};

// Removes a callback added with CancellationToken::Register.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationTokenRegistration(std::weak_ptr<detail::CancelState> s, uint64_t id) : s_(std::move(s)), id_(id) {}
  std::weak_ptr<detail::CancelState> s_;
  uint64_t id_ = 0;
};

// Owns a token and cancels it.
class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(s_); }
  bool IsCancellationRequested() const { return s_->Check(); }
  // Cancels the token: its callbacks run now, in the order they were registered.
  void Cancel();
  // Releases the link to parent tokens; the token stays as it is.
  void Dispose();

  // A source that is also cancelled when any of the given tokens is.
  static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const CancellationToken& a,
                                                                          const CancellationToken& b);
  static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

 private:
  std::shared_ptr<detail::CancelState> s_;
  std::vector<CancellationTokenRegistration> links_;
};

}  // namespace task
