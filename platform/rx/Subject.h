#pragma once
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "rx/Observable.h"

namespace rx {

namespace detail {

// A list of pointers that deliveries walk while it may change. A delivery pins the list as it is; a
// change made while a pin is held goes to a fresh copy, so every delivery sees the list as it was when
// it began, and the pinned one lives until its last pin goes. Unpinned, changes are made in place and
// a delivery allocates nothing. The owner keeps the current items' address, count and first item
// beside the block, so a delivery to a single subscriber goes from the owner straight to it. Counts
// are plain: like every subject, it is used from one thread.
template <class E>
class PinnedList {
  struct Block {
    std::vector<E> items;
    int32_t refs = 1;  // the owner's while current, one per pin
  };
  using Raw = decltype(std::to_address(std::declval<const E&>()));

 public:
  // Keeps a version of the list alive for as long as it is held.
  class Pin {
   public:
    Pin(Block* b, const E* data, size_t size, Raw front) : block_(b), data_(data), size_(size), front_(front) {
      if (block_) ++block_->refs;
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin() { Release(block_); }
    // Calls f with each pinned item's pointer, in order.
    template <class F>
    void ForEach(F&& f) const {
      if (size_ == 0) return;
      f(front_);
      for (size_t i = 1; i < size_; ++i) f(std::to_address(data_[i]));
    }

   private:
    Block* block_;
    const E* data_;
    size_t size_;
    Raw front_;
  };

  PinnedList() = default;
  PinnedList(const PinnedList&) = delete;
  PinnedList& operator=(const PinnedList&) = delete;
  ~PinnedList() { Release(block_); }

  bool empty() const { return size_ == 0; }
  size_t Size() const { return size_; }
  // The first item's pointer; only when not empty.
  Raw Front() const { return front_; }
  // The current version, pinned.
  Pin Snapshot() const { return Pin(block_, data_, size_, front_); }
  // Changes the items: the current version when nobody pins it, else a copy that becomes current.
  template <class F>
  void Edit(F&& change) {
    std::vector<E>& items = Mutable();
    Sync(items);
    change(items);
    Sync(items);
  }
  // Hands the items over and leaves the list empty.
  std::vector<E> Take() {
    std::vector<E> taken;
    Edit([&](std::vector<E>& items) { taken.swap(items); });
    return taken;
  }

 private:
  std::vector<E>& Mutable() {
    if (!block_) {
      block_ = new Block;
    } else if (block_->refs > 1) {
      Block* copy = new Block{block_->items};
      Release(block_);
      block_ = copy;
    }
    return block_->items;
  }
  void Sync(const std::vector<E>& items) {
    data_ = items.data();
    size_ = items.size();
    front_ = items.empty() ? Raw{} : std::to_address(items.front());
  }
  static void Release(Block* b) {
    if (b && --b->refs == 0) delete b;
  }
  Block* block_ = nullptr;
  const E* data_ = nullptr;
  size_t size_ = 0;
  Raw front_{};
};

// The subscriber list of a subject. Delivery walks the list as it was when the value came, so a
// subscriber may subscribe or dispose (itself or another) while a value is delivered; one disposed
// before its turn is skipped, one added during a delivery gets the next value.
//
// The first subscriber's value handler sits in the core itself, beside the flags a delivery reads,
// so a value for a lone subscriber goes from the core straight into its handler: no pin, no entry.
// While any delivery runs, the slot is not emptied (its handler may be the one running) and an
// owner that lets go of the core hands it to `keepAlive`, released once the outermost delivery ends.
template <class T>
struct SubjectCore {
  struct Entry {
    bool active = true;
    bool inSlot = false;  // its value handler is the core's slot
    Observer<T> observer;
  };
  // What a delivery reads, together: the flags, the count and the slot.
  bool stopped = false;
  bool lone = false;         // one subscriber, whose handler is in the slot
  bool releaseSlot = false;  // the slot's subscriber has gone during a delivery
  // Twice the deliveries in progress (nested ones included), plus one while the last to end has
  // something to settle (releaseSlot, or keepAlive set): a delivery ends with one subtraction and
  // one test.
  int32_t delivering = 0;
  std::function<void(const T&)> slot;  // a subscriber's value handler, maybe one that has gone; empty when free
  std::shared_ptr<SubjectCore> keepAlive;
  PinnedList<std::shared_ptr<Entry>> entries;
  std::exception_ptr error;

  bool HasObservers() const { return !entries.empty(); }

