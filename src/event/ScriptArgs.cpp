#include "event/ScriptArgs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace orvane {

namespace {

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string ScriptArgs::Get(std::size_t index) const { return index < arguments_.size() ? arguments_[index] : std::string(); }

bool ScriptArgs::BoolAt(std::size_t index, bool defaultValue) const {
    std::string text = Trimmed(Get(index));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

float ScriptArgs::FloatAt(std::size_t index, float defaultValue) const {
    const std::string text = Trimmed(Get(index));
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return defaultValue;
    return value;
}

std::int32_t ScriptArgs::IntAt(std::size_t index, std::int32_t defaultValue) const {
    const std::string text = Trimmed(Get(index));
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

}  // namespace orvane
