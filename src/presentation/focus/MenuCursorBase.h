#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The base of the keyboard and gamepad menus: a cursor object moved onto the item that has the
// focus, the current and previous items, and the event system kept in step with them. While the
// navigation input is held the cursor follows the event system's selection; each accepted
// selection lights the item's highlight button and plays the cursor sound (not while muted: the
// first selection after binding is silent). While locked (a child holds the input) neither the
// navigation input nor the event system moves it; explicit selections still do.
class MenuCursorBase : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    // Set in the scene.
    engine::Ref<engine::GameObject> CursorObject;
    engine::Ref<engine::GameObject> DefaultItem;

    const engine::Ref<engine::GameObject>& Current() const { return current_; }
    const engine::Ref<engine::GameObject>& Previous() const { return previous_; }
    bool Following() const { return follow_; }
    bool Muted() const { return mute_; }
    bool Locked() const { return locked_; }
    // While set, each frame pushes the current item back into the UI focus service.
    bool Reselect() const { return reselect_; }
    bool StopFollowingOnSelect() const { return stopFollowingOnSelect_; }

    void SetLocked(bool locked) { locked_ = locked; }
    void SetReselect(bool reselect) { reselect_ = reselect; }
    void SetDefaultItem(engine::Ref<engine::GameObject> item) { DefaultItem = std::move(item); }

    // The enable routine: BindInput, then ResetSelection.
    void Activate();
    // Mute on, the flags cleared, no current item; the navigation handlers subscribed.
    virtual void BindInput();
    // The handlers off, the current item's highlight off, the cursor hidden (the item is kept).
    virtual void UnbindInput();
    // The per-frame step.
    virtual void UpdateSelection();
    virtual void OnNavigateStarted(const CallbackContext& context);
    virtual void OnNavigateCanceled(const CallbackContext& context);
    // Moves the focus to the item; the current item or an empty one changes nothing.
    virtual void Select(const engine::Ref<engine::GameObject>& item);

    // Selects the default item (silently after BindInput); without one only hides the cursor.
    void ResetSelection();
    void MoveCursorToCurrent();
    void SetCursorVisible(bool visible);
    static void SelectInEventSystem(const engine::Ref<engine::GameObject>& object);

    void OnEnable() override { Activate(); }
    void OnDisable() override { UnbindInput(); }
    void Update() override { UpdateSelection(); }

    static void DescribeFields(engine::Fields<MenuCursorBase>& f);

protected:
    // The event system's current selection, or none.
    static engine::Ref<engine::GameObject> EventSystemSelection();
    static void PlayCursorSound();
    // The cursor object's world position takes x and y from the item's and keeps its own z.
    void PlaceCursorOn(const engine::Ref<engine::GameObject>& item) const;
    static void Highlight(const engine::Ref<engine::GameObject>& item, bool on);

    void SetCurrent(engine::Ref<engine::GameObject> item) { current_ = std::move(item); }
    void SetPrevious(engine::Ref<engine::GameObject> item) { previous_ = std::move(item); }
    void SetFollowing(bool follow) { follow_ = follow; }
    void SetMuted(bool mute) { mute_ = mute; }
    void SetStopFollowingOnSelect(bool stop) { stopFollowingOnSelect_ = stop; }

private:
    engine::Ref<engine::GameObject> current_;
    engine::Ref<engine::GameObject> previous_;
    bool follow_ = false;
    bool mute_ = false;
    bool locked_ = false;
    bool reselect_ = false;
    bool stopFollowingOnSelect_ = true;
};

}  // namespace orvane
