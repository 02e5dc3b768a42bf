#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class FloatingPopup;

// The HUD's queue of floating popups, shown one after another; the spawners above the player put
// their deactivated popups at its back.
class IPopupQueue {
public:
    virtual ~IPopupQueue() = default;

    virtual void Enqueue(engine::Ref<FloatingPopup> popup) = 0;
};

// The registered HUD's popup queue; the HUD sets the source at load. Without one there is none.
class PopupQueue {
public:
    using Source = engine::Ref<IPopupQueue>();

    static void SetSource(Source* source) { source_ = source; }
    static engine::Ref<IPopupQueue> OfHud() { return source_ ? source_() : engine::Ref<IPopupQueue>(); }

private:
    static inline constinit Source* source_ = nullptr;
};

}  // namespace orvane
