/*
 * Shows one menu page at a time and moves the input between the page's own cursor and one of its
 * sub-items. Open picks the start page, reads whether the player has a body and shows the page. A
 * navigate press then hides the body and sets waiting_; Update watches for the carousel to settle
 * and takes its entry as the new page. FocusPage and EnterSubItem are opposite switches, and
 * ShowPage chooses between them from PageNumber and noBody_.
 */
#include "ui/menu/system/AnimatedTogglePanel.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/pages/AnimatedScrollList.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedTogglePanel, AnimatedTogglePanel)

namespace orvane {

namespace {

engine::Ref<MenuCursorBase> CursorOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<MenuCursorBase>() : engine::Ref<MenuCursorBase>();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayDecideSound() {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot07());
}

}  // namespace

void MenuPageEntry::DescribeFields(engine::Fields<MenuPageEntry>& f) {
    f("Root", &MenuPageEntry::Root)("Body", &MenuPageEntry::Body)("SubItems", &MenuPageEntry::SubItems)(
        "Behaviours", &MenuPageEntry::Behaviours)("Animator", &MenuPageEntry::Animator);
}

// index_ is kept even without a linked animator, so Index() answers either way.
void AnimatedTogglePanel::SetIndex(int32_t index) {
    index_ = index;
    if (Linked) Linked->SetInteger(kIndexParameter, index);
}

// Null for a number outside Pages; callers either skip their work on null or go through CheckPage
// first, which logs.
const MenuPageEntry* AnimatedTogglePanel::CurrentPage() const {
    if (PageNumber < 0 || PageNumber >= static_cast<int32_t>(Pages.size())) return nullptr;
    return &Pages[static_cast<size_t>(PageNumber)];
}

bool AnimatedTogglePanel::CheckPage() const {
    if (CurrentPage()) return true;
    engine::Debug::LogErrorFormat(NoPageLog, PageNumber);
    return false;
}

void AnimatedTogglePanel::SetOverlay(bool shown) {
    SetShown(OverlayObject, shown);
    if (OverlayBehaviour) OverlayBehaviour->set_enabled(shown);
}

void AnimatedTogglePanel::OnEnable() { Open(); }

void AnimatedTogglePanel::Open() {
    if (opened_) return;
    // opened_ is not set on this way out, so a later Open can still do the work.
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return;
    opened_ = true;
    if (!DirectMode) {
        PageNumber = 0;
        SubItemNumber = 0;
    } else {
        PageNumber = DirectStartIndex;
        SetOverlay(false);
    }
    SetIndex(DirectMode ? DirectStartIndex : NormalStartIndex);
    if (Carousel) Carousel->StartTwoAhead(DirectMode);
    SetShown(FrameObject, true);
    inputEnabled_ = true;
    waiting_ = false;
    // Has to precede ShowPage, which decides from noBody_ whether page 0 opens inside its first
    // sub-item.
    RefreshPlayerState();
    ShowPage();
    inputsys::InputAction* navigate = UiAction(&UIActions::Action09);
    // Removed first so that the handler is not registered twice for the same action.
    RemoveStarted(navigate, this);
    AddStarted<AnimatedTogglePanel>(navigate, this,
                                    [](AnimatedTogglePanel& self, const CallbackContext& c) { self.OnNavigate(c); });
}

void AnimatedTogglePanel::OnDisable() {
    HidePage();
    RemoveStarted(UiAction(&UIActions::Action09), this);
    // Lets the next enable run Open in full again.
    opened_ = false;
}

void AnimatedTogglePanel::SetInputEnabled(bool enabled) {
    inputEnabled_ = enabled;
    if (Carousel) Carousel->SetInputEnabled(enabled);
}

// A press during waiting_ is dropped, so one hidden body pairs with one settled scroll. PageNumber
// stays unchanged until then, since the carousel decides the new entry.
void AnimatedTogglePanel::OnNavigate(const CallbackContext&) {
    if (!inputEnabled_ || waiting_ || ModalMessageDialog::IsOpen()) return;
    waiting_ = true;
    if (const MenuPageEntry* page = CurrentPage()) SetShown(page->Body, false);
}

void AnimatedTogglePanel::Update() {
    if (!waiting_ || !Carousel || !Carousel->ConsumeSettled()) return;
    TakeCarouselPage();
}

void AnimatedTogglePanel::ReloadFromCarousel() { TakeCarouselPage(); }

void AnimatedTogglePanel::TakeCarouselPage() {
    waiting_ = false;
    // The old root has to be hidden before PageNumber is overwritten, as CurrentPage() looks it up
    // by that number.
    if (const MenuPageEntry* page = CurrentPage()) SetShown(page->Root, false);
    if (Carousel) PageNumber = Carousel->CurrentIndex();
    SubItemNumber = 0;
    FocusPage();
    ShowPage();
}

