#pragma once

#include "character/commands/CharacterCommandSource.h"

#include <memory>

namespace engine {
class Component;
}

namespace orvane {

// The command receiver of a character (its command forwarder): bound to the streams of one command
// source at a time.
class ICharacterCheck {
public:
    virtual ~ICharacterCheck() = default;

    // The receiver subscribes its handlers to the binding.
    virtual void OnCommandBinding(CharacterCommandSource::Binding& binding) = 0;
    // The binding it is bound to, or null.
    virtual std::shared_ptr<CharacterCommandSource::Binding> GetCommandBinding() const = 0;
    virtual void SetCommandBinding(std::shared_ptr<CharacterCommandSource::Binding> binding) = 0;
    // The component whose destruction ends the receiver's subscriptions.
    virtual engine::Component* GetBindingLifetime() = 0;
    // True without a driver, or with a driver of one of the standard source classes.
    virtual bool HasStandardDriver() const = 0;
    // Binds the receiver to its current driver; false when it has none.
    virtual bool Rebind() = 0;
};

}  // namespace orvane
