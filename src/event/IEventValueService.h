#pragma once

namespace orvane {

// The event scripts' service for script values.
class IEventValueService {
public:
    virtual ~IEventValueService() = default;
};

}  // namespace orvane
