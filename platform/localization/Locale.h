/*
 * Defines the locale code, the locale object that carries it, and the ordered list that finds
 * locales by code. The list keeps the order in which locales were added and does not sort by
 * SortOrder.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace localization {

// A locale's code ("en", "ja", "zh-Hans"); codes compare as written.
class LocaleIdentifier {
 public:
  LocaleIdentifier() = default;
  // Not explicit, so a plain string can be passed where an identifier is expected.
  LocaleIdentifier(std::string code) : code_(std::move(code)) {}
  // A null pointer becomes the empty code.
  LocaleIdentifier(const char* code) : code_(code ? code : "") {}
  const std::string& Code() const { return code_; }
  std::string ToString() const { return code_; }
  // There is no fallback between related codes: "zh" does not equal "zh-Hans".
  bool operator==(const LocaleIdentifier& o) const { return code_ == o.code_; }

 private:
  std::string code_;
};

// A locale the project offers.
class Locale : public engine::ScriptableObject {
 public:
  static engine::Ref<Locale> CreateLocale(const LocaleIdentifier& identifier, std::string localeName = {});
  const LocaleIdentifier& Identifier() const { return identifier_; }
  // Lookups read the code afresh, so a listed locale is found under its new code at once. No check
  // for duplicates is made here.
  void set_Identifier(LocaleIdentifier id) { identifier_ = std::move(id); }
  const std::string& LocaleName() const { return localeName_; }
  // Leaves the object name set by CreateLocale as it was.
  void set_LocaleName(std::string n) { localeName_ = std::move(n); }
  int SortOrder() const { return sortOrder_; }
  void set_SortOrder(int v) { sortOrder_ = v; }
  std::string ToString() const override;

 private:
  LocaleIdentifier identifier_;
  std::string localeName_;
  int sortOrder_ = 0;
};

// The locales the project offers, in order.
class LocalesProvider {
 public:
  const std::vector<engine::Ref<Locale>>& Locales() const { return locales_; }
  engine::Ref<Locale> GetLocale(const LocaleIdentifier& id) const;
  void AddLocale(const engine::Ref<Locale>& locale);
  bool RemoveLocale(const engine::Ref<Locale>& locale);
  void Clear() { locales_.clear(); }

 private:
  std::vector<engine::Ref<Locale>> locales_;
};

}  // namespace localization
