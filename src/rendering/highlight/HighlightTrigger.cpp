/*
 * Turns pointer hits, mouse messages or trigger volume contacts into hover and selection changes
 * on one HighlightEffect. Init applies the trigger mode, and Raycast mode runs PickLoop, which
 * tests UI results, 2D hits and 3D hits against the object's own colliders once per frame. Hover
 * from any source ends in ApplyHover, and clicks go through ToggleSelection, which finishes with
 * ApplyHover as well. Triggers share the hit buffers, and through HighlightManager the selection
 * and the frame of the last selection click. The effect must be set before hover or selection
 * runs, which SetUp does from the same object.
 */
#include "rendering/highlight/HighlightTrigger.h"

#include "rendering/highlight/HighlightManager.h"
#include "rendering/highlight/PointerInput.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SendMouseEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"
#include "ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <string>

namespace orvane {

// Sized by Init and shared by the triggers. PickLoop fills and reads a buffer without yielding in
// between, so another trigger's loop cannot overwrite the hits halfway.
std::vector<engine::RaycastHit> HighlightTrigger::HitBuffer;
std::vector<engine::RaycastHit2D> HighlightTrigger::HitBuffer2D;

namespace {

// With no handler attached, the change counts as allowed.
bool Asks(const HighlightVetoHandler& event, engine::GameObject* go) {
    return !event.HasHandlers() || event.Invoke(go);
}

// A null pointer is never held, so a hit without a collider cannot match an empty reference in the
// list.
template <class C>
bool Holds(const std::vector<engine::Ref<C>>& list, const C* c) {
    return c && std::any_of(list.begin(), list.end(), [c](const engine::Ref<C>& x) { return x.get() == c; });
}

}  // namespace

void HighlightTrigger::ResetStatics() { HighlightManager::SelectedEffects.clear(); }

// The caller has to keep the returned id, since the matching Remove method takes the id and not
// the handler.
HighlightVetoHandler::HandlerId HighlightTrigger::AddBeforeHighlightHandler(HighlightVetoHandler::Handler handler) {
    return BeforeHighlight.Add(std::move(handler));
}
void HighlightTrigger::RemoveBeforeHighlightHandler(HighlightVetoHandler::HandlerId id) { BeforeHighlight.Remove(id); }
HighlightVetoHandler::HandlerId HighlightTrigger::AddBeforeUnhighlightHandler(HighlightVetoHandler::Handler handler) {
    return BeforeUnhighlight.Add(std::move(handler));
}
void HighlightTrigger::RemoveBeforeUnhighlightHandler(HighlightVetoHandler::HandlerId id) {
    BeforeUnhighlight.Remove(id);
}
HighlightObjectHandler::HandlerId HighlightTrigger::AddBeforeHoverHighlightHandler(
    HighlightObjectHandler::Handler handler) {
    return BeforeHoverHighlight.Add(std::move(handler));
}
void HighlightTrigger::RemoveBeforeHoverHighlightHandler(HighlightObjectHandler::HandlerId id) {
    BeforeHoverHighlight.Remove(id);
}
HighlightObjectHandler::HandlerId HighlightTrigger::AddHoverHighlightEndedHandler(
    HighlightObjectHandler::Handler handler) {
    return HoverHighlightEnded.Add(std::move(handler));
}
void HighlightTrigger::RemoveHoverHighlightEndedHandler(HighlightObjectHandler::HandlerId id) {
    HoverHighlightEnded.Remove(id);
}

bool HighlightTrigger::IsPointerFree() const { return HighlightManager::IsPointerFree(blockByUi); }

engine::Ref<ui::EventSystem> HighlightTrigger::CreateEventSystemObject() {
    return HighlightManager::CreateEventSystemObject();
}

// --- Set-up and checks ----------------------------------------------------------------------------

void HighlightTrigger::SetUp() {
    if (!pickCamera) pickCamera = HighlightManager::FindPickCamera();
    Init();
    if (!effect) effect = GetComponent<HighlightEffect>();
    PointerInput::Initialize();
}

void HighlightTrigger::OnEnable() { SetUp(); }
void HighlightTrigger::OnValidate() { SetUp(); }

// Runs Init again, so colliders that children gained since OnEnable are gathered too; the loop
// started earlier is replaced, not doubled.
void HighlightTrigger::Start() {
    Init();
    if (triggerMode == TriggerMode::Raycast) {
        if (!pickCamera) pickCamera = HighlightManager::FindPickCamera();
        if (!pickCamera)
            engine::Debug::LogError(std::string(NoCameraErrorPrefix) + gameObject()->name() +
                                        std::string(NoCameraErrorSuffix),
                                    this);
    } else if (!GetComponent<engine::Collider>()) {
        // The other modes depend on a collider for their messages, so an object that has a mesh
        // filter but no collider gets one shaped like its mesh.
        if (const auto filter = GetComponent<engine::MeshFilter>()) {
            auto collider = gameObject()->AddComponent<engine::MeshCollider>();
            collider->set_sharedMesh(engine::Ref<engine::Mesh>(filter->sharedMesh()));
        }
    }
}

// Lets a triggerMode assigned at run time take effect at the next Update. The distances, layers
// and click settings need no such check, because the loop reads them afresh on each pass.
void HighlightTrigger::Update() {
    if (triggerMode != appliedTriggerMode) Init();
}

void HighlightTrigger::Init() {
    appliedTriggerMode = triggerMode;
    // The engine sends mouse messages only once something listens for them.
    if (triggerMode == TriggerMode::PointerMessages) engine::SendMouseEvents::Enable();
    // Leaving Raycast mode needs no stop here: PickLoop tests the mode before each pass and ends
    // by itself.
    if (triggerMode != TriggerMode::Raycast) return;
    colliders = GetComponentsInChildren<engine::Collider>();
    colliders2D = GetComponentsInChildren<engine::Collider2D>();
    if (HitBuffer.size() != static_cast<size_t>(HitBufferSize)) HitBuffer.assign(HitBufferSize, engine::RaycastHit());
    if (HitBuffer2D.size() != static_cast<size_t>(HitBufferSize))
        HitBuffer2D.assign(HitBufferSize, engine::RaycastHit2D());
    // Outside play mode, as at validation in the editor, the colliders are gathered but no loop
    // starts.
    if (engine::Application::isPlaying()) {
        // Init can run several times in a row, from OnEnable, Start and Update; stopping first
        // keeps a single loop per trigger. It also stops any other coroutine started on this
        // component.
        StopAllCoroutines();
        if (gameObject()->activeInHierarchy()) StartCoroutine(PickLoop());
    }
}

// --- Pointer messages and trigger volumes ---------------------------------------------------------

bool HighlightTrigger::PointerMessagesActive() const {
    return isActiveAndEnabled() && triggerMode == TriggerMode::PointerMessages && IsPointerFree();
}

void HighlightTrigger::OnMouseDown() {
    if (!PointerMessagesActive()) return;
    // A message without a fresh press of button 0, or with clickSelects off, counts as hover.
    if (clickSelects && PointerInput::ButtonPressedThisFrame(0))
        ToggleSelection();
    else
        ApplyHover(true);
}

void HighlightTrigger::OnMouseEnter() {
    if (PointerMessagesActive()) ApplyHover(true);
}

void HighlightTrigger::OnMouseExit() {
    if (PointerMessagesActive()) ApplyHover(false);
}

void HighlightTrigger::OnTriggerEnter(engine::Collider* other) {
    if (triggerMode != TriggerMode::TriggerVolume || !other || !other->gameObjectPtr()) return;
    // Layer numbers become bits: layer 3 gives 1 << 3 = 8, which a mask of 12 (layers 2 and 3)
    // contains, while layer 1 gives 2 and is ignored.
    if (((1 << other->gameObjectPtr()->layer()) & volumeLayers.value) != 0) ApplyHover(true);
}

void HighlightTrigger::OnTriggerExit(engine::Collider* other) {
    if (triggerMode != TriggerMode::TriggerVolume || !other || !other->gameObjectPtr()) return;
    if (((1 << other->gameObjectPtr()->layer()) & volumeLayers.value) != 0) ApplyHover(false);
}

// The mouse methods are not virtual overrides like OnTriggerEnter, so the engine reaches them by
// the names bound here.
void HighlightTrigger::RegisterMessages(engine::MessageTable<HighlightTrigger>& table) {
    table.Add(std::string(engine::SendMouseEvents::OnMouseDown), &HighlightTrigger::OnMouseDown)
        .Add(std::string(engine::SendMouseEvents::OnMouseEnter), &HighlightTrigger::OnMouseEnter)
        .Add(std::string(engine::SendMouseEvents::OnMouseExit), &HighlightTrigger::OnMouseExit);
}

// --- The pick loop --------------------------------------------------------------------------------

bool HighlightTrigger::Match(const engine::Ref<engine::Object>& collider, bool click, bool& toggled) {
    // A click returns true so the scan goes on, with toggled guarding against a second toggle. A
    // hover returns false, so the first matching collider wins the scan.
    if (clickSelects && click) {
        // One click toggles once, however many of the object's colliders lie on the ray.
        if (!toggled) {
            toggled = true;
            ToggleSelection();
        }
        return true;
    }
    if (collider != hoverCollider) SwitchHoverCollider(collider);
    return false;
}

engine::Coroutine HighlightTrigger::PickLoop() {
    // Yields before the first pass, so starting the loop from Init picks nothing yet.
    co_yield nullptr;
    const engine::WaitForEndOfFrame endOfFrame;
    while (triggerMode == TriggerMode::Raycast) {
        const engine::Camera* camera = pickCamera.get();
        // The camera is read anew on each pass, so one assigned later is picked up; until then the
        // passes are skipped.
        if (!camera) {
            co_yield nullptr;
            continue;
        }
        const bool click = PointerInput::ButtonPressedThisFrame(0);
        bool matched = false;
        // Shared by the UI, 2D and 3D scans below, so a click that hits in more than one of them
        // still toggles once.
        bool toggled = false;

        if (blockByUi) {
            bool blocked = false;
            const std::vector<ui::RaycastResult> results = HighlightManager::RaycastUi(*camera, pickOrigin, blocked);
            // A blocked frame skips both casts and the steps after them, so hover and selection
            // stay as they were.
            if (blocked) {
                co_yield nullptr;
                continue;
            }
            const engine::Vector3 eye = camera->transformPtr()->position();
            bool stop = false;
            for (const ui::RaycastResult& r : results) {
                if (stop) break;
                const engine::GameObject* go = r.gameObject.get();
                if (!go) continue;
                const float distance = engine::Vector3::Distance(r.worldPosition, eye);
                // With a minimum of 2 and a maximum of 10, results at 1 and 12 are dropped and one
                // at exactly 10 is kept; a maximum of 0 drops none for being far.
                if (distance < minPickDistance || (maxPickDistance > 0.0f && distance > maxPickDistance)) continue;
                // Iterates over a copy, because Match can run handlers, and a handler that calls
                // Init replaces the colliders list.
                for (const engine::Ref<engine::Collider>& c : std::vector<engine::Ref<engine::Collider>>(colliders)) {
                    if (!c || c->gameObjectPtr() != go) continue;
                    matched = true;
                    if (!Match(c, click, toggled)) {
                        stop = true;
                        break;
                    }
                }
            }
        }

        const engine::Ray ray = HighlightManager::PickRay(*camera, pickOrigin);
        const float length = maxPickDistance > 0.0f ? maxPickDistance : std::numeric_limits<float>::max();
        if (!colliders2D.empty()) {
            const int n = engine::Physics2D::GetRayIntersectionNonAlloc(ray, HitBuffer2D, length, pickLayers);
            for (int i = 0; i < n; ++i) {
                const engine::RaycastHit2D hit = HitBuffer2D[static_cast<size_t>(i)];
                // A 2D hit point has only x and y, so the minimum distance is measured to that
                // point on the plane z = 0.
                const engine::Vector3 point(hit.point().x, hit.point().y, 0.0f);
                if (engine::Vector3::Distance(ray.origin(), point) < minPickDistance) continue;
                if (!Holds(colliders2D, hit.collider())) continue;
                matched = true;
                if (!Match(hit.collider_, click, toggled)) break;
            }
        }
        if (!colliders.empty()) {
            const int n = engine::Physics::RaycastNonAlloc(ray, HitBuffer, length, pickLayers);
            for (int i = 0; i < n; ++i) {
                // Copied out of the shared buffer, so handlers run by Match cannot change the hit
                // while it is in use.
                const engine::RaycastHit hit = HitBuffer[static_cast<size_t>(i)];
                if (hit.distance() < minPickDistance) continue;
                if (!Holds(colliders, hit.collider())) continue;
                matched = true;
                if (!Match(hit.collider_, click, toggled)) break;
            }
        }

        if (!matched && hoverCollider) SwitchHoverCollider({});
        if (click && clickSelects && !keepSelectionOnEmptyClick && !matched) {
            // Waits until the other triggers have handled the same click. If one of them was
            // clicked in frame 120, LastSelectionFrame is 120, the test 120 < 120 fails and the
            // selection stays; with an older value such as 95 it is cleared.
            co_yield endOfFrame;
            if (HighlightManager::LastSelectionFrame < engine::Time::frameCount()) HighlightManager::ClearSelection();
        }
        co_yield nullptr;
    }
}

// --- Hover and selection --------------------------------------------------------------------------

void HighlightTrigger::SwitchHoverCollider(const engine::Ref<engine::Object>& collider) {
    if (!hoverHighlight && !effect->isSelected) return;
    // Recorded before ApplyHover, so a hover refused by a handler is not asked for again on every
    // frame, only once the collider changes.
    hoverCollider = collider;
    ApplyHover(static_cast<bool>(collider));
}

void HighlightTrigger::ApplyHover(bool on) {
    HighlightEffect& e = *effect;
    engine::GameObject* targetObject = e.target ? e.target->gameObjectPtr() : nullptr;
    if (on) {
        // Handlers are asked only on the way from unhighlighted to highlighted, not when the hover
        // is applied again.
        if (!e.highlighted && e.target && BeforeHoverHighlight.HasHandlers() && !BeforeHoverHighlight.Invoke(targetObject))
            return;
    } else if (e.highlighted && e.target) {
        HoverHighlightEnded.Invoke(targetObject);
    }
    if (!clickSelects && !e.isSelected) {
        e.SetHighlighted(on);
        return;
    }
    if (e.isSelected) {
        // The hover look needs both a hover and an assigned profile; otherwise the plain selected
        // look applies. A selected object stays highlighted after the pointer leaves.
        HighlightManager::LoadLook(e, on && selectedHoverLook ? selectedHoverLook : selectedLook);
        if (e.highlighted)
            e.UpdateMaterialProperties();
        else
            e.SetHighlighted(true);
        return;
    }
    // Reached with clickSelects on and the object unselected: hoverHighlight then decides whether
    // hovering shows anything.
    e.SetHighlighted(on && hoverHighlight);
}

void HighlightTrigger::ToggleSelection() {
    // Stamped before the handlers are asked, so even a refused click keeps other triggers from
    // treating this frame's click as an empty one.
    HighlightManager::LastSelectionFrame = engine::Time::frameCount();
    HighlightEffect& e = *effect;
    // With clickToggles off, a click on a selected object selects it again and never unselects it.
    const bool select = clickToggles ? !e.isSelected : true;
    if (!Asks(select ? BeforeHighlight : BeforeUnhighlight, gameObjectPtr())) return;
    // Has to come before Register below, or the new selection would be cleared along with the old
    // ones.
    if (exclusiveSelection && select) HighlightManager::ClearSelection();
    const bool wasSelected = e.isSelected;
    e.isSelected = select;
    if (select) {
        HighlightManager::Register(e);
        // Selected already: the current settings are the selected look, not the one to come back to.
        if (!wasSelected) {
            if (!e.savedProfile) e.savedProfile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
            e.savedProfile->Save(e);
        }
    } else {
        HighlightManager::Unregister(e);
        HighlightManager::RestoreLook(e);
    }
    // Shows the new state at once: the selected look after selecting, or the hover state after
    // unselecting.
    ApplyHover(true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightTrigger, HighlightTrigger)
ENGINE_RUNTIME_INITIALIZE(orvane::HighlightTrigger::ResetStatics, BeforeSceneLoad)
