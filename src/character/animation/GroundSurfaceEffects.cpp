/*
 * Receives a character's animation events by name and acts on them. Cue texts are parsed into
 * records and relayed to the listeners of their kind, and signals go to their listeners without a
 * record. Other events show, hide, detach or copy AttachedObject. Footsteps are called with a
 * component instead: a ray finds the ground, and its surface mask and marker decide between a step
 * effect and a surface sound.
 */
#include "character/animation/GroundSurfaceEffects.h"

#include "gameplay/GameLayers.h"
#include "character/animation/GroundSurfaceMarker.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

#include <cmath>

namespace orvane {

namespace {

// Rounds down and not towards zero, so negative coordinates wrap as a repeating texture does:
// -0.25 gives 0.75.
float Fraction(float x) { return x - std::floor(x); }

// A sound that is not set is skipped silently.
void PlayOn(const engine::Component& component, const AssetManager::SoundRef& sound) {
    if (sound) sound->Play(component.transformPtr());
}

}  // namespace

void GroundSurfaceEffects::ClearListeners() {
    hitCueListeners_.Clear();
    effectCueListeners_.Clear();
    soundCueListeners_.Clear();
    valueCueListeners_.Clear();
    signalAListeners_.Clear();
    signalBListeners_.Clear();
}

// --- cue events and signals ----------------------------------------------------------------------

void GroundSurfaceEffects::OnHitCueEvent(const std::string& text) {
    // The enabled test comes first, so a disabled component does not even parse the text. The
    // Notify methods do not repeat it, and a record passed to them directly is relayed in either
    // case.
    if (enabled()) NotifyHitCue(TryParseCue<HitDefinition>(text));
}

void GroundSurfaceEffects::OnEffectCueEvent(const std::string& text) {
    if (enabled()) NotifyEffectCue(TryParseCue<EventRecordB>(text));
}

void GroundSurfaceEffects::OnSoundCueEvent(const std::string& text) {
    if (enabled()) NotifySoundCue(TryParseCue<EventRecordC>(text));
}

void GroundSurfaceEffects::OnValueCueEvent(const std::string& text) {
    if (enabled()) NotifyValueCue(TryParseCue<EventRecordD>(text));
}

void GroundSurfaceEffects::NotifyHitCue(const std::shared_ptr<HitDefinition>& cue) const {
    // Relay is shared by the four cue kinds; the lambda only names the listener method. The
    // listener gets the record as a std::any and has to cast it back to the same shared_ptr type.
    Relay(cue, hitCueListeners_, [](IHitCueListener& l, const std::any& c) { l.RaiseRelayEvent1(c); });
}

void GroundSurfaceEffects::NotifyEffectCue(const std::shared_ptr<EventRecordB>& cue) const {
    Relay(cue, effectCueListeners_, [](IEffectCueListener& l, const std::any& c) { l.RaiseRelayEvent2(c); });
}

void GroundSurfaceEffects::NotifySoundCue(const std::shared_ptr<EventRecordC>& cue) const {
    Relay(cue, soundCueListeners_, [](ISoundCueListener& l, const std::any& c) { l.RaiseRelayEvent3(c); });
}

void GroundSurfaceEffects::NotifyValueCue(const std::shared_ptr<EventRecordD>& cue) const {
    Relay(cue, valueCueListeners_, [](IValueCueListener& l, const std::any& c) { l.RaiseRelayEvent4(c); });
}

void GroundSurfaceEffects::RaiseSignalA() {
    // Signals skip the Notify methods of the cues, so they test enabled themselves.
    if (!enabled()) return;
    signalAListeners_.Notify([](ISignalAListener& l) { l.RaiseRelayTick1(); });
}

void GroundSurfaceEffects::RaiseSignalB() {
    if (!enabled()) return;
    signalBListeners_.Notify([](ISignalBListener& l) { l.RaiseRelayTick2(); });
}

// --- the attached object ---------------------------------------------------------------------------

void GroundSurfaceEffects::ShowObject() {
    if (AttachedObject) AttachedObject->SetActive(true);
}

void GroundSurfaceEffects::HideObject() {
    if (AttachedObject) AttachedObject->SetActive(false);
}

void GroundSurfaceEffects::DetachObject() {
    if (!AttachedObject) return;
    // The typed null selects the pointer overload, and true keeps the world placement. The object
    // stays where it is and stops following its former parent.
    AttachedObject->transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    engine::SceneManager::MoveGameObjectToScene(AttachedObject.get(), engine::SceneManager::GetActiveScene());
}

engine::Ref<engine::GameObject> GroundSurfaceEffects::SpawnCopyAt(bool keepRotation) {
    if (!AttachedObject) return {};
    engine::Ref<engine::Transform> parent = transform()->parent();
    // Copies are placed at the parent of this object, or at the object itself when it is a root.
    // Without keepRotation they get the identity rotation, however the character is turned.
    const engine::Transform& anchor = parent ? *parent : *transform();
    const engine::Quaternion rotation = keepRotation ? anchor.rotation() : engine::Quaternion::identity();
    return engine::Object::Instantiate(AttachedObject, anchor.position(), rotation);
}

void GroundSurfaceEffects::SpawnCopy() {
    // Activated explicitly, so the copy shows even when it was taken while HideObject had
    // AttachedObject switched off.
    if (engine::Ref<engine::GameObject> copy = SpawnCopyAt(true)) copy->SetActive(true);
}

void GroundSurfaceEffects::SpawnAnimatedCopy(const char* state) {
    engine::Ref<engine::GameObject> copy = SpawnCopyAt(false);
    if (!copy) return;
    // Only the copy's own object is searched for an animator. Without one the copy still exists,
    // but no state is played.
    if (engine::Ref<engine::Animator> animator = copy->GetComponent<engine::Animator>()) animator->Play(state);
}

void GroundSurfaceEffects::SpawnAnimatedCopyA() { SpawnAnimatedCopy(CopyStateA); }

void GroundSurfaceEffects::SpawnAnimatedCopyB() { SpawnAnimatedCopy(CopyStateB); }

// --- sounds and footsteps ----------------------------------------------------------------------------

void GroundSurfaceEffects::PlayCueSoundA(const engine::Component& component) {
    if (AssetManager::HasInstance()) PlayOn(component, AssetManager::Instance()->GetRequiredSlot63());
}

void GroundSurfaceEffects::PlayCueSoundB(const engine::Component& component) {
    if (AssetManager::HasInstance()) PlayOn(component, AssetManager::Instance()->GetRequiredSlot64());
}

void GroundSurfaceEffects::PlaySurfaceSoundA(const engine::Component& component, int32_t surfaceId) {
    // The id is cast unchanged, so the -1 that Footstep passes for ground without a marker reaches
    // the lookup too.
    if (AssetManager::HasInstance())
        PlayOn(component, AssetManager::Instance()->GetSetSoundA(static_cast<SoundSetKind>(surfaceId)));
}

void GroundSurfaceEffects::PlaySurfaceSoundB(const engine::Component& component, int32_t surfaceId) {
    if (AssetManager::HasInstance())
        PlayOn(component, AssetManager::Instance()->GetSetSoundB(static_cast<SoundSetKind>(surfaceId)));
}

int32_t GroundSurfaceEffects::SurfaceMaskPropertyId() {
    // The name is looked up on first use and the id kept, which spares later footsteps the search.
    if (!surfaceMaskPropertyId_) surfaceMaskPropertyId_ = engine::Shader::PropertyToID(SurfaceMaskProperty);
    return *surfaceMaskPropertyId_;
}

// Returns true only when an effect was spawned; Footstep uses this to choose the sound. Each false
// return leaves the scene as it was.
bool GroundSurfaceEffects::TrySpawnStepEffect(const engine::Component& component, const engine::Renderer& renderer,
                                              const engine::Vector3& point, const engine::Vector2& textureCoordinate,
                                              const engine::Vector3& scale) {
    const engine::Material* material = renderer.sharedMaterial();
    const int32_t id = SurfaceMaskPropertyId();
    if (!material || !material->HasProperty(id)) return false;
    // Pixels can be read from a Texture2D only. The cast also gives null when the material has no
    // mask assigned, so one test covers both.
    const auto* texture = dynamic_cast<const engine::Texture2D*>(material->GetTexture(id));
    if (!texture) return false;
    const engine::Vector2 tiling = material->GetTextureScale(id);
    const engine::Vector2 offset = material->GetTextureOffset(id);
    // Maps the hit to a pixel of the repeated mask. With u 0.8, tiling 4 and offset 0.1 the sum is
    // 3.3, its fraction 0.3, and a width of 256 gives 76.8, rounded to 77.
    const int32_t x = engine::Mathf::RoundToInt(static_cast<float>(texture->width()) *
                                                Fraction(textureCoordinate.x * tiling.x + offset.x));
    const int32_t y = engine::Mathf::RoundToInt(static_cast<float>(texture->height()) *
                                                Fraction(textureCoordinate.y * tiling.y + offset.y));
    // The alpha of the mask marks where steps leave an effect; a value equal to StepEffectAlpha
    // counts. Written as a negated >= so that NaN is refused as well.
    if (!(texture->GetPixel(x, y).a >= StepEffectAlpha)) return false;
    engine::Ref<engine::Transform> parent = component.transform()->parent();
    // The effect is turned like the parent when there is one, since the component may sit on a
    // child with a rotation of its own.
    const engine::Vector3 euler = parent ? parent->eulerAngles() : component.transform()->eulerAngles();
    EffectPool::Instance()->Spawn(StepEffectName, point, euler, scale, {}, false);
    return true;
}

void GroundSurfaceEffects::Footstep(const engine::Component& component, bool withEffectSound) {
    // Starts one unit above the position, so ground level with the feet or slightly above them is
    // still hit. GroundRayLength counts from this raised point: from a position at height 0 the
    // ray ends at 1 - GroundRayLength.
    const engine::Vector3 origin = component.transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), hit, GroundRayLength,
                                  GameLayers::Mask(GameLayers::Ground())))
        return;
    engine::Collider* ground = hit.collider();
    // The layer mask alone is not enough: the collider must also carry GroundTag, or the step
    // stays silent.
    if (!ground || !ground->CompareTag(GroundTag)) return;
    if (engine::Ref<engine::Renderer> renderer = ground->GetComponent<engine::Renderer>()) {
        const bool spawned = TrySpawnStepEffect(component, *renderer, hit.point(), hit.textureCoord(),
                                                engine::Vector3(1.0f, 1.0f, 1.0f));
        // Only this combination ends the step here. A plain footstep that spawned an effect goes
        // on and plays its surface sound as well.
        if (spawned && withEffectSound) {
            if (AssetManager::HasInstance()) PlayOn(component, AssetManager::Instance()->GetRequiredSlot35());
            return;
        }
    }
    engine::Ref<GroundSurfaceMarker> marker = ground->GetComponent<GroundSurfaceMarker>();
    // -1 stands for ground without a marker.
    const int32_t surfaceId = marker ? marker->SurfaceId : -1;
    // Reached with withEffectSound only when no effect was spawned, so set sound A stands in for
    // the effect's sound. Plain footsteps always end in set sound B.
    if (withEffectSound) {
        PlaySurfaceSoundA(component, surfaceId);
    } else {
        PlaySurfaceSoundB(component, surfaceId);
    }
}

