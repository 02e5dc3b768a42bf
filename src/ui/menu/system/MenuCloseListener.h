#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <string_view>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// Closes a menu on the cancel input and on the menu button inside menus while its close flag is
// set. Components that take the cancel input for a while (an open dialog, an inner list) clear
// the flag and set it again. Closing outside the title resumes the world and, unless an event
// plays, gives the gameplay input back (removes lock 4, the UI lock the launcher took).
class MenuCloseListener : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;
    static constexpr std::string_view TitleSceneName = "Title";

    // Deactivated on close.
    engine::Ref<engine::GameObject> MenuObject;

    bool CloseFlag() const { return closeFlag_; }
    void SetCloseFlag(bool value) { closeFlag_ = value; }

    void OnCancel(const CallbackContext& context);
    // The menu button; closes unless a variant overrides it.
    virtual void OnMenuAction(const CallbackContext& context);
    virtual void Close();
    static void ReleaseGameplayLock();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<MenuCloseListener>& f);

protected:
    static void PlayBackSound();

private:
    bool closeFlag_ = false;
};

}  // namespace orvane
