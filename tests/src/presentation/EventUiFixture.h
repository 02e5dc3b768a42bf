#pragma once
// Small pieces of the event UI tests: an animator playing a one-second clip, a canvas-group fader.
#include "ui/hud/widgets/CanvasGroupFader.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace orvane::testing {

// One layer, one state "Pop" playing a clip of the given length once.
inline std::shared_ptr<engine::RuntimeAnimatorController> OneShotController(float seconds = 1.0f) {
    return engine::AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Pop", "layers": [{"name": "Base Layer", "defaultState": "Pop", "states": [
            {"name": "Pop", "clip": {"length": )" +
        std::to_string(seconds) + R"(, "loop": false}}]}]})"));
}

inline engine::Ref<engine::Animator> AddAnimator(engine::GameObject* object,
                                                 const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
    auto animator = object->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(engine::Ref<engine::RuntimeAnimatorController>(controller.get()));
    return animator;
}

inline engine::Ref<CanvasGroupFader> AddFader(engine::GameObject* object) {
    auto fader = object->AddComponent<CanvasGroupFader>();
    fader->Group = object->AddComponent<ui::CanvasGroup>();
    return fader;
}

}  // namespace orvane::testing