void GroundSurfaceEffects::PlayFootstep(const engine::Component& component) { Footstep(component, false); }

void GroundSurfaceEffects::PlayStepWithEffectSound(const engine::Component& component) { Footstep(component, true); }

// The strings are the names under which events reach these methods. Renaming a method is harmless
// while its string stays; changing a string cuts off the events that send the old one. The sound
// and footstep methods take a component and are not listed, so they are called directly.
void GroundSurfaceEffects::RegisterMessages(engine::MessageTable<GroundSurfaceEffects>& m) {
    m.Add("OnHitCueEvent", &GroundSurfaceEffects::OnHitCueEvent)
        .Add("OnEffectCueEvent", &GroundSurfaceEffects::OnEffectCueEvent)
        .Add("OnSoundCueEvent", &GroundSurfaceEffects::OnSoundCueEvent)
        .Add("OnValueCueEvent", &GroundSurfaceEffects::OnValueCueEvent)
        .Add("RaiseSignalA", &GroundSurfaceEffects::RaiseSignalA)
        .Add("RaiseSignalB", &GroundSurfaceEffects::RaiseSignalB)
        .Add("ShowObject", &GroundSurfaceEffects::ShowObject)
        .Add("HideObject", &GroundSurfaceEffects::HideObject)
        .Add("DetachObject", &GroundSurfaceEffects::DetachObject)
        .Add("SpawnCopy", &GroundSurfaceEffects::SpawnCopy)
        .Add("SpawnAnimatedCopyA", &GroundSurfaceEffects::SpawnAnimatedCopyA)
        .Add("SpawnAnimatedCopyB", &GroundSurfaceEffects::SpawnAnimatedCopyB);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GroundSurfaceEffects, GroundSurfaceEffects)
