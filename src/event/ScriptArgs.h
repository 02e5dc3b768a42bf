#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A command line's argument texts with a read cursor. The indexed readers leave the cursor alone; the
// sequential readers advance it. A missing or unreadable argument answers the given default.
class ScriptArgs {
public:
    ScriptArgs() = default;
    explicit ScriptArgs(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    std::size_t Count() const { return arguments_.size(); }
    std::size_t Cursor() const { return cursor_; }
    void ResetCursor() { cursor_ = 0; }

    // The text at the index, empty when absent.
    std::string Get(std::size_t index) const;
    bool BoolAt(std::size_t index, bool defaultValue) const;
    float FloatAt(std::size_t index, float defaultValue) const;
    std::int32_t IntAt(std::size_t index, std::int32_t defaultValue) const;

    std::string NextString() { return Get(cursor_++); }
    bool NextBool(bool defaultValue) { return BoolAt(cursor_++, defaultValue); }
    float NextFloat(float defaultValue) { return FloatAt(cursor_++, defaultValue); }
    std::int32_t NextInt(std::int32_t defaultValue) { return IntAt(cursor_++, defaultValue); }

private:
    std::vector<std::string> arguments_;
    std::size_t cursor_ = 0;
};

}  // namespace orvane
