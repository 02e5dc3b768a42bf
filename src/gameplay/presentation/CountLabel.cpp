#include "gameplay/presentation/CountLabel.h"

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace orvane {

void CountLabel::Refresh() {
    if (!Source) return;
    int32_t count = 0;
    if (!Source->TryGetRecordCount(count)) return;
    Label->set_text(std::string(Prefix) + std::to_string(count));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CountLabel, CountLabel)
