#include "bt/Task.h"

namespace bt {

TaskStatus Task::Run() {
  if (status_ != TaskStatus::Running) {
    status_ = TaskStatus::Running;
    OnStart();
  }
  const TaskStatus s = Tick();
  // Aborted during its own tick (its tree was replaced or dropped): it has ended already.
  if (status_ != TaskStatus::Running) return s;
  if (s != TaskStatus::Running) {
    status_ = s;
    OnEnd();
  }
  return s;
}

void Task::Abort() {
  if (status_ != TaskStatus::Running) return;
  if (auto* kids = Children())
    for (auto& c : *kids) c->Abort();
  status_ = TaskStatus::Inactive;
  OnEnd();
}

void Task::Attach(BehaviorTree* owner, engine::Ref<engine::GameObject> go, std::string name) {
  owner_ = owner;
  gameObject_ = go;
  transform_ = go ? go->transform() : engine::Ref<engine::Transform>();
  friendlyName_ = std::move(name);
}

void Task::AwakeAll() {
  OnAwake();
  if (auto* kids = Children())
    for (auto& c : *kids) c->AwakeAll();
}

}  // namespace bt