  Disposable Subscribe(Observer<T> o, const std::shared_ptr<SubjectCore>& self) {
    if (stopped) {
      if (error) o.OnError(error);
      else
        o.OnCompleted();
      return {};
    }
    auto e = std::make_shared<Entry>(Entry{true, false, std::move(o)});
    if (!slot && e->observer.onNext) {
      slot = std::move(e->observer.onNext);
      e->observer.onNext = nullptr;
      e->inSlot = true;
    }
    entries.Edit([&](std::vector<std::shared_ptr<Entry>>& items) { items.push_back(e); });
    UpdateLone();
    std::weak_ptr<SubjectCore> weak = self;
    return Disposable::Create([weak, e] {
      e->active = false;
      if (auto core = weak.lock()) core->Remove(e);
    });
  }
  void OnNext(const T& v) {
    if (stopped) return;
    if (lone) [[likely]] {
      const Delivery delivery(*this);
      slot(v);
      return;
    }
    DeliverToList(v);
  }
  void OnError(std::exception_ptr e) {
    if (stopped) return;
    const Delivery delivery(*this);
    stopped = true;
    error = e;
    for (auto& en : End())
      if (en->active) en->observer.OnError(e);
  }
  void OnCompleted() {
    if (stopped) return;
    const Delivery delivery(*this);
    stopped = true;
    for (auto& en : End())
      if (en->active) en->observer.OnCompleted();
  }
  // What an owner does as it lets go of its reference: during a delivery the core stays alive
  // until the delivery ends.
  static void Release(std::shared_ptr<SubjectCore>& core) {
    if (core && core->delivering > 1 && !core->keepAlive) {
      core->delivering |= 1;
      core->keepAlive = std::move(core);
    }
    core.reset();
  }

 private:
  // Any other delivery: each entry of the list as it was when the value came, the slot's handler in
  // its entry's place.
  [[gnu::noinline]] void DeliverToList(const T& v) {
    if (entries.empty()) return;
    const Delivery delivery(*this);
    // The pin keeps this version, and each entry in it, alive even if the subject goes meanwhile.
    const auto snapshot = entries.Snapshot();
    snapshot.ForEach([&](const Entry* e) {
      if (!e->active) return;
      if (e->inSlot) slot(v);
      else
        e->observer.OnNext(v);
    });
  }
  // Counts a delivery; the last one to end settles what happened meanwhile.
  struct Delivery {
    SubjectCore& core;
    explicit Delivery(SubjectCore& c) : core(c) { core.delivering += 2; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
      if ((core.delivering -= 2) == 1) core.Settle();
    }
  };
  // Empties a slot whose subscriber has gone, then lets the core go if its owner has: the core may
  // be destroyed on return, so nothing touches it after this.
  [[gnu::noinline]] void Settle() {
    delivering = 0;
    const std::shared_ptr<SubjectCore> last = std::move(keepAlive);
    if (releaseSlot) {
      const auto gone = TakeSlot();
    }
  }

  void UpdateLone() { lone = entries.Size() == 1 && entries.Front()->inSlot; }
  void Remove(const std::shared_ptr<Entry>& e) {
    entries.Edit([&](std::vector<std::shared_ptr<Entry>>& items) { std::erase(items, e); });
    UpdateLone();
    if (e->inSlot) FreeSlot();
  }
  // Empties the slot now, or once no delivery runs.
  void FreeSlot() {
    if (delivering > 1) {
      releaseSlot = true;
      delivering |= 1;
    } else {
      const auto gone = TakeSlot();
    }
  }
  std::function<void(const T&)> TakeSlot() {
    std::function<void(const T&)> gone = std::move(slot);
    slot = nullptr;
    releaseSlot = false;
    return gone;
  }
  // Ends every subscription: the list emptied, the slot freed; the entries, handed back, live on
  // for the end's delivery.
  std::vector<std::shared_ptr<Entry>> End() {
    auto taken = entries.Take();
    lone = false;
    if (slot) FreeSlot();
    return taken;
  }
};

}  // namespace detail

// A stream the owner pushes values into.
template <class T>
class Subject {
 public:
  Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() { detail::SubjectCore<T>::Release(core_); }

  // A handle that pushes values into this subject's stream; it keeps the stream (not the subject)
  // alive, so an owner checks that the subject still lives before pushing.
  class Sender {
   public:
    Sender() = default;
    Sender(const Sender&) = default;
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender other) noexcept {
      detail::SubjectCore<T>::Release(core_);
      core_ = std::move(other.core_);
      return *this;
    }
    ~Sender() { detail::SubjectCore<T>::Release(core_); }
    explicit operator bool() const { return core_ != nullptr; }
    void OnNext(const T& value) const { core_->OnNext(value); }

   private:
    friend class Subject;
    explicit Sender(std::shared_ptr<detail::SubjectCore<T>> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::SubjectCore<T>> core_;
  };

  void OnNext(const T& value) { core_->OnNext(value); }
  Sender GetSender() const { return Sender(core_); }
  void OnNext() requires std::is_same_v<T, Unit> { core_->OnNext(Unit{}); }
  void OnError(std::exception_ptr e) { core_->OnError(std::move(e)); }
  void OnCompleted() { core_->OnCompleted(); }
  bool HasObservers() const { return core_->HasObservers(); }

  Observable<T> AsObservable() const {
    return Observable<T>([core = core_](Observer<T> o) { return core->Subscribe(std::move(o), core); });
  }
  operator Observable<T>() const { return AsObservable(); }
  template <class... A>
  Disposable Subscribe(A&&... a) const {
    return AsObservable().Subscribe(std::forward<A>(a)...);
  }

 private:
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
