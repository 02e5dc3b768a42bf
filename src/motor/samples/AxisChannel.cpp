/*
 * Removes the channel's axis from VirtualInputHub by its name.
 */
#include "motor/samples/AxisChannel.h"

#include "motor/samples/VirtualInputHub.h"

namespace orvane {

void AxisChannel::Remove() const { VirtualInputHub::UnregisterAxis(name_); }

}  // namespace orvane
