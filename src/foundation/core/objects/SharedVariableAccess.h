#pragma once

#include "bt/BehaviorTree.h"
#include "bt/SharedVariable.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

// Typed reads and writes of a behaviour tree's named shared variables.
class SharedVariableAccess {
public:
    // The value; none when the tree has no such variable or it holds another type.
    template <class T>
    static std::optional<T> Get(const bt::BehaviorTree& tree, const std::string& name) {
        const auto variable = tree.GetVariable(name);
        if (!variable) return std::nullopt;
        const std::any value = variable->GetValue();
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        return std::nullopt;
    }

    // Sets the variable, adding it when the tree has none of that name; false when it holds another type.
    template <class T>
    static bool Set(bt::BehaviorTree& tree, const std::string& name, T value) {
        if (const auto variable = tree.GetVariable(name)) return variable->SetValue(std::any(std::move(value)));
        tree.SetVariable(name, std::make_shared<bt::SharedVariableT<T>>(std::move(value)));
        return true;
    }
};

}  // namespace orvane
