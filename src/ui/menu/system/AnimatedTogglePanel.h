#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// A panel that animates between its states by index; the index goes to its animator's parameter.
class AnimatedTogglePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kIndexParameter = "Index";

    engine::Ref<engine::Animator> Linked;

    int32_t Index() const { return index_; }
    // Stores the index and passes it to the linked animator (when set).
    void SetIndex(int32_t index);

private:
    int32_t index_ = 0;
};

}  // namespace orvane
