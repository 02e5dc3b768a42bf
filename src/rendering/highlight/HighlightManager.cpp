/*
 * Finds what lies under the pointer or the screen centre each frame and turns it into a hover or a
 * selection on a HighlightEffect. Update tries the UI raycast first, then 3D and 2D physics, and
 * passes the hit to SwitchHoverTarget or, on a click, to ChangeSelection. An object without an
 * effect borrows the manager's template effect for hover and gets one of its own when selected. An
 * effect's look is saved before the selected look covers it, and unselecting loads it back. The
 * registry of selected effects is static and shared.
 */
#include "rendering/highlight/HighlightManager.h"

#include "rendering/highlight/HighlightTrigger.h"
#include "rendering/highlight/PointerInput.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/rendering/Camera.h"
#include "inputsys/InputSystemUIInputModule.h"
#include "ui/BaseRaycaster.h"
#include "ui/EventSystem.h"

#include <algorithm>
#include <string>

namespace orvane {

std::vector<engine::Ref<HighlightEffect>> HighlightManager::SelectedEffects;
// Compared with the current frame in HandleEmptyPick: while it equals that frame's number, an
// empty click leaves the selection alone.
int32_t HighlightManager::LastSelectionFrame = 0;
engine::Ref<HighlightManager> HighlightManager::instance_;

namespace {

bool InLayers(const engine::GameObject& go, engine::LayerMask mask) {
    // The layer number picks one bit: layer 3 gives 8, which passes a mask of 12 (8 + 4) but not a
    // mask of 4.
    return ((1 << go.layer()) & mask.value) != 0;
}

// An event without handlers counts as consent; Invoke alone would answer false and block
// everything. With several handlers the last one's answer decides.
bool Asks(const HighlightVetoHandler& event, engine::GameObject* go) {
    return !event.HasHandlers() || event.Invoke(go);
}

}  // namespace

// The scene is searched while no instance is cached. Without a manager the result is empty and the
// next call searches again.
engine::Ref<HighlightManager> HighlightManager::Instance() {
    if (!instance_) instance_ = engine::Object::FindObjectOfType<HighlightManager>();
    return instance_;
}

// Static state outlives scenes, so it is emptied before one loads; otherwise effects of an earlier
// run could still count as selected.
void HighlightManager::ResetStatics() {
    SelectedEffects.clear();
    LastSelectionFrame = 0;
    instance_.reset();
}

// The returned id is the key for removal, since a std::function cannot be compared with another.
HighlightVetoHandler::HandlerId HighlightManager::AddBeforeHighlightHandler(HighlightVetoHandler::Handler handler) {
    return BeforeHighlight.Add(std::move(handler));
}
void HighlightManager::RemoveBeforeHighlightHandler(HighlightVetoHandler::HandlerId id) { BeforeHighlight.Remove(id); }
HighlightVetoHandler::HandlerId HighlightManager::AddBeforeUnhighlightHandler(HighlightVetoHandler::Handler handler) {
    return BeforeUnhighlight.Add(std::move(handler));
}
void HighlightManager::RemoveBeforeUnhighlightHandler(HighlightVetoHandler::HandlerId id) {
    BeforeUnhighlight.Remove(id);
}
// A false answer from the last handler keeps an effect that is not yet highlighted from lighting
// up on hover.
HighlightObjectHandler::HandlerId HighlightManager::AddBeforeHoverHighlightHandler(
    HighlightObjectHandler::Handler handler) {
    return BeforeHoverHighlight.Add(std::move(handler));
}
void HighlightManager::RemoveBeforeHoverHighlightHandler(HighlightObjectHandler::HandlerId id) {
    BeforeHoverHighlight.Remove(id);
}
HighlightObjectHandler::HandlerId HighlightManager::AddHoverHighlightEndedHandler(
    HighlightObjectHandler::Handler handler) {
    return HoverHighlightEnded.Add(std::move(handler));
}
void HighlightManager::RemoveHoverHighlightEndedHandler(HighlightObjectHandler::HandlerId id) {
    HoverHighlightEnded.Remove(id);
}

// --- Looks and the registry -----------------------------------------------------------------------

void HighlightManager::LoadLook(HighlightEffect& effect, const engine::Ref<HighlightProfile>& look) {
    // A missing look falls back to the one saved at selection. With neither, the effect keeps its
    // current settings.
    if (look)
        look->Load(effect);
    else if (effect.savedProfile)
        effect.savedProfile->Load(effect);
}

void HighlightManager::RestoreLook(HighlightEffect& effect) {
    if (effect.savedProfile) effect.RestoreSavedProfile();
}

void HighlightManager::Register(HighlightEffect& effect) {
    const engine::Ref<HighlightEffect> ref(&effect);
    if (std::find(SelectedEffects.begin(), SelectedEffects.end(), ref) == SelectedEffects.end())
        SelectedEffects.push_back(ref);
}

// Compares addresses, so a const effect can be removed without making a reference to it.
void HighlightManager::Unregister(const HighlightEffect& effect) {
    std::erase_if(SelectedEffects, [&](const engine::Ref<HighlightEffect>& e) { return e.get() == &effect; });
}

// --- Picking helpers ------------------------------------------------------------------------------

engine::Vector2 HighlightManager::PickPoint(const engine::Camera& camera, PickOrigin origin) {
    // For a 1920 by 1080 camera the centre is (960, 540). PickRay uses the camera's forward
    // direction in the same case, so UI and physics picks aim at the same spot.
    if (origin != PickOrigin::Pointer)
        return engine::Vector2(static_cast<float>(camera.pixelWidth()) * 0.5f,
                               static_cast<float>(camera.pixelHeight()) * 0.5f);
    const engine::Vector3 p = PointerInput::Position();
    return engine::Vector2(p.x, p.y);
}

engine::Ray HighlightManager::PickRay(const engine::Camera& camera, PickOrigin origin) {
    const engine::Transform* t = camera.transformPtr();
    if (origin != PickOrigin::Pointer) return engine::Ray(t->position(), t->forward());
    return camera.ScreenPointToRay(PointerInput::Position());
}

std::vector<ui::RaycastResult> HighlightManager::RaycastUi(const engine::Camera& camera, PickOrigin origin,
                                                           bool& blocked) {
    ui::EventSystem* system = ui::EventSystem::current();
    engine::Ref<ui::EventSystem> created;
    if (!system) {
        // The UI raycast runs through an event system, so one is created when the scene has none.
        // It stays in the scene and serves later picks.
        created = CreateEventSystemObject();
        system = created.get();
    }
    std::vector<ui::RaycastResult> results;
    blocked = false;
    if (!system) return results;
    ui::PointerEventData data(system);
    data.position = PickPoint(camera, origin);
    system->RaycastAll(data, results);
    // Hits from a GraphicRaycaster block the pick. Those of other raycasters do not; they are
    // returned as candidates for the caller.
    blocked = std::any_of(results.begin(), results.end(), [](const ui::RaycastResult& r) {
        return r.module && dynamic_cast<ui::GraphicRaycaster*>(r.module.get()) != nullptr;
    });
    return results;
}

engine::Ref<engine::Camera> HighlightManager::FindPickCamera() {
    if (engine::Camera* main = engine::Camera::main()) return engine::Ref<engine::Camera>(main);
    return engine::Object::FindObjectOfType<engine::Camera>();
}

// The input module goes on the same object because an event system gets its pointer input from a
// module beside it.
engine::Ref<ui::EventSystem> HighlightManager::CreateEventSystemObject() {
    const engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::string(EventSystemObjectName));
    auto system = go->AddComponent<ui::EventSystem>();
    go->AddComponent<inputsys::InputSystemUIInputModule>();
    return system;
}

