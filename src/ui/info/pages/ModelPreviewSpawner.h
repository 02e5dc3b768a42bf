#pragma once

#include "ui/info/pages/StatusGaugePanel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

class CharacterComponent;

// The character information screen, as far as its pages read it: the status shown (may be null)
// and its two timed-effect lists.
class ModelPreviewSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterComponent> CurrentStatus;
    StatusGaugePanel::BuffEntries BuffEntries;
    StatusGaugePanel::ItemEffectEntries ItemEffectEntries;
};

}  // namespace orvane
