#pragma once

#include "ui/menu/reel/ReelChoiceSelection.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// The reel minigame's yes/no prompt of the leave and play-again phases: opens each time it becomes
// active, closes when a choice is taken or when it is disabled.
class ReelChoicePanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> choice1;
    engine::Ref<engine::GameObject> choice2;
    std::vector<engine::Ref<engine::Animator>> choiceAnimators;

    // Selects choice 1, subscribes the selection handler and highlights choice 1.
    void Show() { selection_.Open(choice1, choice2, choiceAnimators); }
    void OnSelectionChanged(const engine::Ref<engine::GameObject>& selected) { selection_.OnSelectionChanged(selected); }
    // Click handlers; nothing while the prompt is closed.
    void ChooseYes() { selection_.Choose(true); }
    void ChooseNo() { selection_.Choose(false); }
    bool IsOpen() const { return selection_.IsOpen(); }

    static void DescribeFields(engine::Fields<ReelChoicePanel>& f) {
        f("choice1", &ReelChoicePanel::choice1)("choice2", &ReelChoicePanel::choice2)(
            "choiceAnimators", &ReelChoicePanel::choiceAnimators);
    }
    static void RegisterMessages(engine::MessageTable<ReelChoicePanel>& m);

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { selection_.Close(); }

private:
    ReelChoiceSelection selection_;
};

}  // namespace orvane
