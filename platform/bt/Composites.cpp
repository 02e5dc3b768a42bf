/*
 * Turns the results of child tasks into one result for their parent, a tick at a time. Task::Run
 * calls Tick, which runs children through their own Run; returning Running asks for another tick,
 * and another status ends the parent. Progress kept between ticks is reset in OnStart, so a
 * restarted parent begins afresh.
 */
#include "bt/Composites.h"

namespace bt {

namespace {

// Runs children in order from `index` until one returns `stop` (returned) or all return the other
// result (`done`); the running child is remembered, so the next tick resumes it directly. A child
// that ended the composite (its tree was replaced or dropped) ends the run with its result.
[[gnu::always_inline]] inline TaskStatus RunInOrder(const Task& self, std::vector<std::unique_ptr<Task>>& children,
                                                 size_t& index, Task*& running, TaskStatus stop, TaskStatus done) {
  if (Task* child = running) {
    const TaskStatus s = child->Run();
    if (self.Status() != TaskStatus::Running) return s;
    if (s == TaskStatus::Running) return s;
    running = nullptr;
    if (s == stop) return s;
    // Steps past the child that just ended: if it was at index 1, the loop below starts at 2.
    ++index;
  }
  for (; index < children.size(); ++index) {
    Task* child = children[index].get();
    const TaskStatus s = child->Run();
    if (self.Status() != TaskStatus::Running) return s;
    if (s == TaskStatus::Running) {
      running = child;
      return s;
    }
    if (s == stop) return s;
  }
  return done;
}

}  // namespace

TaskStatus Sequence::Tick() {
  return RunInOrder(*this, children_, index_, running_, TaskStatus::Failure, TaskStatus::Success);
}

TaskStatus Selector::Tick() {
  return RunInOrder(*this, children_, index_, running_, TaskStatus::Success, TaskStatus::Failure);
}

void Parallel::OnStart() { results_.assign(children_.size(), TaskStatus::Inactive); }

TaskStatus Parallel::Tick() {
  bool running = false;
  for (size_t i = 0; i < children_.size(); ++i) {
    // Run would start a finished child anew, so one that succeeded is left alone while its
    // siblings go on.
    if (results_[i] == TaskStatus::Success) continue;
    results_[i] = children_[i]->Run();
    if (Status() != TaskStatus::Running) return results_[i];
    if (results_[i] == TaskStatus::Failure) {
      // Abort returns at once for a child that isn't running, so this ends just the unfinished
      // ones, whether before or after i.
      for (auto& c : children_) c->Abort();
      return TaskStatus::Failure;
    }
    running |= results_[i] == TaskStatus::Running;
  }
  return running ? TaskStatus::Running : TaskStatus::Success;
}

namespace {
Task* OnlyChild(std::vector<std::unique_ptr<Task>>& children) {
  return children.empty() ? nullptr : children.front().get();
}
}  // namespace

TaskStatus Inverter::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  if (s == TaskStatus::Success) return TaskStatus::Failure;
  if (s == TaskStatus::Failure) return TaskStatus::Success;
  return s;
}

TaskStatus Repeater::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  if (s == TaskStatus::Running) return s;
  ++executions_;
  if (endOnFailure && s == TaskStatus::Failure) return TaskStatus::Failure;
  // With count 3 and a child that ends at once, two ticks return Running and the third returns the
  // child's last result. A count of 0 still runs it once, as the test follows the run.
  if (!repeatForever && executions_ >= count) return s;
  return TaskStatus::Running;
}

TaskStatus UntilSuccess::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  // Failure becomes Running here; the child itself has ended, so its next Run calls OnStart again.
  return s == TaskStatus::Success ? s : TaskStatus::Running;
}

TaskStatus UntilFailure::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  return s == TaskStatus::Failure ? s : TaskStatus::Running;
}

}  // namespace bt
