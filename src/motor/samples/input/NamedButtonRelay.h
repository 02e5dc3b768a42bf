#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Turns UI events (bound to its operations) into presses and releases of a virtual button, or into
// +1, 0 and -1 on a virtual axis, of one name.
class NamedButtonRelay : public engine::MonoBehaviour {
public:
    void Press();
    void Release();
    void PushPositive();
    void PushZero();
    void PushNegative();

    const std::string& ButtonName() const { return name_; }
    void SetButtonName(std::string value) { name_ = std::move(value); }

    // The operations UI events bind to by name.
    static void RegisterMessages(engine::MessageTable<NamedButtonRelay>& m) {
        m.Add("Press", &NamedButtonRelay::Press)
            .Add("Release", &NamedButtonRelay::Release)
            .Add("PushPositive", &NamedButtonRelay::PushPositive)
            .Add("PushZero", &NamedButtonRelay::PushZero)
            .Add("PushNegative", &NamedButtonRelay::PushNegative);
    }
    static void DescribeFields(engine::Fields<NamedButtonRelay>& f) { f("name", &NamedButtonRelay::name_); }

private:
    std::string name_;
};

}  // namespace orvane
