#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventVideoService.h"
#include "presentation/events/IVideoPanel.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Plays event videos on the HUD's video panel; a step waits for the clip's end when asked.
class EventVideoPresenter : public EventServiceComponent, public IEventVideoService {
public:
    engine::Ref<IVideoPanel> Panel;

    // Enables the panel and plays the clip (both must exist). Only a clip that does not loop and is
    // waited for gives a step to wait on: it ends once the panel has played and is idle again; a skip
    // stops the video; the step's clean-up disables the panel. Otherwise the empty step.
    std::shared_ptr<IEventStep> Play(const engine::Ref<engine::VideoClip>& clip, bool loop, bool waitForEnd,
                                     float speed, engine::Vector3 position, engine::Vector2 size) override;
    // Stops the panel and disables it.
    std::shared_ptr<IEventStep> Stop() override;

    // Unless keepState, disables the panel.
    void OnScriptEnd(bool keepState) override;

    static void DescribeFields(engine::Fields<EventVideoPresenter>& f) { f("Panel", &EventVideoPresenter::Panel); }
};

}  // namespace orvane
