/*
 * Drives the backlog view through its object's active state: Open activates it, which fills the
 * rows through OnEnable, and Close deactivates it, which hides them through OnDisable. That hiding
 * keeps rows of a longer backlog from showing up under a shorter one later.
 */
#include "presentation/widgets/ClonedListView.h"

#include "foundation/hooks/EventPlayback.h"
#include "input/InputHub.h"
#include "input/UIActions.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

// Takes the getter as a member pointer so that it is called only once the AssetManager is known to
// exist.
void PlaySlot(engine::Ref<sound::SoundEvent> (AssetManager::*slot)() const) {
    if (!AssetManager::HasInstance()) return;
    SoundHelper::PlayInterfaceSound((AssetManager::Instance().get()->*slot)());
}

}  // namespace

void ClonedListView::Open() {
    PlaySlot(&AssetManager::GetAssetSlot09);
    gameObject()->SetActive(true);
}

void ClonedListView::Close() {
    PlaySlot(&AssetManager::GetAssetSlot05);
    gameObject()->SetActive(false);
}

bool ClonedListView::IsOpen() const { return gameObject()->activeSelf(); }

void ClonedListView::Refresh() {
    List->SetItems(EventPlayback::Player()->RelocalizeBacklog());
}

void ClonedListView::OnDisable() {
    if (List) List->HideAll();
}

void ClonedListView::Update() {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) return;
    const float vertical = actions->UI().Action01()->ReadValue<engine::Vector2>().y;
    if (vertical == 0.0f) return;
    // With the stick at 1, ScrollSpeed 0.2 and 10 rows, each update moves the position by 0.02.
    List->Scroll(vertical * ScrollSpeed, false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ClonedListView, ClonedListView)
