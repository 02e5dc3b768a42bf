/*
 * Makes one unit window under the container held by the HUD's loader and switches it on or off.
 * Without that container Instantiate leaves the record without a window, and SetActive then does
 * nothing.
 */
#include "ui/hud/windows/UnitWindowHandle.h"

#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/core/Transform.h"

namespace orvane {

void UnitWindowHandle::Instantiate() {
    const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
    const engine::Ref<engine::GameObject> container = loader ? loader->unitWindowContainer : engine::Ref<engine::GameObject>();
    if (!container) return;
    window = UiWindowLoader::InstantiateNow(UiWindowLoader::UnitWindowAddress, engine::Vector3::zero(),
                                            container->transformPtr());
}

void UnitWindowHandle::SetActive(bool active) const {
    if (window) window->SetActive(active);
}

}  // namespace orvane
