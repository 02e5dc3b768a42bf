/*
 * Drives a task tree from the component's lifecycle. Enabling builds the tree from the external
 * asset if needed and marks it running; each Update then runs the root once, until it completes or
 * is stopped. Variables can be read and set before the build, and their values are carried into
 * the built tree by name. A task may replace or drop its own tree in mid-tick, so Drop and Update
 * cooperate to keep the old root alive until its Run returns.
 */
#include "bt/BehaviorTree.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

ENGINE_REGISTER_TYPE_NAMED(bt::BehaviorTree, BehaviorTree)

namespace bt {

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::DescribeFields(engine::Fields<BehaviorTree>& f) {
  f("externalBehavior", &BehaviorTree::external_)("startWhenEnabled", &BehaviorTree::startWhenEnabled_)(
      "restartWhenComplete", &BehaviorTree::restartWhenComplete_)("pauseWhenDisabled",
                                                                  &BehaviorTree::pauseWhenDisabled_);
}

bool BehaviorTree::Build() {
  // A stopped or completed tree keeps its root, so starting it again reuses the same tasks and
  // AwakeAll runs once per build.
  if (root_) return true;
  if (!external_) {
    engine::Debug::LogWarning("The behavior tree has no tasks: no external behavior is set", this);
    return false;
  }
  std::vector<std::string> errors;
  ExternalBehaviorTree::Instance inst = external_->Build(*this, errors);
  for (const auto& e : errors) engine::Debug::LogError("Behavior tree " + external_->name() + ": " + e, this);
  // Reported errors alone don't stop the build; only a missing root does.
  if (!inst.root) return false;
  // Values set on the component before the tree was built survive into it.
  for (auto& v : inst.variables)
    for (auto& old : variables_)
      if (old->Name() == v->Name()) v->SetValue(old->GetValue());
  variables_ = std::move(inst.variables);
  root_ = std::move(inst.root);
  root_->AwakeAll();
  return true;
}

void BehaviorTree::Drop() {
  if (root_) root_->Abort();
  // Run of this root is still on the call stack during a tick, so destroying it here would free a
  // task that is executing.
  if (ticking_ && root_) retired_.push_back(std::move(root_));
  root_.reset();
  status_ = TaskStatus::Inactive;
  paused_ = false;
}

void BehaviorTree::EnableBehavior() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (status_ == TaskStatus::Running) return;
  if (!Build()) return;
  status_ = TaskStatus::Running;
}

void BehaviorTree::DisableBehavior(bool pause) {
  // A paused tree still has status Running, so a later call without pause passes this check and
  // aborts its tasks.
  if (status_ != TaskStatus::Running) return;
  if (pause) {
    paused_ = true;
    return;
  }
  if (root_) root_->Abort();
  status_ = TaskStatus::Inactive;
  paused_ = false;
}

void BehaviorTree::SetExternalBehavior(engine::Ref<ExternalBehaviorTree> tree) {
  if (tree == external_) return;
  const bool wasRunning = status_ == TaskStatus::Running;
  Drop();
  // Cleared so that Build doesn't copy the old tree's values into variables of the same name in
  // the new one.
  variables_.clear();
  declaredLoaded_ = false;
  external_ = tree;
  if (external_ && (wasRunning || (startWhenEnabled_ && isActiveAndEnabled()))) EnableBehavior();
}

void BehaviorTree::LoadDeclaredVariables() const {
  // Once a root exists, variables_ holds the objects built with it, and swapping in fresh ones
  // would cut the component off from them.
  if (root_ || declaredLoaded_ || !external_) return;
  declaredLoaded_ = true;
  for (auto& declared : external_->MakeVariables()) {
    auto same = std::find_if(variables_.begin(), variables_.end(),
                             [&](const auto& v) { return v->Name() == declared->Name(); });
    if (same == variables_.end()) {
      variables_.push_back(std::move(declared));
      continue;
    }
    // The declared object takes over the earlier value and then the slot, so the asset's
    // declaration decides the variable's type.
    declared->SetValue((*same)->GetValue());
    *same = std::move(declared);
  }
}

std::shared_ptr<SharedVariable> BehaviorTree::GetVariable(const std::string& name) const {
  LoadDeclaredVariables();
  for (auto& v : variables_)
    if (v->Name() == name) return v;
  return nullptr;
}

void BehaviorTree::SetVariable(const std::string& name, const std::shared_ptr<SharedVariable>& value) {
  if (!value) return;
  if (auto existing = GetVariable(name)) {
    // Writes into the existing object instead of replacing the pointer, so whoever holds it sees
    // the new value.
    if (existing->SetValue(value->GetValue())) return;
    engine::Debug::LogWarning("Behavior tree variable " + name + " has another type", this);
    return;
  }
  // Cloned so that SetName doesn't rename the caller's variable.
  auto copy = value->Clone();
  copy->SetName(name);
  variables_.push_back(std::move(copy));
}

bool BehaviorTree::SetVariableValue(const std::string& name, const std::any& value) {
  auto v = GetVariable(name);
  return v && v->SetValue(value);
}

void BehaviorTree::OnEnable() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (startWhenEnabled_ && external_) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(pauseWhenDisabled_); }

void BehaviorTree::Update() {
  if (status_ != TaskStatus::Running || paused_ || !root_) return;
  TaskStatus s = TaskStatus::Inactive;
  {
    struct Tick {
      bool& flag;
      // Clears the flag even if Run throws; left set, it would make later drops retire their roots
      // needlessly.
      ~Tick() { flag = false; }
    } tick{ticking_};
    ticking_ = true;
    s = root_->Run();
  }
  // Drop, and perhaps a restart, has already set status_ for the current tree, so the old root's
  // result must not overwrite it.
  if (!retired_.empty()) {
    // The tree was replaced or dropped by one of its own tasks: what ran is gone now.
    retired_.clear();
    return;
  }
  // When the root returns Success, status_ becomes Success and ticking stops; with
  // restartWhenComplete_ it stays Running.
  if (s == TaskStatus::Running) return;
  // A completed root starts again on the next tick when the tree restarts on completion.
  if (!restartWhenComplete_) status_ = s;
}

// OnDisable may only have paused the tree; Drop aborts its tasks in that case too.
void BehaviorTree::OnDestroy() { Drop(); }

float Random::Range(float min, float max) { return engine::Random::Range(min, max); }
int Random::Range(int min, int max) { return engine::Random::Range(min, max); }
float Random::value() { return engine::Random::value(); }

}  // namespace bt
