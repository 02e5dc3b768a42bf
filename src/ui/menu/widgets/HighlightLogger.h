#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string_view>

namespace orvane {

// Logs every object about to be highlighted or unhighlighted; it never vetoes the change.
class HighlightLogger : public engine::MonoBehaviour {
public:
    static constexpr std::string_view HighlightText = " is about to be highlighted";
    static constexpr std::string_view UnhighlightText = " is about to be unhighlighted";

    void Start() override;
};

}  // namespace orvane
