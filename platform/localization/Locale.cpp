/*
 * Creates locales and keeps the project's list of them, looked up by linear search on the exact
 * code.
 */
#include "localization/Locale.h"

#include <algorithm>

namespace localization {

engine::Ref<Locale> Locale::CreateLocale(const LocaleIdentifier& identifier, std::string localeName) {
  auto l = engine::ScriptableObject::CreateInstance<Locale>();
  l->identifier_ = identifier;
  // Without a name the code stands in, so "en" alone gives the object name "en (en)".
  l->localeName_ = localeName.empty() ? identifier.Code() : std::move(localeName);
  l->set_name(l->localeName_ + " (" + identifier.Code() + ")");
  return l;
}

std::string Locale::ToString() const { return localeName_ + " (" + identifier_.Code() + ")"; }

engine::Ref<Locale> LocalesProvider::GetLocale(const LocaleIdentifier& id) const {
  for (const auto& l : locales_)
    if (l && l->Identifier() == id) return l;
  return {};
}

// Ignores null and a code already listed, so the first locale of a code wins.
void LocalesProvider::AddLocale(const engine::Ref<Locale>& locale) {
  if (!locale || GetLocale(locale->Identifier())) return;
  locales_.push_back(locale);
}

bool LocalesProvider::RemoveLocale(const engine::Ref<Locale>& locale) {
  const auto before = locales_.size();
  // Compares object identity, so another locale with the same code stays.
  std::erase_if(locales_, [&](const engine::Ref<Locale>& l) { return l.raw() == locale.raw(); });
  return locales_.size() != before;
}

}  // namespace localization
