#pragma once

#include <cstdint>

namespace orvane {

// What the key rebinding screen uses of its tab panel: the index of the tab shown. The menus' toggle
// panel implements it.
class ITabIndexPanel {
public:
    virtual ~ITabIndexPanel() = default;

    virtual int32_t Index() const = 0;
    virtual void SetIndex(int32_t index) = 0;
};

}  // namespace orvane