bool HighlightManager::IsPointerFree() const { return IsPointerFree(blockByUi); }

bool HighlightManager::IsPointerFree(bool blockByUi) {
    if (!blockByUi) return true;
    const ui::EventSystem* system = ui::EventSystem::current();
    // Without an event system there is no UI that could claim the pointer.
    if (!system) return true;
    // On touch devices the first finger is asked about by its own index, in addition to the
    // general check below.
    if (engine::Application::isMobilePlatform() && PointerInput::TouchCount() > 0 &&
        system->IsPointerOverGameObject(PointerInput::TouchFingerIndex(0)))
        return false;
    return !system->IsPointerOverGameObject(-1);
}

// --- Engine messages ------------------------------------------------------------------------------

void HighlightManager::OnEnable() {
    // A hover left from before a disable would make Update take the same object as already
    // handled.
    hoverEffect.reset();
    hoverObject.reset();
    // The template lights up hovered objects that have no effect of their own, and its settings
    // seed the effects added on selection.
    if (!templateEffect) {
        templateEffect = GetComponent<HighlightEffect>();
        if (!templateEffect) templateEffect = gameObject()->AddComponent<HighlightEffect>();
    }
    // A camera on this object comes first, then the main camera, then one found in the scene.
    // Without one, Update does nothing.
    pickCamera = GetComponent<engine::Camera>();
    if (!pickCamera) pickCamera = FindPickCamera();
    if (!pickCamera) engine::Debug::LogError(std::string(NoCameraError), this);
    // A single slot is enough, as the 2D pick looks at one hit; the buffer is reused to avoid an
    // allocation per frame.
    hitBuffer2D.assign(1, engine::RaycastHit2D());
    PointerInput::Initialize();
}

