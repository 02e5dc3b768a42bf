/*
 * Combines several tasks into one that ends when all have succeeded or, for WhenAny, when the
 * first one ends. Each vector overload creates a new state and hooks a callback on every child's
 * state; the callbacks share that state and, in WhenAll, a countdown. Nothing here cancels the
 * remaining children once the combined task has ended.
 */
#pragma once
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "task/Task.h"

namespace task {

// Ends when every task has succeeded, or with the first error (or cancellation) among them.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  auto s = std::make_shared<detail::State<std::vector<T>>>();
  // Children may finish in any order, so each fills the slot of its own index; optional spares T a
  // default constructor.
  auto results = std::make_shared<std::vector<std::optional<T>>>(tasks.size());
  auto left = std::make_shared<size_t>(tasks.size());
  // Runs only when the countdown is at 0, so every slot holds a value by then. The results are
  // moved out, in the order of the input.
  auto finish = [s, results] {
    std::vector<T> out;
    out.reserve(results->size());
    for (auto& r : *results) out.push_back(std::move(*r));
    s->SetResult(std::move(out));
  };
  // Without children no callback would ever count down, so an empty input succeeds at once.
  if (tasks.empty()) finish();
  for (size_t i = 0; i < tasks.size(); ++i) {
    auto child = tasks[i].state();
    child->observed = true;
    child->OnDone([s, child, results, left, i, finish] {
      // A failed child does not lower the count: with three tasks and one failure it stops at 1,
      // and finish cannot run.
      if (child->status != TaskStatus::Succeeded) {
        s->Fail(child->error);
        return;
      }
      (*results)[i] = std::move(*child->value);
      if (--*left == 0) finish();
    });
  }
  return Task<std::vector<T>>(s);
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  auto s = std::make_shared<detail::State<void>>();
  auto left = std::make_shared<size_t>(tasks.size());
  if (tasks.empty()) s->SetResult();
  for (auto& t : tasks) {
    auto child = t.state();
    child->observed = true;
    child->OnDone([s, child, left] {
      if (child->status != TaskStatus::Succeeded) s->Fail(child->error);
      else if (--*left == 0)
        s->SetResult();
    });
  }
  return Task<void>(s);
}

template <class... A>
  requires(sizeof...(A) > 1 && (std::is_same_v<A, Task<void>> && ...))
Task<void> WhenAll(A... tasks) {
  return WhenAll(std::vector<Task<void>>{std::move(tasks)...});
}

// Ends when the first task ends: its index (and result), or its error.
inline Task<int> WhenAny(std::vector<Task<void>> tasks) {
  // With no children nothing could ever end the result.
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
  auto s = std::make_shared<detail::State<int>>();
  for (size_t i = 0; i < tasks.size(); ++i) {
    auto child = tasks[i].state();
    child->observed = true;
    child->OnDone([s, child, i] {
      // A failure also wins the race; it is not passed over in favour of a later success.
      if (child->status != TaskStatus::Succeeded) s->Fail(child->error);
      else
        s->SetResult(static_cast<int>(i));
    });
  }
  return Task<int>(s);
}

template <class T>
Task<std::pair<int, T>> WhenAny(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
  auto s = std::make_shared<detail::State<std::pair<int, T>>>();
  for (size_t i = 0; i < tasks.size(); ++i) {
    auto child = tasks[i].state();
    child->observed = true;
    child->OnDone([s, child, i] {
      // Only the first child to end counts. If index 1 ends first, the result is {1, its value},
      // copied so that the child keeps its own.
      if (s->done()) return;
      if (child->status != TaskStatus::Succeeded) s->Fail(child->error);
      else
        s->SetResult(std::pair<int, T>(static_cast<int>(i), *child->value));
    });
  }
  return Task<std::pair<int, T>>(s);
}

template <class... A>
  requires(sizeof...(A) > 1 && (std::is_same_v<A, Task<void>> && ...))
Task<int> WhenAny(A... tasks) {
  return WhenAny(std::vector<Task<void>>{std::move(tasks)...});
}

}  // namespace task
