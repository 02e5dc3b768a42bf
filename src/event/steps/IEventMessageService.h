#pragma once

namespace orvane {

// The event scripts' service for message windows.
class IEventMessageService {
public:
    virtual ~IEventMessageService() = default;
};

}  // namespace orvane