void HighlightManager::OnDisable() {
    // Ending the hover first puts a selected effect back in its selected look, which it then keeps
    // if a handler vetoes the unselect.
    SwitchHoverTarget({});
    UnselectAll();
}

void HighlightManager::Update() {
    if (!pickCamera) return;
    const engine::Camera& camera = *pickCamera;
    engine::Ref<engine::Transform> hit;

    if (blockByUi) {
        bool blocked = false;
        const std::vector<ui::RaycastResult> results = RaycastUi(camera, pickOrigin, blocked);
        // Under blocking UI the frame ends here, so neither hover nor selection changes.
        if (blocked) return;
        const engine::Vector3 eye = camera.transformPtr()->position();
        for (const ui::RaycastResult& r : results) {
            engine::GameObject* go = r.gameObject.get();
            if (!go) continue;
            const float distance = engine::Vector3::Distance(r.worldPosition, eye);
            if (distance < minPickDistance) continue;
            // A maximum of zero or less means no limit here; the physics rays below use the
            // camera's far plane in that case.
            if (maxPickDistance > 0.0f && distance > maxPickDistance) continue;
            if (!InLayers(*go, pickLayers)) continue;
            // Objects with a trigger do their own picking, so the manager leaves them alone.
            if (go->GetComponent<HighlightTrigger>()) return;
            hit = go->transform();
            break;
        }
    }

    // Physics is asked when the UI pass gave no usable object. The 3D hit has priority, and the 2D
    // ray runs if that hit is missing or too near.
    if (!hit) {
        const engine::Ray ray = PickRay(camera, pickOrigin);
        const float length = maxPickDistance > 0.0f ? maxPickDistance : camera.farClipPlane();
        engine::RaycastHit hit3D;
        if (engine::Physics::Raycast(ray, hit3D, length, pickLayers) && hit3D.collider() &&
            engine::Vector3::Distance(ray.origin(), hit3D.point()) >= minPickDistance)
            hit = hit3D.collider()->transform();
        if (!hit) {
            if (hitBuffer2D.size() != 1) hitBuffer2D.assign(1, engine::RaycastHit2D());
            if (engine::Physics2D::GetRayIntersectionNonAlloc(ray, hitBuffer2D, length, pickLayers) > 0) {
                const engine::RaycastHit2D& h = hitBuffer2D[0];
                // A 2D hit has no depth, so its distance is measured to the point on the plane z =
                // 0.
                const engine::Vector3 point(h.point().x, h.point().y, 0.0f);
                if (h.collider() && engine::Vector3::Distance(ray.origin(), point) >= minPickDistance)
                    hit = h.collider()->transform();
            }
        }
        if (hit && hit->GetComponent<HighlightTrigger>()) return;
        if (!hit) {
            HandleEmptyPick();
            return;
        }
    }

    if (PointerInput::ButtonPressedThisFrame(0)) {
        // With clickToggles set, force is false and a click on a selected object unselects it.
        // Without it, such a click changes nothing.
        if (clickSelects) ChangeSelection(hit, !clickToggles);
    } else if (hit != hoverObject) {
        // Reached when the object under the pointer changes, so a steady hover does not reload
        // looks or raise events each frame.
        SwitchHoverTarget(hit);
    }
}

void HighlightManager::HandleEmptyPick() {
    if (clickSelects && !keepSelectionOnEmptyClick && PointerInput::ButtonPressedThisFrame(0) &&
        LastSelectionFrame < engine::Time::frameCount())
        UnselectAll();
    SwitchHoverTarget({});
}

// --- Hover ----------------------------------------------------------------------------------------

