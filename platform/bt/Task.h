#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bt/TaskStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bt {

class BehaviorTree;

// A node of a behaviour tree. The tree calls OnAwake once when it is loaded, OnStart each time the
// task starts, OnUpdate every tick while it runs, and OnEnd when it stops (also when the tree is
// disabled while the task runs).
class Task {
 public:
  virtual ~Task() = default;
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnEnd() {}

  const engine::Ref<engine::GameObject>& gameObject() const { return gameObject_; }
  const engine::Ref<engine::Transform>& transform() const { return transform_; }
  BehaviorTree* Owner() const { return owner_; }
  const std::string& FriendlyName() const { return friendlyName_; }
  TaskStatus Status() const { return status_; }

  // The tree's engine: runs the task for one tick (start, update or its children, end).
  TaskStatus Run();
  // Ends the task (and its running children) without a result.
  void Abort();
  void Attach(BehaviorTree* owner, engine::Ref<engine::GameObject> go, std::string name);
  void AwakeAll();
  virtual std::vector<std::unique_ptr<Task>>* Children() { return nullptr; }

 protected:
  // A leaf runs OnUpdate; a parent task runs its children here.
  virtual TaskStatus Tick() { return OnUpdate(); }

 private:
  // The status first: every tick reads it, beside the vtable pointer.
  TaskStatus status_ = TaskStatus::Inactive;
  engine::Ref<engine::GameObject> gameObject_;
  engine::Ref<engine::Transform> transform_;
  BehaviorTree* owner_ = nullptr;
  std::string friendlyName_;
};

// A leaf that acts.
class Action : public Task {};
// A leaf that tests; it returns Success or Failure.
class Conditional : public Task {};

// A task with children.
class ParentTask : public Task {
 public:
  std::vector<std::unique_ptr<Task>>* Children() override { return &children_; }
  void AddChild(std::unique_ptr<Task> t) { children_.push_back(std::move(t)); }
  // The most children this kind takes (a decorator takes one).
  virtual size_t MaxChildren() const { return static_cast<size_t>(-1); }

 protected:
  std::vector<std::unique_ptr<Task>> children_;
};

class Composite : public ParentTask {};

class Decorator : public ParentTask {
 public:
  size_t MaxChildren() const override { return 1; }
};

}  // namespace bt
