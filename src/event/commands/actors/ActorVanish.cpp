#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include "engine/core/Time.h"
#include "task/Task.h"
#include "task/Waits.h"

namespace orvane {

// Plays the named character's vanish effect: name. The command runs while the effect does; after a
// second of it the character's forced highlight is set to None.
class ActorVanish final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string name = Args.NextString().value_or(std::string());
        const std::shared_ptr<IEventStep> vanish = Context->Service583->VanishCharacter(name);
        AddStep(vanish);
        Watch(vanish, Context, name).Forget();
    }

private:
    // Each frame while the vanish runs; the highlight once a second of it has passed.
    static task::Task<void> Watch(std::shared_ptr<IEventStep> vanish, std::shared_ptr<EventScriptContext> context,
                                  std::string name) {
        float elapsed = 0.0f;
        while (vanish->IsBusy()) {
            elapsed += engine::Time::deltaTime();
            if (elapsed >= 1.0f) {
                context->ActorService->SetActorHighlight(name, HighlightKind::None);
                co_return;
            }
            co_await task::NextFrame();
        }
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorVanish)

}  // namespace orvane