void AnimatedTogglePanel::ShowPage() {
    if (const MenuPageEntry* page = CurrentPage()) {
        SetShown(page->Root, true);
        SetShown(page->Body, true);
    }
    const bool direct = PageNumber == 0 && noBody_;
    if (direct)
        EnterFirstSubItem();
    else
        FocusPage();
    // Comes after the focus call because FocusPage turns OverlayObject on for a valid page. Page 2
    // gets it switched on there and off again here; on page 0 with a body, or on page 5, it stays
    // on and the behaviour is enabled too.
    const bool overlayHidden = (PageNumber >= 1 && PageNumber <= 4) || direct;
    SetOverlay(!overlayHidden);
}

void AnimatedTogglePanel::HidePage() {
    if (const MenuPageEntry* page = CurrentPage()) {
        SetShown(page->Root, false);
        SetShown(page->Body, false);
    }
}

void AnimatedTogglePanel::FocusPage() {
    if (!CheckPage()) return;
    SetShown(OverlayObject, true);
    if (CloseListener) CloseListener->SetCloseFlag(true);
    const MenuPageEntry& page = *CurrentPage();
    if (SubItemNumber < 0 || SubItemNumber >= static_cast<int32_t>(page.SubItems.size())) {
        engine::Debug::LogErrorFormat(NoSubItemLog, SubItemNumber);
        return;
    }
    if (auto cursor = CursorOf(page.SubItems[static_cast<size_t>(SubItemNumber)])) cursor->set_enabled(false);
    const engine::Ref<MenuCursorBase> bodyCursor = CursorOf(page.Body);
    // A page whose body has no cursor stops here, with its behaviours and animator left as they
    // were.
    if (!bodyCursor) return;
    for (const auto& behaviour : page.Behaviours)
        if (behaviour) behaviour->set_enabled(true);
    if (page.Animator) page.Animator->SetBool(kEnteredParameter, false);
    bodyCursor->SetLocked(false);
    bodyCursor->SetReselect(true);
}

void AnimatedTogglePanel::EnterSubItem() {
    if (!CheckPage()) return;
    SetShown(OverlayObject, false);
    if (CloseListener) CloseListener->SetCloseFlag(false);
    const MenuPageEntry& page = *CurrentPage();
    // The page cursor is locked before the sub-item's cursor comes on, so the two do not take
    // input together. A body without a cursor skips this block and the sub-item is still entered.
    if (const engine::Ref<MenuCursorBase> bodyCursor = CursorOf(page.Body)) {
        bodyCursor->SetLocked(true);
        if (page.Animator) page.Animator->SetBool(kEnteredParameter, true);
        for (const auto& behaviour : page.Behaviours)
            if (behaviour) behaviour->set_enabled(false);
    }
    if (SubItemNumber < 0 || SubItemNumber >= static_cast<int32_t>(page.SubItems.size())) {
        engine::Debug::LogErrorFormat(NoSubItemLog, SubItemNumber);
        return;
    }
    if (auto cursor = CursorOf(page.SubItems[static_cast<size_t>(SubItemNumber)])) cursor->set_enabled(true);
}

void AnimatedTogglePanel::SelectSubItem(int32_t n) {
    SubItemNumber = n;
    EnterSubItem();
    if (!(PageNumber == 0 && noBody_)) PlayDecideSound();
}

void AnimatedTogglePanel::EnterFirstSubItem() {
    SubItemNumber = 0;
    EnterSubItem();
    // ShowPage comes here only for page 0 without a body, so that automatic entry makes no decide
    // sound.
    if (!(PageNumber == 0 && noBody_)) PlayDecideSound();
    // EnterSubItem has just cleared the close flag, so it must be set again after that call.
    if (CloseListener) CloseListener->SetCloseFlag(true);
}

void AnimatedTogglePanel::RefreshPlayerState() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    const engine::Ref<PlayerController> player =
        directory && directory->Registry ? directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>()
                                         : engine::Ref<PlayerController>();
    if (!player) {
        // noBody_ keeps its last value, which is false until a player has been found.
        engine::Debug::LogWarning(NoPlayerLog);
        return;
    }
    noBody_ = !player->CurrentBodyObject();
    if (Pages.empty()) return;
    const std::vector<engine::Ref<engine::Behaviour>>& behaviours = Pages.front().Behaviours;
    // Entry 0 is left alone: with five behaviours 1, 2 and 3 are switched, with three only 1 and
    // 2. This toggles the whole object, not the enabled flag that FocusPage and EnterSubItem use.
    for (size_t i = 1; i <= 3 && i < behaviours.size(); ++i)
        if (behaviours[i]) behaviours[i]->gameObject()->SetActive(!noBody_);
}

void AnimatedTogglePanel::DescribeFields(engine::Fields<AnimatedTogglePanel>& f) {
    using P = AnimatedTogglePanel;
    f("Pages", &P::Pages)("OverlayObject", &P::OverlayObject)("OverlayBehaviour", &P::OverlayBehaviour)(
        "CloseListener", &P::CloseListener)("Carousel", &P::Carousel)("FrameObject", &P::FrameObject)(
        "DirectMode", &P::DirectMode)("Linked", &P::Linked);
}

}  // namespace orvane
