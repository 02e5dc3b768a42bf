#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Shows the application's version on the text of its own object, after a prefix.
class VersionLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultPrefix = "Ver. ";

    std::string Prefix = DefaultPrefix;

    void Start() override;

    static void DescribeFields(engine::Fields<VersionLabel>& f);
};

}  // namespace orvane
