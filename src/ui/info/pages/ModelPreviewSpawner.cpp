/*
 * Puts a model of the active body, or of the player object, under the preview parent and collects
 * the effect lists the pages read. Enabling runs Spawn, RefreshEffects and then the page
 * refreshes, in that order, because the equipment page reads CurrentStatus and the two lists.
 * Spawn chooses the source, then gives either kind of preview the same treatment: tag, frozen
 * bodies, placement, scale and layer. previewInstance keeps hold of the object on show; Spawn and
 * disabling both go through Despawn to remove it.
 */
#include "ui/info/pages/ModelPreviewSpawner.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "ui/info/pages/EquipmentPage.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/pages/PreviewModelLoader.h"
#include "ui/info/pages/SkillPages.h"
#include "ui/info/pages/StatusPage.h"
#include "ui/info/widgets/SkillInfoPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ModelPreviewSpawner, ModelPreviewSpawner)

namespace orvane {

namespace {

constexpr const char* NothingToShowLog = "ModelPreviewSpawner: neither an active body nor a player object to preview";

engine::Ref<CharacterComponent> ActiveComponent() {
    // Checked first so that a missing registry reads as no active body, which leads Spawn to the
    // player object.
    if (!CharacterStatusRegistry::HasInstance()) return {};
    return CharacterStatusRegistry::Instance()->ActiveBodyComponent;
}

// A copy of the player object made under an inactive holder, so that nothing of it wakes, and
// without its scripts: the game keeps one player controller, the player's.
engine::Ref<engine::GameObject> CloneWithoutController(const PlayerController& player, engine::Transform* parent) {
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Create("PreviewStaging");
    holder->SetActive(false);
    holder->transformPtr()->SetParent(parent, false);
    const engine::Ref<engine::GameObject> clone = engine::Object::Instantiate(player.gameObject(), holder->transformPtr());
    // A figure to look at: none of the player's scripts (its player controller, characters and
    // status) comes along, so none wakes, runs or tears down a character it never set up.
    for (const engine::Ref<engine::MonoBehaviour>& script : clone->GetComponentsInChildren<engine::MonoBehaviour>(true))
        engine::Object::DestroyImmediate(script.get());
    // The scripts were destroyed at once, so none is left when the clone leaves the inactive
    // holder. It has to leave before the holder is destroyed, as a destroyed object takes its
    // children with it.
    clone->transformPtr()->SetParent(parent, false);
    engine::Object::DestroyImmediate(holder.get());
    return clone;
}

}  // namespace

void ModelPreviewSpawner::DescribeFields(engine::Fields<ModelPreviewSpawner>& f) {
    f("previewParent", &ModelPreviewSpawner::previewParent)("previewInstance", &ModelPreviewSpawner::previewInstance)(
        "playerPreviewPosition", &ModelPreviewSpawner::playerPreviewPosition)(
        "previewEulerAngles", &ModelPreviewSpawner::previewEulerAngles)(
        "bodyPreviewPosition", &ModelPreviewSpawner::bodyPreviewPosition)("scaleFactor", &ModelPreviewSpawner::scaleFactor)(
        "previewLayer", &ModelPreviewSpawner::previewLayer)("bodyModelLoader", &ModelPreviewSpawner::bodyModelLoader)(
        "statusPage", &ModelPreviewSpawner::statusPage)("normalSkillPage", &ModelPreviewSpawner::normalSkillPage)(
        "specialSkillPage", &ModelPreviewSpawner::specialSkillPage)("equipmentPage", &ModelPreviewSpawner::equipmentPage);
}

void ModelPreviewSpawner::OnEnable() {
    Show();
    RefreshPages();
}

void ModelPreviewSpawner::OnDisable() {
    Despawn();
    if (bodyModelLoader) bodyModelLoader->Release();
}

void ModelPreviewSpawner::RefreshPages() {
    if (statusPage) statusPage->Refresh();
    if (normalSkillPage) normalSkillPage->Refresh();
    if (specialSkillPage) specialSkillPage->Refresh();
    if (equipmentPage) equipmentPage->Refresh();
}

void ModelPreviewSpawner::Show() {
    Spawn();
    RefreshEffects();
}

void ModelPreviewSpawner::Spawn() {
    // One preview at a time: an earlier instance would otherwise stay in the scene unreferenced.
    Despawn();
    engine::Transform* parent = previewParent ? previewParent->transformPtr() : transformPtr();
    engine::Ref<engine::GameObject> preview;
    engine::Vector3 position;
    const engine::Ref<CharacterComponent> active = ActiveComponent();
    // The choice is made once: an active body without a table row, loader or model ends in the
    // warning, not in a clone of the player.
    if (!active) {
        const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
        if (player) preview = CloneWithoutController(*player, parent);
        position = playerPreviewPosition;
    } else {
        const BodyData row = PageLookup::BodyRowOf(active.get());
        if (row && bodyModelLoader) preview = bodyModelLoader->ShowModel(row);
        if (preview) preview->transformPtr()->SetParent(parent, true);
        position = bodyPreviewPosition;
    }
    if (!preview) {
        engine::Debug::LogWarning(NothingToShowLog, this);
        return;
    }
    // Recorded before the set-up below so that the next Despawn can find and destroy it.
    previewInstance = preview;
    // Switched off while it is tagged, frozen, placed and given its layer; the last step turns it
    // on complete.
    preview->SetActive(false);
    preview->set_tag(std::string(PreviewModelLoader::PreviewTag));
    // The true argument takes in inactive objects, which the preview now is. Frozen bodies keep
    // physics from moving the figure out of its place.
    for (const engine::Ref<engine::Rigidbody>& body : preview->GetComponentsInChildren<engine::Rigidbody>(true))
        body->set_constraints(engine::RigidbodyConstraints::FreezeAll);
    engine::Transform* t = preview->transformPtr();
    t->set_localPosition(position);
    t->set_localEulerAngles(previewEulerAngles);
    // Position and angles are set outright, but the scale is multiplied: with the default factor a
    // local scale of 1 becomes 50, and a second pass over the same object would make it 2500.
    t->set_localScale(t->localScale() * scaleFactor);
    TransformUtil::SetLayerRecursive(preview->transform(), previewLayer);
    preview->SetActive(true);
}

void ModelPreviewSpawner::RefreshEffects() {
    engine::Ref<StatusSetup> character;
    // The result is read from the reference, which starts out empty, and not from the return
    // value.
    SkillInfoPanel::TryGetActiveExtendedCharacter(character);
    CurrentStatus = character;
    if (!character) return;
    const engine::Ref<TimedEffectRegistry>& effects = character->TimedEffects;
    // A character without an effect registry gets two empty lists.
    ItemEffectEntries = effects ? effects->ListExtendable() : StatusGaugePanel::ItemEffectEntries();
    BuffEntries = effects ? effects->ListSingle() : StatusGaugePanel::BuffEntries();
}

void ModelPreviewSpawner::Despawn() {
    if (previewInstance) engine::Object::Destroy(previewInstance.get());
    // Cleared so that a second call, such as disabling after a Spawn that found nothing, has
    // nothing left to destroy.
    previewInstance = {};
}

}  // namespace orvane
