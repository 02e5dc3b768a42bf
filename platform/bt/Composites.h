#pragma once
#include "bt/Task.h"

namespace bt {

// Runs its children in order until one fails (Failure) or all succeed (Success).
class Sequence : public Composite {
 public:
  void OnStart() override {
    index_ = 0;
    running_ = nullptr;
  }

 protected:
  TaskStatus Tick() override;

 private:
  size_t index_ = 0;
  // The child at index_ while it runs, so that a tick goes to it without a load from the child list.
  Task* running_ = nullptr;
};

// Runs its children in order until one succeeds (Success) or all fail (Failure).
class Selector : public Composite {
 public:
  void OnStart() override {
    index_ = 0;
    running_ = nullptr;
  }

 protected:
  TaskStatus Tick() override;

 private:
  size_t index_ = 0;
  // The child at index_ while it runs, so that a tick goes to it without a load from the child list.
  Task* running_ = nullptr;
};

// Runs every child each tick: fails as soon as one fails (ending the others), succeeds when all have.
class Parallel : public Composite {
 public:
  void OnStart() override;

 protected:
  TaskStatus Tick() override;

 private:
  std::vector<TaskStatus> results_;
};

// Swaps its child's Success and Failure.
class Inverter : public Decorator {
 protected:
  TaskStatus Tick() override;
};

// Runs its child `count` times (or forever), starting it again on the tick after it ends; with
// endOnFailure, a failure of the child ends the repeater with Failure.
class Repeater : public Decorator {
 public:
  int count = 1;
  bool repeatForever = false;
  bool endOnFailure = false;
  void OnStart() override { executions_ = 0; }

 protected:
  TaskStatus Tick() override;

 private:
  int executions_ = 0;
};

// Runs its child again on each following tick until it succeeds.
class UntilSuccess : public Decorator {
 protected:
  TaskStatus Tick() override;
};

// Runs its child again on each following tick until it fails (and then fails, as the child did).
class UntilFailure : public Decorator {
 protected:
  TaskStatus Tick() override;
};

}  // namespace bt
