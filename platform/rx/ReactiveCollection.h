/*
 * Wraps a vector so that changes go through methods that also notify. Each one updates the items
 * first and sends its event afterwards, so handlers already see the new list; the count follows
 * the event on a stream of its own.
 */
#pragma once
#include <stdexcept>
#include <vector>

#include "rx/Subject.h"

namespace rx {

template <class T>
struct CollectionAddEvent {
  int Index;
  T Value;
};
template <class T>
struct CollectionRemoveEvent {
  // Where the item stood before the removal; by delivery, the items behind it have moved down by
  // one.
  int Index;
  T Value;
};

// A list that tells its subscribers what was added, removed, or cleared (reset).
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  // The starting items raise no add events; a subscriber reads them from the list itself.
  explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int i) const { return items_.at(Checked(i)); }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool Contains(const T& v) const { return IndexOf(v) >= 0; }
  int IndexOf(const T& v) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == v) return static_cast<int>(i);
    return -1;
  }

  void Add(T v) { Insert(Count(), std::move(v)); }
  // An index equal to Count() appends. Inserting x at 1 into [a, b] gives [a, x, b], then the
  // event {1, x}, then the count 3.
  void Insert(int index, T v) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    items_.insert(items_.begin() + index, v);
    add_.OnNext(CollectionAddEvent<T>{index, std::move(v)});
    // Read afresh after the add handlers: if one of them added another item, this sends the count
    // including it.
    count_.OnNext(Count());
  }
  // Removes only the first equal item; without a match it sends nothing.
  bool Remove(const T& v) {
    const int i = IndexOf(v);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
  }
  void RemoveAt(int index) {
    // Taken out before the erase, because the event still needs the value.
    T v = std::move(items_.at(Checked(index)));
    items_.erase(items_.begin() + index);
    remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(v)});
    count_.OnNext(Count());
  }
  void Clear() {
    const bool had = !items_.empty();
    items_.clear();
    // Sent even when the list was already empty, unlike the count; the cleared items get no remove
    // events.
    reset_.OnNext(Unit{});
    if (had) count_.OnNext(0);
  }

  Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
  Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
  Observable<int> ObserveCountChanged() const { return count_.AsObservable(); }

 private:
  int Checked(int i) const {
    if (i < 0 || i >= Count()) throw std::out_of_range("index");
    return i;
  }
  std::vector<T> items_;
  Subject<CollectionAddEvent<T>> add_;
  Subject<CollectionRemoveEvent<T>> remove_;
  Subject<Unit> reset_;
  Subject<int> count_;
};

}  // namespace rx
