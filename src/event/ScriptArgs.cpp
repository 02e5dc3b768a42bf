/*
 * Reads a command's text arguments in order through a cursor and converts them to typed values.
 * The typed reads rest on Take, which steps past one argument, and they fall back to the caller's
 * default when the argument is missing or cannot be read. Vectors and colours are built from
 * consecutive number reads, so they use up one argument per component. The methods with an index
 * wrap the same reads in At, while Get and Set address an argument directly and leave the cursor
 * alone.
 */
#include "event/ScriptArgs.h"

#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"

#include <stdexcept>

namespace orvane {

// An index outside the list, negative ones included, gives no value instead of an error. The sign
// is tested first, because a negative index cast to size_t would become a huge number.
std::optional<std::string> ScriptArgs::Get(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= arguments_.size()) return std::nullopt;
    return arguments_[static_cast<std::size_t>(index)];
}

// Replaces an existing argument and cannot lengthen the list; an index equal to the size already
// throws.
void ScriptArgs::Set(std::ptrdiff_t index, std::string text) {
    if (index < 0 || static_cast<std::size_t>(index) >= arguments_.size())
        throw std::out_of_range("ScriptArgs::Set: no argument at that index.");
    arguments_[static_cast<std::size_t>(index)] = std::move(text);
}

// Blank text is not reported, and without a handler the call does nothing.
void ScriptArgs::NoteUnknownMember(std::size_t index, const std::string& text) const {
    if (unknownMember_ && !TextUtil::TrimAscii(text).empty()) unknownMember_(index, text);
}

// Returns a copy and moves the cursor. At the end the cursor stays put, so further reads keep
// giving no value.
std::optional<std::string> ScriptArgs::Take() {
    if (IsEnd()) return std::nullopt;
    return arguments_[cursor_++];
}

std::optional<std::string> ScriptArgs::NextString(std::optional<std::string> defaultValue) {
    // The default stands in for a missing argument only; an empty text that is present is returned
    // as it is.
    if (IsEnd()) return defaultValue;
    return Take();
}

bool ScriptArgs::NextBool(bool defaultValue) {
    const auto text = Take();
    if (!text) return defaultValue;
    const std::string_view word = TextUtil::TrimAscii(*text);
    if (TextUtil::EqualsIgnoreCase(word, "true")) return true;
    if (TextUtil::EqualsIgnoreCase(word, "false")) return false;
    // Any other word, such as "yes" or "1", gives the default, yet it has been consumed, so the
    // next read starts at the following argument.
    return defaultValue;
}

std::int32_t ScriptArgs::NextInt(std::int32_t defaultValue) {
    const auto text = Take();
    std::int32_t value = 0;
    // The parsed value is used only on success; a failed parse also leaves the cursor past the
    // argument.
    if (!text || !ParseUtil::TryParseInt(std::string_view(*text), value, defaultValue)) return defaultValue;
    return value;
}

std::int64_t ScriptArgs::NextLong(std::int64_t defaultValue) {
    const auto text = Take();
    std::int64_t value = 0;
    if (!text || !ParseUtil::TryParseLong(std::string_view(*text), value, defaultValue)) return defaultValue;
    return value;
}

float ScriptArgs::NextFloat(float defaultValue) {
    const auto text = Take();
    float value = 0.0f;
    if (!text || !ParseUtil::TryParseFloat(std::string_view(*text), value, defaultValue)) return defaultValue;
    return value;
}

engine::Vector2 ScriptArgs::NextVector2(engine::Vector2 defaultValue) {
    // Read into locals because C++ does not fix the order in which call arguments are evaluated,
    // and x must be taken before y.
    const float x = NextFloat(defaultValue.x);
    const float y = NextFloat(defaultValue.y);
    return engine::Vector2(x, y);
}

// Defaults apply per component: with "1" and "2" left and a default z of 5, the result is (1, 2,
// 5).
engine::Vector3 ScriptArgs::NextVector3(engine::Vector3 defaultValue) {
    const float x = NextFloat(defaultValue.x);
    const float y = NextFloat(defaultValue.y);
    const float z = NextFloat(defaultValue.z);
    return engine::Vector3(x, y, z);
}

engine::Vector4 ScriptArgs::NextVector4(engine::Vector4 defaultValue) {
    const float x = NextFloat(defaultValue.x);
    const float y = NextFloat(defaultValue.y);
    const float z = NextFloat(defaultValue.z);
    const float w = NextFloat(defaultValue.w);
    return engine::Vector4(x, y, z, w);
}

// Components come in the order r, g, b, a and are not clamped, so a missing last argument keeps
// the default alpha.
engine::Color ScriptArgs::NextColor(engine::Color defaultValue) {
    const float r = NextFloat(defaultValue.r);
    const float g = NextFloat(defaultValue.g);
    const float b = NextFloat(defaultValue.b);
    const float a = NextFloat(defaultValue.a);
    return engine::Color(r, g, b, a);
}

ScriptArgs::Int2 ScriptArgs::NextInt2(Int2 defaultValue) {
    const std::int32_t x = NextInt(defaultValue.x);
    const std::int32_t y = NextInt(defaultValue.y);
    return Int2{x, y};
}

void ScriptArgs::ThrowNegativeIndex() { throw std::out_of_range("ScriptArgs: negative argument index."); }

// The lambda is the ordinary cursor read, so the rules for unreadable text are those of NextBool.
bool ScriptArgs::BoolAt(std::ptrdiff_t index, bool defaultValue) {
    return At(index, [&] { return NextBool(defaultValue); });
}

std::int32_t ScriptArgs::IntAt(std::ptrdiff_t index, std::int32_t defaultValue) {
    return At(index, [&] { return NextInt(defaultValue); });
}

float ScriptArgs::FloatAt(std::ptrdiff_t index, float defaultValue) {
    return At(index, [&] { return NextFloat(defaultValue); });
}

// Here scale is the default of each component and not a factor: with x given as 3, y missing and
// scale 1, the result is (3, 1).
engine::Vector2 ScriptArgs::Vector2At(std::ptrdiff_t index, float scale) {
    return At(index, [&] { return NextVector2(engine::Vector2(scale, scale)); });
}

engine::Vector3 ScriptArgs::Vector3At(std::ptrdiff_t index, float scale) {
    return At(index, [&] { return NextVector3(engine::Vector3(scale, scale, scale)); });
}

engine::Vector4 ScriptArgs::Vector4At(std::ptrdiff_t index, float value) {
    return At(index, [&] { return NextVector4(engine::Vector4(value, value, value, value)); });
}

std::string ScriptArgs::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        // Separators go between arguments, so three arguments get two and an empty list gives an
        // empty text.
        if (i > 0) text += Separator;
        text += arguments_[i];
    }
    return text;
}

}  // namespace orvane
