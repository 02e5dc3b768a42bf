/*
 * Resolves a table and entry reference to text through the string database and pushes that text to
 * its handlers. Changing the reference, or a change of the selected locale, raises the text again.
 * The subscription to locale changes exists only while there are handlers.
 */
#include "localization/LocalizedString.h"

#include "localization/LocalizationSettings.h"

namespace localization {

// Copies the reference and arguments but keeps this object's own handlers, which then receive the
// new text.
LocalizedString& LocalizedString::operator=(const LocalizedString& o) {
  if (this == &o) return *this;
  table_ = o.table_;
  entry_ = o.entry_;
  Arguments = o.Arguments;
  RefreshString();
  return *this;
}

// The locale callback holds a raw this pointer, so it must be removed before the object goes away.
LocalizedString::~LocalizedString() { Unhook(); }

void LocalizedString::set_TableReference(localization::TableReference t) {
  table_ = std::move(t);
  RefreshString();
}

void LocalizedString::set_TableEntryReference(localization::TableEntryReference e) {
  entry_ = std::move(e);
  RefreshString();
}

// Sets both parts before raising, so handlers never see the new table paired with the old entry.
void LocalizedString::SetReference(localization::TableReference t, localization::TableEntryReference e) {
  table_ = std::move(t);
  entry_ = std::move(e);
  RefreshString();
}

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  return LocalizationSettings::StringDatabase().GetLocalizedString(table_, entry_, {}, Arguments);
}

AsyncOperationHandle<std::string> LocalizedString::GetLocalizedStringAsync() const {
  if (IsEmpty()) return AsyncOperationHandle<std::string>::FromResult({});
  return LocalizationSettings::StringDatabase().GetLocalizedStringAsync(table_, entry_, {}, Arguments);
}

uint64_t LocalizedString::RegisterChangeHandler(std::function<void(const std::string&)> handler) {
  if (!handler) return 0;
  const uint64_t id = stringChanged_.Add(handler);
  Hook();
  // Calls just the new handler; those already registered aren't raised again. With an empty
  // reference its first call waits until a reference is set.
  if (!IsEmpty()) handler(GetLocalizedString());
  return id;
}

void LocalizedString::RemoveChangeHandler(uint64_t id) {
  stringChanged_.Remove(id);
  if (stringChanged_.empty()) Unhook();
}

void LocalizedString::RefreshString() {
  if (stringChanged_.empty() || IsEmpty()) return;
  stringChanged_.Invoke(GetLocalizedString());
}

void LocalizedString::Hook() {
  // Keeps a single subscription however many handlers are added; a second one would raise every
  // text twice.
  if (localeHook_) return;
  localeHook_ = LocalizationSettings::SelectedLocaleChanged().Add([this](const engine::Ref<Locale>&) { RefreshString(); },
                                                                   this);
}

void LocalizedString::Unhook() {
  if (!localeHook_) return;
  LocalizationSettings::SelectedLocaleChanged().Remove(localeHook_);
  localeHook_ = 0;
}

}  // namespace localization
