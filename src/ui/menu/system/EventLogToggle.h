#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class MenuCloseListener;

// Opens the event player's log panel on the backlog action while an event runs. While it is open
// the secondary and tab actions are off, the behaviour is disabled, the menu's close flag is clear
// and the cancel action closes the log.
class EventLogToggle : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    engine::Ref<MenuCloseListener> CloseListener;
    engine::Ref<engine::Behaviour> Behaviour;

    void Open(const CallbackContext& context);
    void Close(const CallbackContext& context);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<EventLogToggle>& f);
};

}  // namespace orvane
