#include "ui/hud/windows/BattleCutInPanel.h"

#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

namespace orvane {

void BattleCutInPanel::Awake() {
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud())
        loader->cutInPanel = engine::Ref<BattleCutInPanel>(this);
}

task::Task<void> BattleCutInPanel::LoadSideAAsync(BattleCameraDirector& /*director*/) { co_return; }

task::Task<void> BattleCutInPanel::LoadSideBAsync(BattleCameraDirector& /*director*/) { co_return; }

task::Task<void> BattleCutInPanel::PlayAsync(BattleCameraDirector& /*director*/, float duration) {
    const engine::Ref<BattleCutInPanel> self(this);
    IsFinished = false;
    if (duration > 0.0f) co_await task::Delay(static_cast<int>(duration * 1000.0f));
    if (self) IsFinished = true;
}

void BattleCutInPanel::Close() {
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud()) loader->cutInPanel = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleCutInPanel, BattleCutInPanel)
