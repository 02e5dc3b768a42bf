/*
 * Takes an event script from the field to the ending in three steps, each polled until its own
 * condition holds. Leaving asks the scene director for the switch, hooks a one-shot handler onto
 * its loaded event and then takes down what belongs to the field. That handler hides the ending
 * sequence once the ending's scene is in, so it stays out of sight until the show step starts it.
 * Showing and playing look the sequence up in the loaded scene on each call, so they need the
 * leave step to have finished; without a sequence they log an error and answer the empty step.
 */
#include "event/steps/EndingStepService.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/TaskStep.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/EndingSequence.h"
#include "presentation/time/WorldPauseController.h"
#include "presentation/widgets/GraphicFader.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EndingStepService, EndingStepService)

namespace orvane {

namespace {

// The owner key of the loaded handler on the director's event.
constexpr char LoadedHandlerOwner = 0;

void WarnMissing(std::string_view what) { engine::Debug::LogWarningFormat(EndingStepService::MissingLog, what); }

}  // namespace

const std::string& EndingStepService::OutTransitionName() { return GraphicFader::FieldOutTransitionName(); }
const std::string& EndingStepService::InTransitionName() { return GraphicFader::FieldInTransitionName(); }

engine::Ref<EndingSequence> EndingStepService::FindSequence() { return engine::Object::FindObjectOfType<EndingSequence>(); }

std::shared_ptr<IEventStep> EndingStepService::LeaveToFixedScene() {
    const engine::Ref<SceneDirector> director = SceneDirector::Instance();
    SwitchRequest request;
    request.SceneName = std::string(FixedSceneName);
    request.OutTransitionName = OutTransitionName();
    request.InTransitionName = InTransitionName();
    // Refused while busy: nothing below happens then, and no handler is left behind.
    director->SwitchScene(request);
    // Removing by owner first keeps a single registration: a second leave before the first handler
    // has run would otherwise add it twice.
    director->SwitchLoaded.RemoveOwner(&LoadedHandlerOwner);
    director->SwitchLoaded.Add(&EndingStepService::OnFixedSceneLoaded, &LoadedHandlerOwner);

    if (CharacterStatusRegistry::HasInstance()) CharacterStatusRegistry::Instance()->DetachActiveBody(false);
    // The switch has been requested by now, so a missing registry, pause controller or HUD is only
    // logged and the remaining teardown still runs.
    const engine::Ref<SceneDirectoryBase> objects = GlobalGameState::SceneObjects();
    if (objects && objects->Registry)
        objects->Registry->Clear();
    else
        WarnMissing("scene object registry");
    if (const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause())
        pause->Resume();
    else
        WarnMissing("world pause");
    if (const engine::Ref<IHudRoot> hud = IHudRoot::Current())
        hud->DestroyHud();
    else
        WarnMissing("HUD");

    auto step = std::make_shared<StepHandle<>>();
    // An empty director reference counts as idle, so the script does not wait for a director that
    // is gone.
    step->DoneCondition = [director] { return !director || !director->IsBusy(); };
    return step;
}

void EndingStepService::OnFixedSceneLoaded(const std::string& /*from*/, const std::string& to) {
    // Unhooks before the name is tested, so a switch to some other scene uses the handler up as
    // well.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchLoaded.RemoveOwner(&LoadedHandlerOwner);
    if (to != FixedSceneName) return;
    if (const engine::Ref<EndingSequence> sequence = FindSequence()) sequence->Hide();
}

std::shared_ptr<IEventStep> EndingStepService::ShowEnding() {
    const engine::Ref<EndingSequence> sequence = FindSequence();
    if (!sequence) {
        engine::Debug::LogError(std::string(NoEndingLog));
        return EmptyEventStep::Instance();
    }
    sequence->StartShowAndFadeIn();
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [sequence] { return !sequence || !sequence->IsShowing(); };
    return step;
}

std::shared_ptr<IEventStep> EndingStepService::PlayEndingAnimation() {
    const engine::Ref<EndingSequence> sequence = FindSequence();
    if (!sequence) {
        engine::Debug::LogError(std::string(NoEndingLog));
        return EmptyEventStep::Instance();
    }
    return TaskStep::Start([sequence](task::CancellationToken token) { return sequence->AnimatorPlayOnceAsync(token); });
}

}  // namespace orvane
