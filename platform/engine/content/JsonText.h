#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// The one way outside JSON text (content files, settings, save texts) is parsed and its numbers
// read, so that no error of the JSON library leaves a reader as its own exception.
//
//   std::string error;
//   std::optional<nlohmann::json> doc = engine::JsonText::Parse(text, error);
//   if (!doc) throw std::invalid_argument("my reader: " + error);
//
//   float speed;
//   switch (engine::JsonText::ToNumber((*doc)["speed"], speed)) { ... }
class JsonText {
 public:
  // Parses text as a whole JSON document (nlohmann::json or nlohmann::ordered_json). Never
  // throws: a syntax error, a number too large for a double ("1e999") and any other fault of the
  // text give nullopt and set `error` to what is wrong and where, without the library's
  // exception id: "parse error at line 1, column 3: syntax error ..." or
  // "number out of range at line 1, column 7: 1e999".
  template <class J = nlohmann::json>
  static std::optional<J> Parse(std::string_view text, std::string& error);

  enum class NumberFault {
    None,        // out holds the value
    WrongType,   // not a JSON number (for an integer type: not a whole number)
    OutOfRange,  // a number that the type cannot hold
  };
  // Reads a JSON number as T: integers exactly (no wrap, no sign change), floating point within
  // its finite range. out is left as it was unless the result is None.
  template <class T, class J>
  static NumberFault ToNumber(const J& j, T& out);

  // The text of a JSON library error as Parse reports it: without the "[json.exception...] " id.
  static std::string Describe(const nlohmann::json::exception& e);
};

namespace detail {
// Builds the document as the library does and keeps the first error's text instead of throwing it.
template <class J>
struct JsonTextSax : nlohmann::detail::json_sax_dom_parser<J> {
  using Base = nlohmann::detail::json_sax_dom_parser<J>;
  JsonTextSax(J& result, std::string_view text, std::string& error) : Base(result, false), text(text), error(error) {}
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    if constexpr (std::is_same_v<Exception, nlohmann::json::out_of_range>)
      error = "number out of range at " + Place(position >= token.size() ? position - token.size() : 0) + ": " + token;
    else
      error = JsonText::Describe(ex);
    return Base::parse_error(position, token, ex);
  }
  // "line L, column C" of a byte offset, both from 1.
  std::string Place(std::size_t offset) const {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column = 1 + offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
  std::string_view text;
  std::string& error;
};
}  // namespace detail

template <class J>
std::optional<J> JsonText::Parse(std::string_view text, std::string& error) {
  J result;
  error.clear();
  try {
    detail::JsonTextSax<J> sax(result, text, error);
    const bool ok = J::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, true);
    if (!ok || sax.is_errored()) {
      if (error.empty()) error = "not valid JSON";
      return std::nullopt;
    }
  } catch (const nlohmann::json::exception& e) {
    error = Describe(e);
    return std::nullopt;
  }
  return result;
}

template <class T, class J>
JsonText::NumberFault JsonText::ToNumber(const J& j, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return NumberFault::WrongType;
    const double d = j.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      return NumberFault::OutOfRange;
    out = static_cast<T>(d);
    return NumberFault::None;
  } else {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "ToNumber reads integers and floating point");
    if (j.is_number_unsigned()) {
      const auto u = j.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return NumberFault::OutOfRange;
      out = static_cast<T>(u);
      return NumberFault::None;
    }
    if (j.is_number_integer()) {
      const auto i = j.template get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (i < 0) return NumberFault::OutOfRange;
      } else {
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return NumberFault::OutOfRange;
      }
      out = static_cast<T>(i);
      return NumberFault::None;
    }
    return NumberFault::WrongType;
  }
}

}  // namespace engine
