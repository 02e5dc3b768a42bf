/*
 * Resolves a loaded scene lazily through state shared by copies of the instance: ActivateAsync
 * starts the load at most once, and Scene looks the result up once that load is done.
 */
#include "addressables/SceneInstance.h"

namespace addressables {

engine::Scene SceneInstance::Scene() const {
  if (!state_) return {};
  if (!state_->scene.IsValid() && state_->activation && state_->activation->isDone()) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      engine::Scene s = engine::SceneManager::GetSceneAt(i);
      // Scenes can share a name; the highest handle wins, so of handles 3 and 7 it keeps 7.
      if (s.name() == state_->name && s.handle > state_->scene.handle) state_->scene = s;
    }
  }
  return state_->scene;
}

std::shared_ptr<engine::AsyncOperation> SceneInstance::ActivateAsync() {
  if (!state_) return nullptr;
  if (!state_->activation) {
    if (state_->scene.IsValid()) {
      // Loaded and active already: an operation that is done.
      state_->activation = std::make_shared<engine::AsyncOperation>();
      state_->activation->Complete();
    } else {
      state_->activation = engine::SceneManager::LoadSceneAsync(state_->name, state_->mode);
    }
  }
  return state_->activation;
}

}  // namespace addressables
