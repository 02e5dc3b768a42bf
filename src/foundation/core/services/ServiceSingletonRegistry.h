#pragma once

namespace orvane {

// The release functions of the service types that made an instance, in the order they first did.
class ServiceSingletonRegistry {
public:
    using ReleaseFunction = bool (*)();

    static void Track(ReleaseFunction release);
    // Releases every live instance, the last made first: the process as it started, for tests.
    static void ReleaseAll();
};

}  // namespace orvane
