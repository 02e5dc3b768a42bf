#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Shows or hides content by platform group: on for every group but 1. Switches its objects, its
// behaviours and, optionally, its own direct children, on enable and again on start.
class PlatformContentSwitch : public engine::MonoBehaviour {
public:
    // The group whose content is hidden.
    static constexpr int32_t kHiddenGroup = 1;

    void OnEnable() override;
    void Start() override;

    int32_t Group() const { return group_; }
    void SetGroup(int32_t value) { group_ = value; }
    std::vector<engine::Ref<engine::GameObject>>& Objects() { return objects_; }
    std::vector<engine::Ref<engine::MonoBehaviour>>& Behaviours() { return behaviours_; }
    bool IncludeChildren() const { return includeChildren_; }
    void SetIncludeChildren(bool value) { includeChildren_ = value; }

    static void DescribeFields(engine::Fields<PlatformContentSwitch>& f) {
        f("group", &PlatformContentSwitch::group_)("objects", &PlatformContentSwitch::objects_)(
            "behaviours", &PlatformContentSwitch::behaviours_)("includeChildren", &PlatformContentSwitch::includeChildren_);
    }

private:
    void Switch(bool on);

    int32_t group_ = 0;
    std::vector<engine::Ref<engine::GameObject>> objects_;
    std::vector<engine::Ref<engine::MonoBehaviour>> behaviours_;
    bool includeChildren_ = false;
};

}  // namespace orvane
