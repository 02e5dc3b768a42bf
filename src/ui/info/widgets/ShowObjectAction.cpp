/*
 * Registers ShowObjectAction with the engine's type registry and describes Target, its one field,
 * for serialization.
 */
#include "ui/info/widgets/ShowObjectAction.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ShowObjectAction, ShowObjectAction)

namespace orvane {

void ShowObjectAction::DescribeFields(engine::Fields<ShowObjectAction>& f) { f("Target", &ShowObjectAction::Target); }

}  // namespace orvane
