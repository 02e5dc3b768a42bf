#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

// A menu's cursor: the item it points at, which it keeps selected while active.
class MenuCursorBase : public engine::MonoBehaviour {
public:
    // While set, the cursor keeps its current item selected every frame.
    bool Active = true;
    // While set, FocusOn and FocusOff do nothing.
    bool Locked = false;

    const engine::Ref<engine::GameObject>& Current() const { return current_; }
    bool Focused() const { return focused_; }

    // Moves the selection to the object.
    void Select(const engine::Ref<engine::GameObject>& object);
    void FocusOn();
    void FocusOff();

protected:
    void Update() override;

private:
    void SelectCurrent() const;

    engine::Ref<engine::GameObject> current_;
    bool focused_ = false;
};

}  // namespace orvane
