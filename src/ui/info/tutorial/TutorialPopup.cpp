/*
 * Adds page-turn animation and a guarded close action to the tutorial book. A page change marks a
 * turn as running, and OnTurnFinished or a missing animator ends it. The close handler lives from
 * BindInput to UnbindInput, which follow the enabling and disabling of the object.
 */
#include "ui/info/tutorial/TutorialPopup.h"

#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/info/tutorial/PageNavigator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

TutorialPopup::TutorialPopup()
    : forwardStateHash(engine::Animator::StringToHash(ForwardStateName)),
      backwardStateHash(engine::Animator::StringToHash(BackwardStateName)) {}

void TutorialPopup::OnPageChanged(int32_t page, int32_t previous) {
    isTurning = true;
    // Going from page 2 to 3 turns forward, from 3 to 2 backward; an unchanged page number counts
    // as backward.
    const int32_t state = page > previous ? forwardStateHash : backwardStateHash;
    TutorialListPages::OnPageChanged(page, previous);
    if (animator) {
        // Starts at time 0, so a turn that interrupts another one plays from its beginning.
        animator->Play(state, 0, 0.0f);
    } else {
        isTurning = false;  // no turn animation to wait for: the book could never close
    }
    // With three pages the hint is off on pages 1 and 2 and on at page 3.
    if (closeHint) closeHint->SetActive(navigator->CurrentPage >= navigator->PageCount);
}

// Closing needs the animator, if there is one, in its idle state, no turn marked as running, and
// the last page reached; otherwise the press is ignored.
void TutorialPopup::OnCloseAction(const inputsys::InputAction::CallbackContext& /*context*/) {
    if (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(idleStateName)) return;
    if (isTurning) return;
    if (navigator->CurrentPage < navigator->PageCount) return;
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot05());
    // Deactivating the object also runs OnDisable, which removes this handler and unbinds the
    // navigator.
    gameObject()->SetActive(false);
}

void TutorialPopup::BindInput() {
    BindNavigator();
    if (closeHint) closeHint->SetActive(false);
    inputsys::InputAction* close = UiAction(&UIActions::Action03);
    if (!close) return;
    // Handlers are registered under this object as owner. Removing them first keeps a repeated
    // bind from calling OnCloseAction twice for one press.
    close->performed.RemoveOwner(this);
    const engine::Ref<TutorialPopup> self(this);
    close->performed.Add(
        [self](const inputsys::InputAction::CallbackContext& context) {
            if (self) self->OnCloseAction(context);
        },
        this);
}

void TutorialPopup::UnbindInput() {
    if (inputsys::InputAction* close = UiAction(&UIActions::Action03)) close->performed.RemoveOwner(this);
    UnbindNavigator();
}

void TutorialPopup::DescribeFields(engine::Fields<TutorialPopup>& f) {
    using P = TutorialPopup;
    // The base fields are described too, so the navigator, page view and other book fields are
    // kept along with the pop-up's own.
    f.Base<TutorialListPages>();
    f("closeHint", &P::closeHint)("animator", &P::animator)("idleStateName", &P::idleStateName)(
        "forwardStateHash", &P::forwardStateHash)("backwardStateHash", &P::backwardStateHash);
}

void TutorialPopup::RegisterMessages(engine::MessageTable<TutorialPopup>& m) {
    m.Add("OnTurnFinished", &TutorialPopup::OnTurnFinished);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialPopup, TutorialPopup)
