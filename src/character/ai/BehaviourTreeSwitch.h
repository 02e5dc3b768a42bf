#pragma once

#include "character/commands/CharacterCommandSource.h"
#include "foundation/character/CharacterBase.h"

#include "bt/BehaviorTree.h"
#include "bt/SharedVariable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace orvane {

// A tree variable holding a character (type name "Character" in tree files).
using SharedCharacter = bt::Shared<engine::Ref<CharacterBase>>;

// The command source of a computer-controlled character: its behaviour tree's tasks publish into it.
// It starts and pauses the tree on its object and keeps two variables of the tree pointing at the
// character itself and at its current target.
class BehaviourTreeSwitch : public CharacterCommandSource {
public:
    // The variable type name and the two variables every character tree declares.
    static constexpr const char* CharacterVariableType = "Character";
    static constexpr const char* SelfVariable = "SelfCharacter";
    static constexpr const char* TargetVariable = "TargetCharacter";

    // The object whose character the tree treats as its target; pushed by Refresh.
    engine::Ref<engine::GameObject> Target;
    // The Target last pushed into the tree.
    engine::Ref<engine::GameObject> AppliedTarget;
    // The character on the same object, cached on the first refresh after a start.
    engine::Ref<CharacterBase> SelfCharacter;
    // The behaviour-tree component of the object.
    engine::Ref<bt::BehaviorTree> Tree;
    // Starts the tree in the start message.
    bool StartOnAwake = false;

    // Takes the object's tree component (without one, disables itself), forgets the cached self and,
    // with StartOnAwake, refreshes and starts the tree.
    void Start() override;
    // While this component is enabled: refreshes, enables the tree component and starts the tree
    // unless it runs.
    void Enable();
    // While this component is enabled: disables the tree component (the tree keeps its state).
    void Pause();
    // Pushes the self variable once per start and the target variable when Target changed.
    void Refresh();
    // Forgets the tree, the characters and the targets and takes the object's tree component again;
    // this component is enabled exactly when one was found.
    void Reset();
    // Disables this component when it has no tree.
    void Validate();
    // Sets the tree's variable of that name, which must be a variable of T; std::logic_error when the
    // tree has no such variable or it holds another type.
    template <class T>
    void SetTreeVariable(const std::string& name, const T& value) {
        const std::shared_ptr<bt::SharedVariable> variable = Tree->GetVariable(name);
        if (!variable || variable->ValueType() != typeid(T))
            throw std::logic_error("BehaviourTreeSwitch: the tree has no variable '" + name + "' of the expected type");
        variable->SetValue(value);
    }

    static void DescribeFields(engine::Fields<BehaviourTreeSwitch>& f) {
        f("Target", &BehaviourTreeSwitch::Target)("Tree", &BehaviourTreeSwitch::Tree)(
            "StartOnAwake", &BehaviourTreeSwitch::StartOnAwake);
    }

private:
    void StartTree();
};

}  // namespace orvane
