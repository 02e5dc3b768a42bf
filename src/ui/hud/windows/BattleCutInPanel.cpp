#include "ui/hud/windows/BattleCutInPanel.h"

#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void BattleCutInPanel::Awake() {
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud())
        loader->cutInPanel = engine::Ref<BattleCutInPanel>(this);
}

void BattleCutInPanel::Close() {
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud()) loader->cutInPanel = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleCutInPanel, BattleCutInPanel)
