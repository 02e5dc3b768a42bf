#pragma once

#include "foundation/core/services/ServiceSingleton.h"

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "task/PlayerLoopHelper.h"

#include <atomic>
#include <memory>
#include <vector>

namespace ui {
class Selectable;
}

namespace orvane {

// The UI focus service: menus select their controls through it, and once per frame, after late
// update, it keeps the event system's focus on a usable control (active in the hierarchy, with an
// enabled and interactable selectable whose navigation is not None): the remembered control, else
// the screen's default, else (with AutoSelect) the first usable control of the scene. The check
// reuses one buffer of the scene's selectables and allocates nothing while nothing changes.
class SelectableNavigation : public ServiceSingleton<SelectableNavigation>,
                             public task::IPlayerLoopItem,
                             public std::enable_shared_from_this<SelectableNavigation> {
public:
    // The per-frame check runs only while true.
    bool IsActive() const { return isActive_.load(); }
    void SetIsActive(bool active) { isActive_.store(active); }
    // Whether the check may pick the first usable control when nothing else is usable.
    bool AutoSelect() const { return autoSelect_.load(); }
    void SetAutoSelect(bool autoSelect) { autoSelect_.store(autoSelect); }
    void SetFlag(bool autoSelect) { SetAutoSelect(autoSelect); }

    const engine::Ref<engine::GameObject>& DefaultSelection() const { return defaultSelection_; }
    void SetDefaultSelection(engine::Ref<engine::GameObject> selection) { defaultSelection_ = std::move(selection); }
    const engine::Ref<engine::GameObject>& CurrentSelection() const { return currentSelection_; }

    // Raised after a frame's check with the current selection when it changed.
    engine::Event<engine::Ref<engine::GameObject>> SelectionChanged;

    // The quit request: releases the service and lets the quit go on.
    bool OnWantsToQuit();
    // The per-frame check; false once released, which ends it.
    bool MoveNext() override;

    // A missing object clears the selection; a usable one is selected; anything else changes nothing.
    void SelectGameObject(const engine::Ref<engine::GameObject>& object);
    // A missing selectable clears the selection; an enabled and interactable one is selected.
    void SelectSelectable(const engine::Ref<ui::Selectable>& selectable);
    // Selects the first usable control of the buffer, if any.
    void SelectFirstAvailable();

    // Whether the object is alive, active in the hierarchy and the object of a buffered selectable.
    bool IsListedSelectable(const engine::Ref<engine::GameObject>& object) const;
    // A control is usable when this holds.
    static bool IsUsable(const engine::GameObject& object);

protected:
    void OnInitialize() override;
    void OnRelease() override;

private:
    friend class ServiceSingleton<SelectableNavigation>;
    SelectableNavigation() = default;

    void Select(const engine::Ref<engine::GameObject>& object);
    void RefillBuffer();
    bool TryKeepCurrent();
    void SelectFallback();

    std::atomic<bool> isActive_{false};
    std::atomic<bool> autoSelect_{true};
    engine::Ref<engine::GameObject> defaultSelection_;
    engine::Ref<engine::GameObject> currentSelection_;
    std::vector<engine::Ref<ui::Selectable>> buffer_;
    bool stopped_ = false;
    bool quitHandlerAdded_ = false;
    engine::QuitRequestHandlers::HandlerId quitHandler_ = 0;
};

}  // namespace orvane
