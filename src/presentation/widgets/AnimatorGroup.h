#pragma once

#include "engine/serialization/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace orvane {

// Animators that play one named state together.
class AnimatorGroup : public engine::MonoBehaviour {
public:
    static constexpr const char* kDefaultState = "Play";

    std::vector<engine::Ref<engine::Animator>> Animators;
    std::string StateName = kDefaultState;

    // Starts the state from its beginning on every live animator; nothing while running.
    void Play();
    // To the state's last frame, or back to the first frame of the current state with the animators
    // disabled; nothing unless running.
    void Stop(bool toEnd);
    // Whether some live animator has not reached the end; clears the running flag once none has.
    bool IsPlaying();
    bool IsRunning() const { return running_; }

    static void DescribeFields(engine::Fields<AnimatorGroup>& f) {
        f("Animators", &AnimatorGroup::Animators)("StateName", &AnimatorGroup::StateName);
    }

private:
    bool running_ = false;
};

}  // namespace orvane
