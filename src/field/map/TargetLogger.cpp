/*
 * Writes a log line for each kind the search publishes, using the enum value as the index into
 * Lines.
 */
#include "field/map/TargetLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "rx/Disposable.h"

#include <cstddef>
#include <cstdint>

namespace orvane {

void TargetLogger::LogKind(TargetKind kind) {
    const auto index = static_cast<int32_t>(kind);
    if (index < 0 || index >= static_cast<int32_t>(Lines.size())) return;
    engine::Debug::Log(Lines[static_cast<std::size_t>(index)]);
}

void TargetLogger::Start() {
    // AddTo ends the subscription with this component. Search must be assigned before Start runs.
    Search->TargetFound.Subscribe([](TargetKind kind) { LogKind(kind); }).AddTo(this);
}

void TargetLogger::RegisterMessages(engine::MessageTable<TargetLogger>& m) {
    m.Add("LogPerson", &TargetLogger::LogPerson).Add("LogChest", &TargetLogger::LogChest).Add("LogSign", &TargetLogger::LogSign);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetLogger, TargetLogger)
