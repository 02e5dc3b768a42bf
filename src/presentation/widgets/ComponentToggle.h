#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Enables or disables the one component it refers to (menus switch rows and glyphs with it).
class ComponentToggle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Behaviour> Target;

    // False without a target.
    bool IsEnabled() const { return Target && Target->enabled(); }
    // Nothing without a target.
    void SetEnabled(bool enabled) {
        if (Target) Target->set_enabled(enabled);
    }

    static void DescribeFields(engine::Fields<ComponentToggle>& f);
};

}  // namespace orvane
