/*
 * Takes the window loader's current handle once, at start, and passes that handle's unit to the
 * name follower and the gauge. Later calls to show or hide the window go through the same stored
 * handle.
 */
#include "ui/hud/battle/UnitWindow.h"

#include "ui/hud/battle/UnitGauge.h"
#include "ui/hud/battle/UnitNameFollower.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/windows/UnitWindowHandle.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void UnitWindow::Start() {
    const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
    handle = loader ? loader->currentUnitWindow : nullptr;
    if (!handle) return;
    if (nameFollower) nameFollower->SetUnit(handle->unit);
    if (gauge) gauge->Bind(handle->unit);
}

void UnitWindow::SetVisible(bool visible) const {
    // While no handle is stored, the call does nothing.
    if (handle) handle->SetActive(visible);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UnitWindow, UnitWindow)
