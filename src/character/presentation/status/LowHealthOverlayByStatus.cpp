/*
 * Replaces only the source of the numbers; the comparison, flags and fades stay in the base class.
 */
#include "character/presentation/status/LowHealthOverlayByStatus.h"

#include "character/presentation/status/ActiveBodyStatus.h"
#include "gameplay/status/CharacterStatus.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

namespace orvane {

bool LowHealthOverlayByStatus::ReadHealth(float& maximum, float& current) {
    const std::shared_ptr<CharacterStatus> status = ActiveBodyStatus::Record();
    if (!status) {
        // Returning false makes the base's Update leave flags and fades alone. That Update asks
        // again each frame, so the error repeats while a body has no record.
        engine::Debug::LogError(fmt::format(ActiveBodyStatus::MissingRecordLog, "LowHealthOverlayByStatus"), this);
        return false;
    }
    maximum = ActiveBodyStatus::Maximum(*status);
    current = ActiveBodyStatus::Current(*status);
    return true;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LowHealthOverlayByStatus, LowHealthOverlayByStatus)
