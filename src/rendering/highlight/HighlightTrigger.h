#pragma once

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "rendering/highlight/HighlightVetoHandler.h"
#include "rendering/highlight/PickOrigin.h"
#include "rendering/highlight/TriggerMode.h"

#include "engine/core/Coroutine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"

#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
class Camera;
class Collider;
class Collider2D;
class Object;
}  // namespace engine

namespace ui {
class EventSystem;
}

namespace orvane {

// Drives the HighlightEffect of its own object by itself: hover, selection and unselection through
// the engine's mouse messages on the object's colliders, its own pick loop, or trigger volumes. It
// shares the selection registry of HighlightManager, which leaves the object to it.
class HighlightTrigger : public engine::MonoBehaviour {
public:
    // --- Settings ---------------------------------------------------------------------------------
    bool hoverHighlight = true;
    TriggerMode triggerMode = TriggerMode::Raycast;
    engine::Ref<engine::Camera> pickCamera;
    PickOrigin pickOrigin = PickOrigin::Pointer;
    engine::LayerMask pickLayers = -1;
    float minPickDistance = 0.0f;
    // Cast length and the farthest UI result; 0 or less: no limit.
    float maxPickDistance = 0.0f;
    bool blockByUi = true;
    // Layers of the bodies that highlight the object in TriggerVolume mode.
    engine::LayerMask volumeLayers = 0;
    bool clickSelects = false;
    engine::Ref<HighlightProfile> selectedLook;
    engine::Ref<HighlightProfile> selectedHoverLook;
    bool exclusiveSelection = false;
    bool clickToggles = false;
    bool keepSelectionOnEmptyClick = true;

    // --- Runtime state ----------------------------------------------------------------------------
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::Collider2D>> colliders2D;
    // The collider (3D or 2D) under the pointer.
    engine::Ref<engine::Object> hoverCollider;
    engine::Ref<HighlightEffect> effect;

    HighlightVetoHandler BeforeHighlight;
    HighlightVetoHandler BeforeUnhighlight;
    HighlightObjectHandler BeforeHoverHighlight;
    HighlightObjectHandler HoverHighlightEnded;

    TriggerMode appliedTriggerMode = TriggerMode::Raycast;

    // --- Shared by every trigger ------------------------------------------------------------------
    static constexpr int32_t HitBufferSize = 100;
    static std::vector<engine::RaycastHit> HitBuffer;
    static std::vector<engine::RaycastHit2D> HitBuffer2D;

    // The missing-camera error of Raycast mode: prefix, the object's name, suffix.
    static constexpr std::string_view NoCameraErrorPrefix = "HighlightTrigger on '";
    static constexpr std::string_view NoCameraErrorSuffix = "': no camera to pick with in Raycast mode";

    // Empties the shared selection registry; run by the engine once before the first scene loads.
    static void ResetStatics();

    bool HasColliders() const { return !colliders.empty(); }
    bool HasColliders2D() const { return !colliders2D.empty(); }

    HighlightVetoHandler::HandlerId AddBeforeHighlightHandler(HighlightVetoHandler::Handler handler);
    void RemoveBeforeHighlightHandler(HighlightVetoHandler::HandlerId id);
    HighlightVetoHandler::HandlerId AddBeforeUnhighlightHandler(HighlightVetoHandler::Handler handler);
    void RemoveBeforeUnhighlightHandler(HighlightVetoHandler::HandlerId id);
    HighlightObjectHandler::HandlerId AddBeforeHoverHighlightHandler(HighlightObjectHandler::Handler handler);
    void RemoveBeforeHoverHighlightHandler(HighlightObjectHandler::HandlerId id);
    HighlightObjectHandler::HandlerId AddHoverHighlightEndedHandler(HighlightObjectHandler::Handler handler);
    void RemoveHoverHighlightEndedHandler(HighlightObjectHandler::HandlerId id);

    // Applies triggerMode: in Raycast mode gathers the colliders and (re)starts the pick loop.
    void Init();
    // Toggles (or, with clickToggles off, forces) the selection of the own object.
    void ToggleSelection();
    void ApplyHover(bool on);
    // Records the collider under the pointer (none: nothing) and starts or ends the hover.
    void SwitchHoverCollider(const engine::Ref<engine::Object>& collider);
    bool IsPointerFree() const;
    static engine::Ref<ui::EventSystem> CreateEventSystemObject();
    // Raycast mode's loop, once per frame while the mode lasts.
    engine::Coroutine PickLoop();

    // --- Engine messages --------------------------------------------------------------------------
    // Set-up, at enabling and at validation.
    static void DescribeFields(engine::Fields<HighlightTrigger>& f);

    void OnEnable() override;
    void OnValidate() override;
    // The start check.
    void Start() override;
    // The mode-change check.
    void Update() override;
    void OnMouseDown();
    void OnMouseEnter();
    void OnMouseExit();
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void RegisterMessages(engine::MessageTable<HighlightTrigger>& table);

private:
    void SetUp();
    bool PointerMessagesActive() const;
    // A match of the pick loop: toggles on a click (once per frame), else hovers the collider.
    // False when the scan of the pass stops.
    bool Match(const engine::Ref<engine::Object>& collider, bool click, bool& toggled);
};

}  // namespace orvane
