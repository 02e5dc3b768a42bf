/*
 * Ties the actor's sound player and highlight to the component's lifetime: Awake binds the sound
 * owner, Start sets up the highlight, OnDestroy releases the player.
 */
#include "gameplay/ActorView.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ActorView::SetupHighlight() {
    FixedChild = transform()->Find(FixedChildPath);
    if (!Highlight && Model) {
        Highlight = Model->GetComponentInChildren<HighlightEffect>();
        if (!Highlight) Highlight = Model->gameObject()->AddComponent<HighlightEffect>();
    }
    // Runs for a highlight assigned beforehand too, not just for one found or added above.
    if (Highlight) Highlight->SetHighlighted(false);
}

void ActorView::BindSoundOwner() { Sound.Owner = transform(); }

void ActorView::StopSounds() { Sound.StopAndClear(false); }

void ActorView::Awake() { BindSoundOwner(); }

void ActorView::Start() { SetupHighlight(); }

void ActorView::OnDestroy() { Sound.Release(); }

void ActorView::DescribeFields(engine::Fields<ActorView>& f) {
    // FixedChild is not a described field; SetupHighlight fills it at run time.
    f("Model", &ActorView::Model)("Params", &ActorView::Params)("Highlight", &ActorView::Highlight);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ActorView, ActorView)
