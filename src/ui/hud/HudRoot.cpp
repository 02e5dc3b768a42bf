#include "ui/hud/HudRoot.h"

#include "foundation/core/GlobalGameState.h"
#include "ui/hud/HudChartHolder.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudRoot, HudRoot)

namespace orvane {

void HudRoot::Start() { GlobalGameState::SetHud(engine::Ref<HudRoot>(this)); }

void HudRoot::OnDestroy() {
    if (GlobalGameState::Hud().raw() == this) GlobalGameState::SetHud({});
}

}  // namespace orvane
