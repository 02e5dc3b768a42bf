#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "rx/Disposable.h"

#include <memory>
#include <string>

namespace orvane {

class CharacterMarkerManager;

// The HUD part that keeps the name markers over the characters in view: it owns the marker manager,
// parents the marker windows and follows the gameplay gate.
class CharacterMarkerHost : public engine::MonoBehaviour {
public:
    // The localized asset table of the name styles, and the styles' keys.
    static constexpr const char* StyleTable = "CharacterMarkerStyles";
    static constexpr const char* StyleKeyA = "SpecialName";
    static constexpr const char* StyleKeyB = "PlainName";

    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;
    std::shared_ptr<CharacterMarkerManager> manager;
    // The gate as it stood this frame, while a HUD root exists.
    bool hudAvailable = true;

    // The style material of the key, or none.
    engine::Ref<engine::Material> GetAsset(const std::string& key) const;
    // Ends the manager's per-frame work and forgets its markers (the HUD's teardown).
    void Clear();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace orvane
