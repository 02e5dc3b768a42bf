/*
 * Connects localized references to the engine: it describes their serialized fields, loads the
 * asset behind a reference, and lets a component pass on updated text. The component turns its
 * saved calls into listeners in Awake, and listens to its string reference only between OnEnable
 * and OnDisable.
 */
#include "localization/LocalizeEvents.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(localization::LocalizeStringEvent, LocalizeStringEvent)

namespace localization {

void TableReference::DescribeFields(engine::Fields<TableReference>& f) {
  f("tableCollectionName", &TableReference::TableCollectionName);
}
void TableEntryReference::DescribeFields(engine::Fields<TableEntryReference>& f) {
  f("key", &TableEntryReference::Key)("keyId", &TableEntryReference::KeyId);
}
void LocalizedAssetBase::DescribeFields(engine::Fields<LocalizedAssetBase>& f) {
  f("table", &LocalizedAssetBase::table_)("entry", &LocalizedAssetBase::entry_);
}

// Blocks until the asset is loaded. An empty address gives null without a load.
engine::Ref<engine::Object> LocalizedAssetBase::LoadAssetObject() const {
  const std::string address = GetAssetAddress();
  if (address.empty()) return {};
  // A set loader replaces Addressables completely, and its exceptions are not caught here.
  if (AssetLoader()) return AssetLoader()(address);
  try {
    return addressables::Addressables::LoadAssetAsync<engine::Object>(address).WaitForCompletion();
  } catch (const std::exception& e) {
    // An address the catalog lacks gives no asset.
    engine::Debug::LogException(e);
    return {};
  }
}

void LocalizedString::DescribeFields(engine::Fields<LocalizedString>& f) {
  f("table", &LocalizedString::table_)("entry", &LocalizedString::entry_)("arguments", &LocalizedString::Arguments);
}
void LocalizeStringEvent::DescribeFields(engine::Fields<LocalizeStringEvent>& f) {
  f("stringReference", &LocalizeStringEvent::string_)("onUpdateString", &LocalizeStringEvent::calls_);
}

void LocalizeStringEvent::Awake() {
  // Each listener captures its own copy of the target and method, so it does not depend on calls_
  // afterwards. Entries changed in calls_ after Awake have no effect on the listeners.
  for (const ui::PersistentCall& call : calls_) {
    onUpdateString_.AddPersistentListener(
        [target = call.target, method = call.method](const std::string& text) {
          ui::PersistentCall::Send(target, method, std::any(text), "LocalizeStringEvent");
        },
        call.method);
  }
}

void LocalizeStringEvent::set_StringReference(const LocalizedString& s) {
  // Copies the reference and arguments into the existing string_ instead of replacing the object,
  // since the handler from OnEnable is registered on it.
  string_.SetReference(s.TableReference(), s.TableEntryReference());
  string_.Arguments = s.Arguments;
}

void LocalizeStringEvent::SetTable(const std::string& table) { string_.set_TableReference(table); }
void LocalizeStringEvent::SetEntry(const std::string& key) { string_.set_TableEntryReference(key); }

void LocalizeStringEvent::OnEnable() {
  // A handler id of 0 means not registered, which keeps a repeated call from registering twice.
  // The lambda captures this, so the handler must be removed before the component goes away.
  if (!handler_) handler_ = string_.RegisterChangeHandler([this](const std::string& s) { UpdateString(s); });
}

void LocalizeStringEvent::OnDisable() {
  if (handler_) string_.RemoveChangeHandler(handler_);
  // Clearing the id lets the next OnEnable register again.
  handler_ = 0;
}

}  // namespace localization
