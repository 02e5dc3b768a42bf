/*
 * Runs a two-choice selection on top of the shared focus service. Open subscribes to its selection
 * changes, each change moves the highlight, and Choose closes the selection before it writes the
 * answer to the registered game. The subscription handle doubles as the open state, so a second
 * click after a choice answers nothing.
 */
#include "ui/menu/reel/ReelChoiceSelection.h"

#include "flow/minigame/ReelGameController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/focus/SelectableNavigation.h"

namespace orvane {

namespace {

void Highlight(const engine::Ref<engine::Animator>& animator) {
    if (animator) animator->Play(ReelChoiceSelection::HighlightedHash(), 0, 0.0f);
}

void Rest(const engine::Ref<engine::Animator>& animator) {
    // Starting at normalized time 1 goes straight to the end of the normal state, while Highlight
    // plays its state from the beginning.
    if (animator) animator->Play(ReelChoiceSelection::NormalHash(), 0, 1.0f);
}

engine::Ref<engine::Animator> At(const std::vector<engine::Ref<engine::Animator>>& animators, size_t index) {
    // A missing animator gives an empty reference, which Highlight and Rest skip.
    return index < animators.size() ? animators[index] : engine::Ref<engine::Animator>();
}

}  // namespace

int ReelChoiceSelection::HighlightedHash() {
    static const int hash = engine::Animator::StringToHash(HighlightedStateName);
    return hash;
}

int ReelChoiceSelection::NormalHash() {
    static const int hash = engine::Animator::StringToHash(NormalStateName);
    return hash;
}

void ReelChoiceSelection::Open(const engine::Ref<engine::GameObject>& choice1,
                               const engine::Ref<engine::GameObject>& choice2,
                               const std::vector<engine::Ref<engine::Animator>>& animators) {
    choice1_ = choice1;
    choice2_ = choice2;
    animators_ = animators;
    const auto navigation = SelectableNavigation::Instance();
    // Opening again while open replaces the choices but keeps the one subscription, so a change is
    // not handled twice.
    if (!handler_)
        handler_ = navigation->SelectionChanged.Add(
            [this](engine::Ref<engine::GameObject> selected) { OnSelectionChanged(selected); }, this);
    navigation->SelectGameObject(choice1_);
    if (const auto first = At(animators_, 0)) first->Play(HighlightedHash());
}

void ReelChoiceSelection::Close() {
    if (!handler_) return;
    // The service may already be gone when the destructor closes the selection; the handle is
    // reset in either case.
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.RemoveOwner(this);
    handler_.reset();
}

bool ReelChoiceSelection::Choose(bool yes) {
    if (!IsOpen()) return false;
    Close();
    if (const engine::Ref<ReelGameController> game = GlobalGameState::ReelGame()) {
        if (yes) game->AnswerYes = true;
        else game->AnswerNo = true;
    }
    // True means the choice was taken, even if no game was registered to receive it.
    return true;
}

void ReelChoiceSelection::OnSelectionChanged(const engine::Ref<engine::GameObject>& selected) {
    SelectableNavigation::Instance()->SelectGameObject(selected);
    if (!selected) return;
    // An object that is neither choice leaves both animators as they are.
    if (selected == choice1_) {
        Highlight(At(animators_, 0));
        Rest(At(animators_, 1));
    } else if (selected == choice2_) {
        Highlight(At(animators_, 1));
        Rest(At(animators_, 0));
    }
}

}  // namespace orvane
