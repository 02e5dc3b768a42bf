#include "boot/LanguageSuffixSource.h"
#include "event/commands/EventIdNameTable.h"

namespace orvane {
namespace {

// The localized image addresses take their language suffix from the event id table.
[[maybe_unused]] const bool registered = [] {
    LanguageSuffixSource::Set(&EventIdNameTable::GetName);
    return true;
}();

}  // namespace
}  // namespace orvane
