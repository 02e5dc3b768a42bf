#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/modules/StateModule.h"

#include <functional>
#include <utility>

namespace orvane {

// Calls its callback on every animator state of the frame whose animation has played through.
class ReturnOnFinishModule : public StateModule {
public:
    using Callback = std::function<bool()>;

    explicit ReturnOnFinishModule(Callback callback) : callback_(std::move(callback)) {}

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (AnimStateInfoExt::IsFinished(info)) callback_();
    }

private:
    Callback callback_;
};

}  // namespace orvane
