/*
 * Keeps one process-wide list of release functions, each held once; the list is never emptied, so
 * a tracked function runs again on each later ReleaseAll.
 */
#include "foundation/core/services/ServiceSingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {
std::vector<ServiceSingletonRegistry::ReleaseFunction>& Tracked() {
    // Allocated and not deleted, so the list outlives static objects destroyed at exit.
    static auto* tracked = new std::vector<ServiceSingletonRegistry::ReleaseFunction>();
    return *tracked;
}
}  // namespace

void ServiceSingletonRegistry::Track(ReleaseFunction release) {
    auto& tracked = Tracked();
    if (std::find(tracked.begin(), tracked.end(), release) == tracked.end()) tracked.push_back(release);
}

void ServiceSingletonRegistry::ReleaseAll() {
    // A release may make or release another service: walk a copy.
    const std::vector<ReleaseFunction> tracked = Tracked();
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) (*it)();
}

}  // namespace orvane
