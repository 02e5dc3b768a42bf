#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "event/services/IEventService576.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class EndingSequence;

// The scene's ending service: leaves the field for the scene that holds the ending, shows the
// ending with its fade-in and plays its animation once.
class EndingStepService : public EventServiceComponent, public IEventService576 {
public:
    // The scene that holds the ending.
    static constexpr std::string_view FixedSceneName = "Ending";
    static constexpr std::string_view NoEndingLog = "EndingStepService: the scene has no ending sequence";
    static constexpr std::string_view MissingLog = "EndingStepService: no {} while leaving for the ending; skipped";

    // The transitions of the switch to the ending: the field's own.
    static const std::string& OutTransitionName();
    static const std::string& InTransitionName();

    // Switches to the ending's scene (std::logic_error while the director is busy, and nothing
    // else changes), then releases the active body, clears the scene's registry, resumes the world
    // and destroys the HUD. The step is busy until the director is idle.
    std::shared_ptr<IEventStep> LeaveToFixedScene() override;
    // Starts the scene's ending sequence's show-and-fade-in; busy while it shows. Not skippable.
    std::shared_ptr<IEventStep> ShowEnding() override;
    // Plays the sequence's animation once; a skip cancels it, which jumps the animation to its end.
    std::shared_ptr<IEventStep> PlayEndingAnimation() override;

    // The director's loaded handler of the last leave: runs once, for the next switch that loads,
    // and hides the ending sequence when that switch loaded the ending's scene.
    static void OnFixedSceneLoaded(const std::string& from, const std::string& to);

private:
    static engine::Ref<EndingSequence> FindSequence();
};

}  // namespace orvane
