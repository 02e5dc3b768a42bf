/*
 * Starts the switch to the title scene and then lets go of what the running game holds in global
 * services, in one synchronous pass. SwitchScene has to stay ahead of the teardown: an exception
 * from it leaves Run at once, with the game still intact for the caller to carry on with.
 * SystemMenuCommands::ReturnToTitle is the caller that catches it.
 */
#include "ui/menu/system/ReturnToTitle.h"

#include "boot/scenes/SceneDirector.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "boot/scenes/StaticDefault.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudRoot.h"
#include "ui/menu/widgets/TitleReturn.h"

#include "sound/SoundManager.h"

#include <string>

namespace orvane {

void ReturnToTitle::Run() {
    SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot04());
    SceneDirector::Instance()->SwitchScene({std::string(TitleReturn::SceneName), nullptr,
                                            StaticDefault<ProgressTextLoadingView>::Value(),
                                            StaticDefault<CaptureFadeOutTransition>::Value(),
                                            StaticDefault<CaptureFadeInTransition>::Value()});
    // The same detach as CarryResetHelper's release: the body stays in the scene and the active id
    // is kept.
    CharacterStatusRegistry::Instance()->DetachActiveBody(false);
    // A scene without its directory, pause controller or HUD has nothing of them to tear down.
    if (const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects())
        if (directory->Registry) directory->Registry->Clear();
    // Undoes the pause that SystemMenuLauncher::TryOpen put on the world when the menu opened.
    if (const auto pause = GlobalGameState::WorldPause()) pause->Resume();
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud()) hud->DestroyHud();
    GlobalGameState::StopPlayTimer();
    // The hub may have no rumble service, hence the null test, as in TryOpen.
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Stop();
    if (const engine::Ref<sound::SoundManager> manager = sound::SoundManager::Instance())
        SoundHelper::StopAllImmediate(manager);
}

}  // namespace orvane