void HighlightManager::EndHover(HighlightEffect& effect) {
    // Raised before the state changes, and just for an effect that was lit, so listeners do not
    // hear the end of a hover that was vetoed.
    if (effect.highlighted && effect.target) HoverHighlightEnded.Invoke(effect.target->gameObjectPtr());
    // A selected effect does not go dark when the pointer leaves; it swaps its hover look for the
    // selected one.
    if (effect.isSelected) {
        LoadLook(effect, selectedLook);
        if (effect.highlighted)
            effect.UpdateMaterialProperties();
        else
            effect.SetHighlighted(true);
    } else {
        effect.SetHighlighted(false);
    }
}

void HighlightManager::SwitchHoverTarget(const engine::Ref<engine::Transform>& t) {
    if (hoverEffect) {
        if (hoverHighlight) EndHover(*hoverEffect);
        hoverEffect.reset();
    }
    // Recorded before the early returns below, so an object that gets no effect here is not tried
    // again on the next frame.
    hoverObject = t;
    if (!t) return;
    if (const auto trigger = t->GetComponent<HighlightTrigger>(); trigger && trigger->enabled()) return;

    // The object's own effect comes first, then a parent effect that draws this transform, then
    // the template. A parent that does not include the transform is passed over, as lighting it
    // would not show on the object.
    engine::Ref<HighlightEffect> own = t->GetComponent<HighlightEffect>();
    if (!own) {
        const engine::Ref<HighlightEffect> parent = t->GetComponentInParent<HighlightEffect>();
        if (parent && parent->IncludesTransform(t.get())) {
            hoverEffect = parent;
            if (hoverHighlight) ApplyHover(true);
            return;
        }
    }
    hoverEffect = own ? own : templateEffect;
    // The template runs just while it is the hover effect; otherwise it could keep lighting the
    // object it last pointed at.
    if (templateEffect) templateEffect->set_enabled(hoverEffect == templateEffect);
    if (!hoverEffect) return;
    hoverEffect->SetTarget(t);
    if (hoverHighlight) ApplyHover(true);
}

void HighlightManager::ApplyHover(bool on) {
    if (!hoverEffect) return;
    HighlightEffect& effect = *hoverEffect;
    engine::GameObject* targetObject = effect.target ? effect.target->gameObjectPtr() : nullptr;
    if (on) {
        // Handlers are asked when the effect would go from dark to lit. An effect already
        // highlighted, for instance by selection, changes its look without a question.
        if (!effect.highlighted && effect.target && BeforeHoverHighlight.HasHandlers() &&
            !BeforeHoverHighlight.Invoke(targetObject))
            return;
    } else if (effect.highlighted && effect.target) {
        HoverHighlightEnded.Invoke(targetObject);
    }
    if (!clickSelects && !effect.isSelected) {
        effect.SetHighlighted(on);
        return;
    }
    if (effect.isSelected) {
        // Falls back in steps: hovering without a selectedHoverLook uses selectedLook, and without
        // that LoadLook returns to the saved look.
        LoadLook(effect, on && selectedHoverLook ? selectedHoverLook : selectedLook);
        // The look has just changed, and SetHighlighted(true) returns early on a lit effect, so
        // the materials are updated directly.
        if (effect.highlighted)
            effect.UpdateMaterialProperties();
        else
            effect.SetHighlighted(true);
        return;
    }
    // ChangeSelection calls this with true even when hoverHighlight is off; the extra test lets a
    // freshly unselected effect go dark then.
    effect.SetHighlighted(on && hoverHighlight);
}

// Switching off ends the current hover at once. Switching on takes effect with the next change of
// hovered object.
void HighlightManager::SetHoverHighlight(bool value) {
    if (hoverHighlight == value) return;
    hoverHighlight = value;
    if (!value && hoverEffect) ApplyHover(false);
}

// --- Selection ------------------------------------------------------------------------------------

void HighlightManager::Select(const engine::Ref<engine::Transform>& t) { ChangeSelection(t, true); }

// Without force the selection flips, while Select passes true and so does not unselect.
void HighlightManager::ToggleSelection(const engine::Ref<engine::Transform>& t) { ChangeSelection(t, false); }

