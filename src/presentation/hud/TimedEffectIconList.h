#pragma once

#include "presentation/hud/TimedEffectIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include "engine/serialization/Fields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane {

class CharacterComponent;

// The HUD row of icons for the timed effects of the player's active body. Icons are added as effects
// start and all go when the active body changes.
class TimedEffectIconList : public engine::MonoBehaviour {
public:
    engine::Ref<TimedEffectIcon> IconPrefab;
    int32_t MaxIcons = 20;

    static void DescribeFields(engine::Fields<TimedEffectIconList>& f) {
        f("IconPrefab", &TimedEffectIconList::IconPrefab)("MaxIcons", &TimedEffectIconList::MaxIcons);
    }

    const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return icons_; }

    // Starts again for the body's character component (none: an empty row).
    void OnCharacterChanged(const engine::Ref<CharacterComponent>& component);
    // Ends both subscriptions and destroys every icon.
    void Clear();

protected:
    void Start() override;

private:
    template <class Entry>
    void AddIcon(const Entry& entry, rx::ReactiveProperty<Entry> TimedEffectIcon::*property);

    std::vector<engine::Ref<engine::GameObject>> icons_;
    std::optional<rx::Disposable> extendableSubscription_;
    std::optional<rx::Disposable> singleSubscription_;
};

}  // namespace orvane
