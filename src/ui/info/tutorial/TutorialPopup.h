#pragma once

#include "ui/info/tutorial/TutorialListPages.h"

#include "inputsys/InputAction.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class GameObject;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// The tutorial book as a pop-up during play: every page change plays a turn forward or backward,
// and the cancel action closes the book on its last page once the turn has ended (the turn
// animations raise OnTurnFinished). The close hint shows on the last page.
class TutorialPopup : public TutorialListPages {
public:
    static constexpr std::string_view DefaultIdleStateName = "Idle";
    static constexpr std::string_view ForwardStateName = "TurnForward";
    static constexpr std::string_view BackwardStateName = "TurnBackward";

    engine::Ref<engine::GameObject> closeHint;
    // Optional: without one every turn ends at once.
    engine::Ref<engine::Animator> animator;
    std::string idleStateName{DefaultIdleStateName};
    int32_t forwardStateHash;
    int32_t backwardStateHash;
    bool isTurning = false;

    TutorialPopup();

    void OnPageChanged(int32_t page, int32_t previous) override;
    void OnTurnFinished() { isTurning = false; }
    void OnCloseAction(const inputsys::InputAction::CallbackContext& context);
    void BindInput();
    void UnbindInput();

    static void DescribeFields(engine::Fields<TutorialPopup>& f);
    static void RegisterMessages(engine::MessageTable<TutorialPopup>& m);

protected:
    void OnEnable() override { BindInput(); }
    void OnDisable() override { UnbindInput(); }
};

}  // namespace orvane
