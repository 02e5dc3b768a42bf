/*
 * Copies texts to labels by index, stopping at the shortest of LabelCount and the two lists.
 */
#include "ui/info/status/FixedLabelSet.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FixedLabelSet, FixedLabelSet)

namespace orvane {

void FixedLabelSet::Setup() {
    for (std::size_t i = 0; i < LabelCount && i < labels.size() && i < texts.size(); ++i)
        if (labels[i]) labels[i]->set_text(texts[i]);
}

}  // namespace orvane
