#pragma once

#include "engine/core/MonoBehaviour.h"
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

    static void DescribeFields(engine::Fields<NamedButtonRelay>& f) { f("name", &NamedButtonRelay::name_); }

private:
    std::string name_;
};

}  // namespace orvane
