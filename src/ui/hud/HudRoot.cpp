#include "ui/hud/HudRoot.h"

#include "foundation/core/GlobalGameState.h"
#include "ui/hud/HudChartHolder.h"
#include "ui/hud/HudPopupSequencer.h"

#include "event/EventScriptPlayer.h"
#include "flow/BattleContext.h"
#include "presentation/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudRoot, HudRoot)

namespace orvane {

bool HudRoot::CanShowPopup() const {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle || battle->IsBattleActive.Value()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    if (!pause || !pause->IsRunning()) return false;
    if (!PopupSequencer) return true;
    return !PopupSequencer->Blocking;
}

void HudRoot::Start() { GlobalGameState::SetHud(engine::Ref<HudRoot>(this)); }

void HudRoot::OnDestroy() {
    if (GlobalGameState::Hud().raw() == this) GlobalGameState::SetHud({});
}

}  // namespace orvane
