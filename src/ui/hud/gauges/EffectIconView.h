#pragma once

#include "foundation/character/ExtendableEffectEntry.h"
#include "foundation/character/SingleEffectEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace orvane {

// One icon of the HUD's timed-effect row: shows the extendable or the single effect it is given.
class EffectIconView : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<std::shared_ptr<ExtendableEffectEntry>> ExtendableEntry;
    rx::ReactiveProperty<std::shared_ptr<SingleEffectEntry>> SingleEntry;
};

}  // namespace orvane
