#pragma once

#include "ui/info/pages/StatusGaugePanel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

class CharacterComponent;
class EquipmentPage;
class NormalSkillPage;
class PreviewModelLoader;
class SpecialSkillPage;
class StatusPage;

// The character information screen's preview: a frozen, placed and scaled copy of the active body's
// model (or, without an active body, of the player object) on the preview layer, and a snapshot of
// the active character's timed effects for the pages. It owns the status, skill and equipment pages:
// shown, it shows the preview and refreshes them; hidden, it takes the preview down.
class ModelPreviewSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> previewParent;
    // Empty while nothing is shown.
    engine::Ref<engine::GameObject> previewInstance;
    // Local position of a clone of the player object.
    engine::Vector3 playerPreviewPosition{27.777779f, -8.592592f, 72.47222f};
    engine::Vector3 previewEulerAngles{0.0f, 90.0f, 0.0f};
    // Local position of a body model.
    engine::Vector3 bodyPreviewPosition{0.0f, 0.0f, 0.0f};
    float scaleFactor = 50.0f;
    int32_t previewLayer = 0;
    engine::Ref<PreviewModelLoader> bodyModelLoader;
    // The pages it refreshes when shown (any may be empty).
    engine::Ref<StatusPage> statusPage;
    engine::Ref<NormalSkillPage> normalSkillPage;
    engine::Ref<SpecialSkillPage> specialSkillPage;
    engine::Ref<EquipmentPage> equipmentPage;

    // The active character when it is a StatusSetup (else empty), as the pages show it.
    engine::Ref<CharacterComponent> CurrentStatus;
    // Its single effects (buffs) and extendable effects (item effects).
    StatusGaugePanel::BuffEntries BuffEntries;
    StatusGaugePanel::ItemEffectEntries ItemEffectEntries;

    // Spawn, then RefreshEffects.
    void Show();
    // Despawns the previous preview first. Without an active body a clone of the registered player
    // object (without its player controller, and woken only once placed), else the loader's model
    // of the body; nothing (a warning) when neither can be had.
    void Spawn();
    void RefreshEffects();
    // Destroys the preview instance when there is one.
    void Despawn();
    // Refreshes every page it owns from the current status and effect lists.
    void RefreshPages();

protected:
    // Show, then RefreshPages.
    void OnEnable() override;
    // Despawn; the loader releases its model.
    void OnDisable() override;

public:

    static void DescribeFields(engine::Fields<ModelPreviewSpawner>& f);
};

}  // namespace orvane