// Finds or creates the effect for t, asks the handlers, then changes the selected state, the saved
// look and the registry together. The hover is applied last because it reads isSelected and may
// load another look over the saved one.
void HighlightManager::ChangeSelection(const engine::Ref<engine::Transform>& t, bool force) {
    if (!t) return;
    engine::Ref<HighlightEffect> effect = t->GetComponent<HighlightEffect>();
    if (!effect) {
        const engine::Ref<HighlightEffect> parent = t->GetComponentInParent<HighlightEffect>();
        if (parent && parent->IncludesTransform(t.get())) {
            effect = parent;
            // A selected effect shows its selected look: saving now would lose the look to come back to.
            if (!effect->isSelected) {
                if (!effect->savedProfile) effect->savedProfile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
                effect->savedProfile->Save(*effect);
            }
        } else {
            // The new effect takes the template's look through its saved profile, so it resembles
            // the hover that the object showed before.
            effect = t->gameObject()->AddComponent<HighlightEffect>();
            effect->savedProfile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
            if (templateEffect) effect->savedProfile->Save(*templateEffect);
            effect->savedProfile->Load(*effect);
        }
    }

    const bool select = force || !effect->isSelected;
    // Leaves when nothing would change: a forced select of a selected effect gives true == true,
    // so no handler is asked and its saved look is not overwritten.
    if (select == effect->isSelected) return;
    if (!Asks(select ? BeforeHighlight : BeforeUnhighlight, t->gameObjectPtr())) return;
    if (exclusiveSelection) UnselectAll();

    // A hover left on another effect ends before this one takes its place.
    if (hoverEffect && hoverEffect != effect && hoverHighlight) EndHover(*hoverEffect);
    hoverEffect = effect;
    effect->isSelected = select;
    if (templateEffect) templateEffect->set_enabled(false);

    if (select) {
        // Saved before ApplyHover loads the selected look; saving afterwards would make the
        // selected look the one that unselecting returns to.
        if (!effect->savedProfile) effect->savedProfile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
        effect->savedProfile->Save(*effect);
        Register(*effect);
    } else {
        RestoreLook(*effect);
        Unregister(*effect);
    }
    ApplyHover(true);
}

void HighlightManager::Unselect(const engine::Ref<engine::Transform>& t) {
    if (!t) return;
    const engine::Ref<HighlightEffect> effect = t->GetComponent<HighlightEffect>();
    // An effect that is not registered is left alone, so no handler is asked about it.
    if (!effect || std::find(SelectedEffects.begin(), SelectedEffects.end(), effect) == SelectedEffects.end()) return;
    if (!Asks(BeforeUnhighlight, effect->gameObjectPtr())) return;
    effect->isSelected = false;
    RestoreLook(*effect);
    effect->SetHighlighted(false);
    Unregister(*effect);
}

void HighlightManager::UnselectAll() {
    // Walks a copy, because handlers called on the way may select or unselect and so change the
    // registry.
    for (const engine::Ref<HighlightEffect>& e : std::vector<engine::Ref<HighlightEffect>>(SelectedEffects)) {
        if (!e || !e->gameObjectPtr()) continue;
        if (!Asks(BeforeUnhighlight, e->gameObjectPtr())) continue;
        RestoreLook(*e);
        e->isSelected = false;
        e->SetHighlighted(false);
    }
    // A vetoed effect stays selected and so stays registered, where a later unselection finds it.
    std::erase_if(SelectedEffects, [](const engine::Ref<HighlightEffect>& e) { return !e || !e->isSelected; });
}

// Clears the selection without asking the handlers that could veto it, unlike UnselectAll.
void HighlightManager::ClearSelection() {
    // The list is taken out first, so code called from the loop sees an empty registry and
    // anything it selects stays registered.
    const std::vector<engine::Ref<HighlightEffect>> selected = std::move(SelectedEffects);
    SelectedEffects.clear();
    for (const engine::Ref<HighlightEffect>& e : selected) {
        if (!e) continue;
        e->isSelected = false;
        RestoreLook(*e);
        // The cleared effect's own highlight ends; as a manager's hover it ends through that manager.
        if (e->highlighted && instance_ && instance_->hoverEffect == e)
            instance_->ApplyHover(false);
        else
            e->SetHighlighted(false);
    }
}

}  // namespace orvane

// Registers the type under its name without the namespace; the line after it has ResetStatics run
// before a scene loads.
ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightManager, HighlightManager)
ENGINE_RUNTIME_INITIALIZE(orvane::HighlightManager::ResetStatics, BeforeSceneLoad)
