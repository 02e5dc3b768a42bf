#pragma once

#include "character/commands/ICharacterCheck.h"

#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <utility>

namespace orvane {

// The component base of command receivers: keeps the binding the receiver is bound to and is the
// lifetime of its subscriptions.
class CommandReceiver : public engine::MonoBehaviour, public ICharacterCheck {
public:
    std::shared_ptr<CharacterCommandSource::Binding> GetCommandBinding() const override { return binding_; }
    void SetCommandBinding(std::shared_ptr<CharacterCommandSource::Binding> binding) override {
        binding_ = std::move(binding);
    }
    engine::Component* GetBindingLifetime() override { return this; }

private:
    std::shared_ptr<CharacterCommandSource::Binding> binding_;
};

}  // namespace orvane
