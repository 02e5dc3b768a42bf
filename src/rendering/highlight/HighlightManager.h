#pragma once

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "rendering/highlight/HighlightVetoHandler.h"
#include "rendering/highlight/PickOrigin.h"

#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "ui/EventData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class EventSystem;
}  // namespace ui

namespace orvane {

// Finds the highlightable object under the pointer (or the screen centre) every frame and drives its
// HighlightEffect: a hover highlight while the pointer is on it, selection on click with the selected
// looks. Objects that carry a HighlightTrigger are left to it. The selection registry is shared with
// every trigger and outlives scenes.
class HighlightManager : public engine::MonoBehaviour {
public:
    // --- Settings ---------------------------------------------------------------------------------
    // Change it through SetHoverHighlight to end a running hover at once.
    bool hoverHighlight = true;
    engine::LayerMask pickLayers = -1;
    // Resolved again at every enabling.
    engine::Ref<engine::Camera> pickCamera;
    PickOrigin pickOrigin = PickOrigin::Pointer;
    float minPickDistance = 0.0f;
    // 0 or less: the pick camera's far clip plane.
    float maxPickDistance = 0.0f;
    bool blockByUi = true;
    bool clickSelects = false;
    engine::Ref<HighlightProfile> selectedLook;
    engine::Ref<HighlightProfile> selectedHoverLook;
    bool exclusiveSelection = false;
    bool clickToggles = false;
    bool keepSelectionOnEmptyClick = true;

    // --- Runtime state ----------------------------------------------------------------------------
    // Highlights the objects that have no effect of their own.
    engine::Ref<HighlightEffect> templateEffect;
    engine::Ref<HighlightEffect> hoverEffect;
    engine::Ref<engine::Transform> hoverObject;
    std::vector<engine::RaycastHit2D> hitBuffer2D;

    // --- Events -----------------------------------------------------------------------------------
    // Asked with the object about to be selected (unselected); false cancels.
    HighlightVetoHandler BeforeHighlight;
    HighlightVetoHandler BeforeUnhighlight;
    // Asked with the target's object before a hover highlight starts; false cancels.
    HighlightObjectHandler BeforeHoverHighlight;
    // Told the target's object when a hover highlight ends; the answer is ignored.
    HighlightObjectHandler HoverHighlightEnded;

    // --- Shared by every manager and trigger ------------------------------------------------------
    // The effects selected now; a vetoed unselection keeps its effect here.
    static std::vector<engine::Ref<HighlightEffect>> SelectedEffects;
    // Time::frameCount of the last selection change a trigger made.
    static int32_t LastSelectionFrame;

    // Name of the event-system object made when a scene has none.
    static constexpr std::string_view EventSystemObjectName = "EventSystem";
    // Logged at set-up when no camera can pick.
    static constexpr std::string_view NoCameraError =
        "HighlightManager: no camera to pick with; give the manager's object a camera or tag one MainCamera";

    // The scene's manager, cached; while none is cached every call searches the loaded scenes.
    static engine::Ref<HighlightManager> Instance();
    // Empties the selection registry and forgets the last selection frame and the cached manager;
    // run by the engine once before the first scene loads.
    static void ResetStatics();

    HighlightVetoHandler::HandlerId AddBeforeHighlightHandler(HighlightVetoHandler::Handler handler);
    void RemoveBeforeHighlightHandler(HighlightVetoHandler::HandlerId id);
    HighlightVetoHandler::HandlerId AddBeforeUnhighlightHandler(HighlightVetoHandler::Handler handler);
    void RemoveBeforeUnhighlightHandler(HighlightVetoHandler::HandlerId id);
    HighlightObjectHandler::HandlerId AddBeforeHoverHighlightHandler(HighlightObjectHandler::Handler handler);
    void RemoveBeforeHoverHighlightHandler(HighlightObjectHandler::HandlerId id);
    HighlightObjectHandler::HandlerId AddHoverHighlightEndedHandler(HighlightObjectHandler::Handler handler);
    void RemoveHoverHighlightEndedHandler(HighlightObjectHandler::HandlerId id);

    void SetHoverHighlight(bool value);
    // Selects t's effect (Select) or flips its selection (ToggleSelection).
    void Select(const engine::Ref<engine::Transform>& t);
    void ToggleSelection(const engine::Ref<engine::Transform>& t);
    // Unselects t's own effect when it is registered, asking BeforeUnhighlight.
    void Unselect(const engine::Ref<engine::Transform>& t);
    // Unselects every registered effect, asking BeforeUnhighlight for each.
    void UnselectAll();
    // Unselects every registered effect without asking anybody.
    static void ClearSelection();
    // Whether no UI lies under the pointer (always with blockByUi off or without an event system).
    bool IsPointerFree() const;
    // The same test for any picking component's blockByUi.
    static bool IsPointerFree(bool blockByUi);
    // The main camera, else the first camera of the loaded scenes, else none.
    static engine::Ref<engine::Camera> FindPickCamera();
    // An object named EventSystemObjectName with an event system and the input system's UI module.
    static engine::Ref<ui::EventSystem> CreateEventSystemObject();

    // Starts (on) or ends the hover highlight of hoverEffect; nothing without one.
    void ApplyHover(bool on);
    // Ends the hover of hoverEffect and hovers t (none: nothing).
    void SwitchHoverTarget(const engine::Ref<engine::Transform>& t);
    void ChangeSelection(const engine::Ref<engine::Transform>& t, bool force);

    static void DescribeFields(engine::Fields<HighlightManager>& f);
    void OnEnable() override;
    void OnDisable() override;
    // The pick step.
    void Update() override;

    // The selected look to show: the profile, else the effect's saved look (nothing without either).
    static void LoadLook(HighlightEffect& effect, const engine::Ref<HighlightProfile>& look);
    // Unselects the effect's look: the saved look from before the selection returns, when there is one.
    static void RestoreLook(HighlightEffect& effect);
    static void Register(HighlightEffect& effect);
    // The screen point picks start from, and the pick ray, for the camera and origin.
    static engine::Vector2 PickPoint(const engine::Camera& camera, PickOrigin origin);
    static engine::Ray PickRay(const engine::Camera& camera, PickOrigin origin);
    // The event system's results at the pick point (one is made when the scene has none); true in
    // blocked when a UI graphic is among them.
    static std::vector<ui::RaycastResult> RaycastUi(const engine::Camera& camera, PickOrigin origin, bool& blocked);
    static void Unregister(const HighlightEffect& effect);

private:
    void EndHover(HighlightEffect& effect);
    void HandleEmptyPick();

    static engine::Ref<HighlightManager> instance_;
};

}  // namespace orvane
