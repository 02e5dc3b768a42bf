#pragma once

#include "boot/settings/ITabIndexPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class AnimatedScrollList;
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

    static void DescribeFields(engine::Fields<MenuPageEntry>& f);
};

// The pages under the menu's carousel, one per entry. A carousel step hides the page's body; once
// the carousel's scroll has settled the page of the new entry shows. Input is at page level (the
// page cursor moves) or inside one sub-item (the page cursor locked, the sub-item's cursor on, the
// animator's entered flag set, the close flag clear). Without a body the player's page 0 opens
// inside its first sub-item and hides three of its elements. Opened in direct mode it starts on
// page 2 (state 2 of the linked animator) with the overlay hidden.
class AnimatedTogglePanel : public engine::MonoBehaviour, public ITabIndexPanel {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    static constexpr const char* kIndexParameter = "Index";
    static constexpr int32_t NormalStartIndex = 0;
    static constexpr int32_t DirectStartIndex = 2;
    static constexpr const char* kEnteredParameter = "Entered";
    static constexpr const char* NoPageLog = "AnimatedTogglePanel: no page {}";
    static constexpr const char* NoSubItemLog = "AnimatedTogglePanel: no sub-item {}";
    static constexpr const char* NoPlayerLog = "AnimatedTogglePanel: no player in the scene; the page keeps its body state";

    std::vector<MenuPageEntry> Pages;
    // Shown and enabled together.
    engine::Ref<engine::GameObject> OverlayObject;
    engine::Ref<engine::Behaviour> OverlayBehaviour;
    engine::Ref<MenuCloseListener> CloseListener;
    engine::Ref<AnimatedScrollList> Carousel;
    // Activated when the panel opens.
    engine::Ref<engine::GameObject> FrameObject;
    int32_t PageNumber = 0;
    int32_t SubItemNumber = 0;
    // Start at page 2 (set by the system menu for its alternative open).
    bool DirectMode = false;
    // The key rebinding screen's tabs: the index goes to this animator's parameter.
    engine::Ref<engine::Animator> Linked;

    void StartAtThirdPage(bool value) { DirectMode = value; }
    // The enable routine: nothing while the scene director is busy; once per enable otherwise (the
    // system menu calls it after activating the menu).
    void Open();

    int32_t Index() const override { return index_; }
    // Stores the index and passes it to the linked animator (when set).
    void SetIndex(int32_t index) override;

    // Also switches the carousel's input.
    void SetInputEnabled(bool enabled);
    bool InputEnabled() const { return inputEnabled_; }
    bool WaitingForCarousel() const { return waiting_; }
    bool PlayerHasNoBody() const { return noBody_; }

    // Enters sub-item n of the current page (with the decide sound, not on page 0 without a body).
    void SelectSubItem(int32_t n);
    // Enters sub-item 0 and leaves the close flag set.
    void EnterFirstSubItem();
    // Input at page level: the overlay shown, the close flag set, the sub-item's cursor off and the
    // page's cursor unlocked and reselecting. A page or sub-item number outside the lists logs an
    // error and stops there.
    void FocusPage();
    // Input inside the current sub-item.
    void EnterSubItem();
    void ShowPage();
    void HidePage();
    // The page of the carousel's entry, at page level.
    void ReloadFromCarousel();
    // Whether the player has a body, from the scene's player; without one a warning and no change.
    void RefreshPlayerState();
    void OnNavigate(const CallbackContext& context);

    static void DescribeFields(engine::Fields<AnimatedTogglePanel>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const MenuPageEntry* CurrentPage() const;
    bool CheckPage() const;
    void SetOverlay(bool shown);
    void TakeCarouselPage();

    int32_t index_ = 0;
    bool inputEnabled_ = false;
    bool waiting_ = false;
    bool noBody_ = false;
    bool opened_ = false;
};

}  // namespace orvane
