#pragma once

namespace orvane {

// The command receiver of a character: binds itself to the streams of its current driver.
class ICharacterCheck {
public:
    virtual ~ICharacterCheck() = default;
    // Binds the receiver to its current driver; false when it has none.
    virtual bool Rebind() = 0;
};

}  // namespace orvane
