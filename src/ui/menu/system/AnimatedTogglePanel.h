#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// A panel that animates between its states by index; the index goes to its animator's parameter.
// Opened normally it starts in state 0 with its overlay shown; in direct mode it starts in state 2
// with the overlay hidden.
class AnimatedTogglePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kIndexParameter = "Index";
    static constexpr int32_t NormalStartIndex = 0;
    static constexpr int32_t DirectStartIndex = 2;

    engine::Ref<engine::Animator> Linked;
    // Shown and enabled on a normal start, hidden and disabled on a direct one.
    engine::Ref<engine::GameObject> OverlayObject;
    engine::Ref<engine::Behaviour> OverlayBehaviour;
    bool DirectMode = false;

    // Starts the panel in the state its mode chooses; nothing while the scene director is busy.
    void Open();

    int32_t Index() const { return index_; }
    // Stores the index and passes it to the linked animator (when set).
    void SetIndex(int32_t index);

private:
    int32_t index_ = 0;
};

}  // namespace orvane
