#include "presentation/focus/OverlayAwareToggle.h"

#include "boot/platform/PlatformServices.h"

#include "engine/core/TypeRegistry.h"
#include "inputsys/InputSystemUIInputModule.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::OverlayAwareToggle, OverlayAwareToggle)

namespace orvane {

void OverlayAwareToggle::Awake() { target_ = GetComponent<inputsys::InputSystemUIInputModule>(); }

void OverlayAwareToggle::OnEnable() {
    if (PlatformServices::IsReady()) {
        // A weak handle: the hub calls a copy of its list, which may still hold a destroyed toggle.
        const engine::Ref<OverlayAwareToggle> self(this);
        PlatformServices::AddOverlayListener(this, [self](bool shown) {
            if (self) self->OnOverlayChanged(shown);
        });
        listening_ = PlatformServices::Hub() != nullptr;
    }
    if (target_) target_->set_enabled(!PlatformServices::IsOverlayActive());
}

void OverlayAwareToggle::OnDisable() {
    // Straight to the hub: the services refuse listener changes while the backend is not ready.
    if (listening_ && PlatformServices::Hub()) PlatformServices::Hub()->RemoveListener(this);
    listening_ = false;
}

void OverlayAwareToggle::OnOverlayChanged(bool shown) {
    if (target_) target_->set_enabled(!shown);
}

}  // namespace orvane
