/*
 * Small text helpers for the input system: random ids in GUID form, and a parser that turns a list
 * such as "scale(factor=2)" into names with parameters. The parser keeps values as text, and the
 * getters convert them when asked.
 */
#include <cctype>
#include <charconv>
#include <cstdio>
#include <random>

#include "inputsys/InputControl.h"
#include "inputsys/detail/Guid.h"
#include "inputsys/detail/NameAndParameters.h"

namespace inputsys::detail {

std::string NewGuid() {
  static std::mt19937_64 gen(0x5eed1234abcdULL);
  const uint64_t a = gen();
  const uint64_t b = gen();
  char buf[40];
  // The masks set the version digit to 4 and the variant digit to 8, 9, a or b. The text takes 36
  // characters plus the terminator.
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>((a & 0x0fff) | 0x4000),
                static_cast<unsigned>(((b >> 48) & 0x3fff) | 0x8000),
                static_cast<unsigned long long>(b & 0xffffffffffffULL));
  return buf;
}

namespace {
std::string Trim(std::string_view s) {
  // The casts are needed because isspace is undefined for negative char values.
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}
}  // namespace

float NameAndParameters::GetFloat(std::string_view key, float fallback) const {
  for (const auto& [k, v] : parameters) {
    // The first parameter with a matching name decides; later duplicates are not looked at.
    if (!NamesEqual(k, key)) continue;
    float out = fallback;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars accepts a leading number, so "2.5x" gives 2.5, while "x" or an out-of-range value
    // gives the fallback.
    return r.ec == std::errc() ? out : fallback;
  }
  return fallback;
}

// The fallback is for an absent key only: a present value other than "true" or "1" gives false.
bool NameAndParameters::GetBool(std::string_view key, bool fallback) const {
  for (const auto& [k, v] : parameters)
    if (NamesEqual(k, key)) return NamesEqual(v, "true") || v == "1";
  return fallback;
}

std::vector<NameAndParameters> ParseNameAndParameterList(std::string_view text) {
  std::vector<NameAndParameters> out;
  size_t i = 0;
  while (i < text.size()) {
    NameAndParameters e;
    size_t j = i;
    while (j < text.size() && text[j] != '(' && text[j] != ',') ++j;
    e.name = Trim(text.substr(i, j - i));
    if (j < text.size() && text[j] == '(') {
      const size_t close = text.find(')', j);
      // Without a closing parenthesis the parameters run to the end of the text.
      const size_t end = close == std::string_view::npos ? text.size() : close;
      std::string_view params = text.substr(j + 1, end - j - 1);
      size_t p = 0;
      // The bound includes the size so that an empty list ends after one blank pass. For
      // "x=1,y=2", p goes 0, 4, 8 and stops.
      while (p <= params.size()) {
        size_t q = params.find(',', p);
        if (q == std::string_view::npos) q = params.size();
        const std::string_view kv = params.substr(p, q - p);
        // A key without "=" is stored as "true", so GetBool reads it as set.
        const size_t eq = kv.find('=');
        if (!Trim(kv).empty())
          e.parameters.emplace_back(Trim(kv.substr(0, eq)), eq == std::string_view::npos ? "true" : Trim(kv.substr(eq + 1)));
        p = q + 1;
      }
      j = end == text.size() ? end : end + 1;
    }
    while (j < text.size() && text[j] != ',') ++j;
    if (!e.name.empty()) out.push_back(std::move(e));
    i = j + 1;
  }
  return out;
}

}  // namespace inputsys::detail
