/*
 * Polls one behaviour's enabled flag every frame and writes the matching text to a label when the
 * flag changes.
 */
#include "character/utilities/BehaviourStateLabel.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

#include <stdexcept>
#include <string>

namespace orvane {

void BehaviourStateLabel::Start() {
    if (!Target) return;
    const auto behaviours = Target->GetComponents<engine::MonoBehaviour>();
    // The sign is tested first because the cast would turn -1 into a huge number. With 3
    // behaviours, 0 to 2 pass.
    if (Index < 0 || static_cast<size_t>(Index) >= behaviours.size())
        throw std::out_of_range("BehaviourStateLabel: index " + std::to_string(Index) + " is outside the " +
                                std::to_string(behaviours.size()) + " behaviours of " + Target->name());
    // The watch below captures this reference by value, so assigning Watched later does not
    // redirect it.
    Watched = behaviours[static_cast<size_t>(Index)];
    engine::Ref<BehaviourStateLabel> self(this);
    // A throwing read (the watched behaviour destroyed) ends the frame action, and with it the watch.
    rx::EveryUpdate()
        .Select([watched = Watched](const int64_t&) { return watched->enabled(); })
        .DistinctUntilChanged()
        .Subscribe([self](const bool& enabled) {
            self->Label->set_text(enabled ? self->TextWhenEnabled : self->TextWhenDisabled);
        })
        .AddTo(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BehaviourStateLabel, BehaviourStateLabel)
