#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace orvane {

// The two-choice selection the reel menu and prompt share: while open, its handler on the focus
// service's selection-changed event keeps the highlighted animator on the selected choice. The
// view is open exactly while its own handler is subscribed.
class ReelChoiceSelection {
public:
    // The animator states of a choice, the same for both views.
    static constexpr const char* HighlightedStateName = "Highlighted";
    static constexpr const char* NormalStateName = "Normal";
    static int HighlightedHash();
    static int NormalHash();

    ReelChoiceSelection() = default;
    ReelChoiceSelection(const ReelChoiceSelection&) = delete;
    ReelChoiceSelection& operator=(const ReelChoiceSelection&) = delete;
    ~ReelChoiceSelection() { Close(); }

    // Subscribes (once), selects choice 1 and highlights it.
    void Open(const engine::Ref<engine::GameObject>& choice1, const engine::Ref<engine::GameObject>& choice2,
              const std::vector<engine::Ref<engine::Animator>>& animators);
    // Removes the handler when subscribed; nothing otherwise.
    void Close();
    bool IsOpen() const { return handler_.has_value(); }
    // Answers yes or no on the registered game when open, closing first; false when closed.
    bool Choose(bool yes);
    // The handler's work: re-selects the object; choice 1 or 2 highlighted, the other at rest.
    void OnSelectionChanged(const engine::Ref<engine::GameObject>& selected);

private:
    engine::Ref<engine::GameObject> choice1_;
    engine::Ref<engine::GameObject> choice2_;
    std::vector<engine::Ref<engine::Animator>> animators_;
    std::optional<engine::Event<engine::Ref<engine::GameObject>>::HandlerId> handler_;
};

}  // namespace orvane
