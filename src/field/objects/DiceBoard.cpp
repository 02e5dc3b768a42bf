/*
 * Shows one instance of a board prefab at a time. The first Show blocks until the prefab is
 * loaded; later calls reuse the handle, which is released when the component is destroyed.
 */
#include "field/objects/DiceBoard.h"

#include "addressables/Addressables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DiceBoard, DiceBoard)

namespace orvane {

void DiceBoard::Show() {
    if (!prefab_) {
        prefab_ = addressables::Addressables::LoadAssetAsync<engine::GameObject>(BoardAddress);
        prefab_->WaitForCompletion();
    }
    const engine::Ref<engine::GameObject> prefab = prefab_->Result();
    if (!prefab) return;
    // Comes after the prefab check, so a failed load leaves the current board in place.
    Hide();
    Instance = engine::Object::Instantiate(prefab, Parent ? Parent->transformPtr() : nullptr);
    if (Instance) Instance->SetActive(true);
}

void DiceBoard::Hide() {
    if (Instance) engine::Object::Destroy(Instance);
    Instance = {};
}

void DiceBoard::OnDestroy() {
    if (prefab_) addressables::Addressables::Release(*prefab_);
    prefab_.reset();
}

}  // namespace orvane
