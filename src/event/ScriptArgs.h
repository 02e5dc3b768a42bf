#pragma once

#include "event/ScriptEnum.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// A command's argument texts with a read cursor. The sequential readers (Next...) take the text at
// the cursor and advance it, whether or not it parses; at the end they answer the default and leave
// the cursor. The indexed readers (...At) read from an index and restore the cursor. A missing or
// unparsable argument answers the caller's default. The reader reports nothing itself; its owner may
// be told of an enumeration text that names no member.
class ScriptArgs {
public:
    // Two ints, as the integer 2-vector of the engine.
    struct Int2 {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Int2&) const = default;
    };

    ScriptArgs() = default;
    explicit ScriptArgs(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    std::size_t Count() const { return arguments_.size(); }
    std::size_t Cursor() const { return cursor_; }
    bool IsEnd() const { return cursor_ >= arguments_.size(); }
    void Reset() { cursor_ = 0; }

    // The text at the index; none for an index outside the arguments. The cursor does not move.
    std::optional<std::string> Get(std::ptrdiff_t index) const;
    // Replaces an existing argument; out_of_range otherwise.
    void Set(std::ptrdiff_t index, std::string text);

    std::optional<std::string> NextString(std::optional<std::string> defaultValue = std::nullopt);
    // true or false in any letter case, blanks around allowed.
    bool NextBool(bool defaultValue);
    // Optional blanks and sign, then digits only.
    std::int32_t NextInt(std::int32_t defaultValue);
    std::int64_t NextLong(std::int64_t defaultValue);
    // Invariant culture: leading or trailing sign, point decimals, comma groups, no exponent.
    float NextFloat(float defaultValue);
    engine::Vector2 NextVector2(engine::Vector2 defaultValue);
    engine::Vector3 NextVector3(engine::Vector3 defaultValue);
    engine::Vector4 NextVector4(engine::Vector4 defaultValue);
    // The other four-float value the commands read, r, g, b, a.
    engine::Color NextColor(engine::Color defaultValue);
    Int2 NextInt2(Int2 defaultValue);
    // A member name in its exact letter case, a comma-separated list of names (or-ed), or a number.
    template <ScriptEnumeration E>
    E NextEnum(E defaultValue) {
        const std::size_t index = cursor_;
        const auto text = Take();
        E value = defaultValue;
        if (!text) return defaultValue;
        if (!TryParseScriptEnum(*text, value)) {
            NoteUnknownMember(index, *text);
            return defaultValue;
        }
        return value;
    }
    // Told of a non-blank enumeration text that names no member (argument index, text).
    using UnknownMemberHandler = std::function<void(std::size_t, const std::string&)>;
    void SetUnknownMemberHandler(UnknownMemberHandler handler) { unknownMember_ = std::move(handler); }

    // Indexed reads; a negative index is out_of_range.
    bool BoolAt(std::ptrdiff_t index, bool defaultValue);
    std::int32_t IntAt(std::ptrdiff_t index, std::int32_t defaultValue);
    float FloatAt(std::ptrdiff_t index, float defaultValue);
    template <ScriptEnumeration E>
    E EnumAt(std::ptrdiff_t index, E defaultValue) {
        return At(index, [&] { return NextEnum(defaultValue); });
    }
    // Two or three floats from the index, each defaulting to the scale.
    engine::Vector2 Vector2At(std::ptrdiff_t index, float scale);
    engine::Vector3 Vector3At(std::ptrdiff_t index, float scale);
    // Four floats from the index, each defaulting to the value.
    engine::Vector4 Vector4At(std::ptrdiff_t index, float value);

    // The argument texts joined with Separator, for logs.
    std::string ToString() const;
    static constexpr const char* Separator = ", ";

private:
    // The text at the cursor (advancing it), or none at the end.
    std::optional<std::string> Take();
    // Reads from the index and restores the cursor whatever happens; a negative index is
    // out_of_range.
    template <class F>
    auto At(std::ptrdiff_t index, F read) {
        if (index < 0) ThrowNegativeIndex();
        struct Restore {
            std::size_t& cursor;
            std::size_t saved;
            ~Restore() { cursor = saved; }
        } restore{cursor_, cursor_};
        cursor_ = static_cast<std::size_t>(index);
        return read();
    }
    [[noreturn]] static void ThrowNegativeIndex();
    void NoteUnknownMember(std::size_t index, const std::string& text) const;

    std::vector<std::string> arguments_;
    std::size_t cursor_ = 0;
    UnknownMemberHandler unknownMember_;
};

}  // namespace orvane
