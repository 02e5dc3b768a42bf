#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace addressables {

// The result of a scene load by address. A scene loaded with activateOnLoad false is filled when
// ActivateAsync's operation completes.
class SceneInstance {
 public:
  struct State {
    std::string name;
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
    engine::Scene scene;
    std::shared_ptr<engine::AsyncOperation> activation;
  };
  SceneInstance() = default;
  explicit SceneInstance(std::shared_ptr<State> s) : state_(std::move(s)) {}

  engine::Scene Scene() const;
  std::shared_ptr<engine::AsyncOperation> ActivateAsync();
  bool operator==(const SceneInstance& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace addressables
