/*
 * Holds the marked renderer, switching the window before publishing the change, so subscribers run
 * after the window callback.
 */
#include "ui/hud/markers/SingleTargetModel.h"

namespace orvane {

void SingleTargetModel::Show(const engine::Ref<engine::Renderer>& renderer) {
    if (Renderer.Value()) return;
    if (SetWindowShown) SetWindowShown(true);
    Renderer.SetValue(renderer);
}

void SingleTargetModel::Hide() {
    if (SetWindowShown) SetWindowShown(false);
    Renderer.SetValue({});
}

}  // namespace orvane
