/*
 * Keeps a name label placed over a character. SetTarget resolves the target to its overhead
 * anchor, places the label at once and then sets the localized name. From Start on, a late-update
 * subscription calls Follow, which projects the stored anchor onto the HUD manager's canvas.
 */
#include "presentation/hud/TargetNameLabel.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "presentation/hud/HudPlacement.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"

#include "engine/core/TypeRegistry.h"
#include "localization/LocalizationSettings.h"
#include "rx/ObservableTriggers.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetNameLabel, TargetNameLabel)

namespace orvane {
namespace {

// The anchor of the character the component belongs to.
engine::Ref<engine::Transform> AnchorOf(const engine::Ref<engine::Component>& target) {
    // The target may be the character component itself or another component on the same object.
    engine::Ref<CharacterComponent> component = target.As<CharacterComponent>();
    if (!component) component = target->GetComponent<CharacterComponent>();
    if (!component || !component->Owner || !component->Owner->Components) return {};
    return component->Owner->Components->OverheadAnchor;
}

}  // namespace

void TargetNameLabel::Start() {
    // Late update comes after the frame's regular updates, so the label uses the position the
    // character was moved to there.
    rx::LateUpdateAsObservable(this).Subscribe([this](const rx::Unit&) { Follow(); }).AddTo(this);
}

void TargetNameLabel::SetTarget(int32_t nameId, const engine::Ref<engine::Component>& target) {
    if (!target) return;
    // The old anchor is overwritten even when the new one is none, which stops Follow; a null
    // target returns earlier and leaves the old anchor in use.
    TargetTransform = AnchorOf(target);
    if (!TargetTransform) return;
    Follow();
    if (NameText)
        NameText->set_text(localization::LocalizationSettings::StringDatabase().GetLocalizedString(
            localization::TableReference(kNameTable), localization::TableEntryReference(std::to_string(nameId))));
}

void TargetNameLabel::Follow() {
    if (!TargetTransform) return;
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    const engine::Ref<IHudManager> manager = hud ? hud->GetManager() : engine::Ref<IHudManager>();
    // A manager can only have come from a HUD root, so testing it first also covers hud.
    if (!manager || !hud->GetUiCamera()) return;
    const ui::RectTransform* canvas = manager->OwnRect();
    HudPlacement::Place(*transform(), TargetTransform->position(), canvas);
}

}  // namespace orvane
