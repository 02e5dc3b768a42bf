#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace orvane {

class MenuCloseListener;

// One page of the panel: its root, the body with the page's cursor, the sub-items (each with a
// cursor enabled only while it has the input), the behaviours on at page level, and the animator
// whose entered flag is set inside a sub-item.
struct MenuPageEntry {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::GameObject> Body;
    std::vector<engine::Ref<engine::GameObject>> SubItems;
    std::vector<engine::Ref<engine::Behaviour>> Behaviours;
    engine::Ref<engine::Animator> Animator;
};

// A panel that animates between its states by index; the index goes to its animator's parameter.
// Opened normally it starts in state 0 with its overlay shown; in direct mode it starts in state 2
// with the overlay hidden.
class AnimatedTogglePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kIndexParameter = "Index";
    static constexpr int32_t NormalStartIndex = 0;
    static constexpr int32_t DirectStartIndex = 2;
    static constexpr const char* kEnteredParameter = "Entered";

    engine::Ref<engine::Animator> Linked;
    // Shown and enabled on a normal start, hidden and disabled on a direct one.
    engine::Ref<engine::GameObject> OverlayObject;
    engine::Ref<engine::Behaviour> OverlayBehaviour;
    bool DirectMode = false;
    std::vector<MenuPageEntry> Pages;
    engine::Ref<MenuCloseListener> CloseListener;
    int32_t PageNumber = 0;
    int32_t SubItemNumber = 0;

    // Starts the panel in the state its mode chooses; nothing while the scene director is busy.
    void Open();

    int32_t Index() const { return index_; }
    // Stores the index and passes it to the linked animator (when set).
    void SetIndex(int32_t index);
    // Input at page level: the overlay shown, the close flag set, the sub-item's cursor off and the
    // page's cursor unlocked and reselecting. A page or sub-item number outside the lists logs an
    // error and stops there.
    void FocusPage();

private:
    int32_t index_ = 0;
};

}  // namespace orvane
