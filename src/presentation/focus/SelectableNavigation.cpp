/*
 * Keeps the UI focus on a control through a check that the player loop runs. While the service is
 * active, MoveNext refills the buffer of selectables, lets TryKeepCurrent accept the event
 * system's selection and otherwise has SelectFallback look for another. Requests from menus and
 * the fallback both go through Select, which remembers the object and hands it to the event
 * system. OnRelease sets stopped_, which nothing here clears, so a released service does not
 * resume.
 */
#include "presentation/focus/SelectableNavigation.h"

#include "ui/EventSystem.h"
#include "ui/Selectable.h"

namespace orvane {

namespace {

bool Usable(const ui::Selectable& selectable) {
    return selectable.enabled() && selectable.interactable() &&
           selectable.navigation().mode != ui::Navigation::Mode::None;
}

}  // namespace

void SelectableNavigation::OnInitialize() {
    // A weak pointer keeps the quit handler from holding the service alive; once the service is
    // gone, the handler simply agrees to the quit. The object must already be owned by a shared
    // pointer when this runs.
    std::weak_ptr<SelectableNavigation> self = weak_from_this();
    quitHandler_ = engine::Application::wantsToQuit().Add([self] {
        auto service = self.lock();
        return service ? service->OnWantsToQuit() : true;
    });
    quitHandlerAdded_ = true;
    task::PlayerLoopHelper::AddAction(task::PlayerLoopTiming::PostLateUpdate,
                                      std::static_pointer_cast<task::IPlayerLoopItem>(shared_from_this()));
}

void SelectableNavigation::OnRelease() {
    stopped_ = true;
    currentSelection_.reset();
    defaultSelection_.reset();
    SetIsActive(false);
}

bool SelectableNavigation::OnWantsToQuit() {
    // The flag keeps a repeated quit request from removing the handler twice.
    if (quitHandlerAdded_) {
        engine::Application::wantsToQuit().Remove(quitHandler_);
        quitHandlerAdded_ = false;
    }
    OnRelease();
    return true;
}

bool SelectableNavigation::IsUsable(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    engine::Ref<ui::Selectable> selectable = object.GetComponent<ui::Selectable>();
    return selectable && Usable(*selectable);
}

void SelectableNavigation::Select(const engine::Ref<engine::GameObject>& object) {
    currentSelection_ = object;
    if (ui::EventSystem* eventSystem = ui::EventSystem::current()) eventSystem->SetSelectedGameObject(object);
}

bool SelectableNavigation::MoveNext() {
    if (IsActive() && !stopped_) {
        const engine::Ref<engine::GameObject> previous = currentSelection_;
        RefillBuffer();
        if (!TryKeepCurrent()) SelectFallback();
        // Only a change made within this check is announced; a selection made through
        // SelectGameObject between frames is already in previous.
        if (!(previous == currentSelection_)) SelectionChanged.Invoke(currentSelection_);
    }
    return !stopped_;
}

void SelectableNavigation::RefillBuffer() {
    // The buffer grows but does not shrink, so old entries are cleared first. With 8 entries and 5
    // active selectables, the last 3 stay empty, and the loops over the buffer stop at the first
    // empty one.
    for (auto& entry : buffer_) entry.reset();
    const auto active = static_cast<std::size_t>(ui::Selectable::allSelectableCountActive());
    if (buffer_.size() < active) buffer_.resize(active);
    ui::Selectable::AllSelectablesNoAlloc(buffer_);
}

// True means there is nothing left to choose this frame; false sends MoveNext on to
// SelectFallback. Without an event system the answer is true, as there is nowhere to put a focus.
bool SelectableNavigation::TryKeepCurrent() {
    ui::EventSystem* eventSystem = ui::EventSystem::current();
    if (!eventSystem) {
        currentSelection_.reset();
        return true;
    }
    const engine::Ref<engine::GameObject> selected = eventSystem->currentSelectedGameObject();
    if (!selected) return false;
    if (!selected->activeInHierarchy()) return false;
    if (engine::Ref<ui::Selectable> selectable = selected->GetComponent<ui::Selectable>()) {
        // A disabled or unusable focused control keeps the focus as it is.
        if (Usable(*selectable)) currentSelection_ = selected;
        return true;
    }
    // A selected object without a selectable is accepted as it is.
    currentSelection_ = selected;
    return true;
}

// The remembered and the default object need only be active and listed in the buffer; the
// automatic pick also tests usability. If none applies, the remembered object stays unchanged.
void SelectableNavigation::SelectFallback() {
    if (IsListedSelectable(currentSelection_)) {
        Select(currentSelection_);
    } else if (IsListedSelectable(defaultSelection_)) {
        Select(defaultSelection_);
    } else if (AutoSelect()) {
        SelectFirstAvailable();
    }
}

bool SelectableNavigation::IsListedSelectable(const engine::Ref<engine::GameObject>& object) const {
    if (!object || !object->activeInHierarchy()) return false;
    for (const auto& entry : buffer_) {
        ui::Selectable* selectable = entry.get();
        if (!selectable) break;
        if (selectable->gameObjectPtr() == object.get()) return true;
    }
    return false;
}

void SelectableNavigation::SelectGameObject(const engine::Ref<engine::GameObject>& object) {
    if (!object) {
        Select({});
        return;
    }
    if (!IsUsable(*object)) return;
    Select(object);
}

void SelectableNavigation::SelectSelectable(const engine::Ref<ui::Selectable>& selectable) {
    if (!selectable) {
        Select({});
        return;
    }
    // Unlike SelectGameObject, this does not test the navigation mode, so a control whose mode is
    // None can be focused this way.
    if (selectable->enabled() && selectable->interactable()) Select(engine::Ref<engine::GameObject>(selectable->gameObjectPtr()));
}

// Works on the buffer as the last check filled it, so before the first active check it finds
// nothing.
void SelectableNavigation::SelectFirstAvailable() {
    for (const auto& entry : buffer_) {
        ui::Selectable* selectable = entry.get();
        if (!selectable) break;
        engine::GameObject* object = selectable->gameObjectPtr();
        if (object && IsUsable(*object)) {
            Select(engine::Ref<engine::GameObject>(object));
            return;
        }
    }
}

}  // namespace orvane
