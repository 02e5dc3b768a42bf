#include "bt/Composites.h"

namespace bt {

TaskStatus Sequence::Tick() {
  for (; index_ < children_.size(); ++index_) {
    const TaskStatus s = children_[index_]->Run();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Failure) return s;
  }
  return TaskStatus::Success;
}

TaskStatus Selector::Tick() {
  for (; index_ < children_.size(); ++index_) {
    const TaskStatus s = children_[index_]->Run();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Success) return s;
  }
  return TaskStatus::Failure;
}

void Parallel::OnStart() { results_.assign(children_.size(), TaskStatus::Inactive); }

TaskStatus Parallel::Tick() {
  bool running = false;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (results_[i] == TaskStatus::Success) continue;
    results_[i] = children_[i]->Run();
    if (results_[i] == TaskStatus::Failure) {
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
  if (!repeatForever && executions_ >= count) return s;
  return TaskStatus::Running;
}

TaskStatus UntilSuccess::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  return s == TaskStatus::Success ? s : TaskStatus::Running;
}

TaskStatus UntilFailure::Tick() {
  Task* child = OnlyChild(children_);
  if (!child) return TaskStatus::Failure;
  const TaskStatus s = child->Run();
  return s == TaskStatus::Failure ? s : TaskStatus::Running;
}

}  // namespace bt
