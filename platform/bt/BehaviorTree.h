#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "bt/ExternalBehaviorTree.h"
#include "bt/SharedVariable.h"
#include "bt/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace bt {

// Runs a behaviour tree on its game object: ticked once a frame at Update while enabled and running.
class BehaviorTree : public engine::MonoBehaviour {
 public:
  BehaviorTree();
  ~BehaviorTree() override;

  engine::Ref<ExternalBehaviorTree> ExternalBehavior() const { return external_; }
  // Installs another tree asset: a running tree is stopped and the new one starts in its place.
  void SetExternalBehavior(engine::Ref<ExternalBehaviorTree> tree);
  bool StartWhenEnabled() const { return startWhenEnabled_; }
  void SetStartWhenEnabled(bool v) { startWhenEnabled_ = v; }
  bool RestartWhenComplete() const { return restartWhenComplete_; }
  void SetRestartWhenComplete(bool v) { restartWhenComplete_ = v; }
  bool PauseWhenDisabled() const { return pauseWhenDisabled_; }
  void SetPauseWhenDisabled(bool v) { pauseWhenDisabled_ = v; }

  // Starts the tree (building it on first use); resumes a paused one.
  void EnableBehavior();
  // Stops the tree, ending its running tasks; with pause, keeps them to resume.
  void DisableBehavior(bool pause = false);
  // Running while the tree runs; Success or Failure once it ended; Inactive before and after a stop.
  TaskStatus ExecutionStatus() const { return status_; }
  bool IsPaused() const { return paused_; }

  // A variable of the component; before the tree is built, those the installed asset declares
  // (with their defaults) are there too, as the kit reads them when the asset is installed.
  std::shared_ptr<SharedVariable> GetVariable(const std::string& name) const;
  // Sets the tree variable's value from `value` (bound tasks see it); adds the variable when the tree has none of that name.
  void SetVariable(const std::string& name, const std::shared_ptr<SharedVariable>& value);
  // False when there is no such variable or the value has another type.
  bool SetVariableValue(const std::string& name, const std::any& value);
  Task* RootTask() const { return root_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  static void DescribeFields(engine::Fields<BehaviorTree>& f);

 private:
  bool Build();
  void Drop();
  // Adds the installed asset's declared variables once per installation (values set before stay).
  void LoadDeclaredVariables() const;

  engine::Ref<ExternalBehaviorTree> external_;
  bool startWhenEnabled_ = true;
  bool restartWhenComplete_ = false;
  bool pauseWhenDisabled_ = false;
  mutable std::vector<std::shared_ptr<SharedVariable>> variables_;
  mutable bool declaredLoaded_ = false;
  std::unique_ptr<Task> root_;
  TaskStatus status_ = TaskStatus::Inactive;
  bool paused_ = false;
  // While a tick runs, a dropped tree is kept here until the tick has returned (a task may replace
  // the tree it runs in); the tick's result then belongs to no tree.
  bool ticking_ = false;
  std::vector<std::unique_ptr<Task>> retired_;
};

// The kit's random draws, from the engine's one seeded source.
class Random {
 public:
  static float Range(float min, float max);
  static int Range(int min, int max);
  static float value();
};

}  // namespace bt
