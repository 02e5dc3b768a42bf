#pragma once

#include "foundation/scripting/IEventServiceLifecycle.h"

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The lifecycle every event service shares: IsActive is set while a script runs. The hooks do
// nothing else; services override what they need and call the base start and end.
template <class TBase>
class EventServiceHooks : public TBase, public IEventServiceLifecycle {
public:
    bool IsActive() const { return isActive_; }

    void Initialize() override {}
    void OnScriptStart(const engine::Ref<EventScriptAsset>&, bool) override { isActive_ = true; }
    void OnScriptEnd(bool) override { isActive_ = false; }
    void OnPlayModeChanged(PlayMode) override {}

private:
    bool isActive_ = false;
};

namespace detail {
struct NoServiceBase {};
}  // namespace detail

// The base of the plain-class services.
using EventServiceBase = EventServiceHooks<detail::NoServiceBase>;
// The base of the services that are scene components.
using EventServiceComponent = EventServiceHooks<engine::MonoBehaviour>;

}  // namespace orvane
