/*
 * Withdraws an axis from the hub by its name.
 */
#include "motor/samples/input/AxisChannel.h"

#include "motor/samples/input/VirtualInputHub.h"

namespace orvane {

void AxisChannel::Remove() const { VirtualInputHub::UnregisterAxis(name_); }

}  // namespace orvane
