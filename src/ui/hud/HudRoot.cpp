#include "ui/hud/HudRoot.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudChartHolder.h"
#include "ui/hud/HudPopupSequencer.h"

#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudRoot, HudRoot)

namespace orvane {

bool HudRoot::CanShowPopup() const {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle || battle->Busy.Value()) return false;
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
