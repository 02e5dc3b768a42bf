#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace localization {

// A reference to an entry of an asset table. The entry gives an address; loading the asset at that
// address belongs to the asset kit, reached through the loader set here (without one, the asset kit's
// load of the address, waited for). Content names it by "table" and "entry", as a localized string.
class LocalizedAssetBase {
 public:
  using Loader = std::function<engine::Ref<engine::Object>(const std::string& address)>;
  static void SetAssetLoader(Loader loader) { loader_() = std::move(loader); }
  static const Loader& AssetLoader() { return loader_(); }

  LocalizedAssetBase() = default;
  LocalizedAssetBase(localization::TableReference table, localization::TableEntryReference entry)
      : table_(std::move(table)), entry_(std::move(entry)) {}
  virtual ~LocalizedAssetBase() = default;

  const localization::TableReference& TableReference() const { return table_; }
  void set_TableReference(localization::TableReference t) { table_ = std::move(t); }
  const localization::TableEntryReference& TableEntryReference() const { return entry_; }
  void set_TableEntryReference(localization::TableEntryReference e) { entry_ = std::move(e); }
  void SetReference(localization::TableReference t, localization::TableEntryReference e) {
    table_ = std::move(t);
    entry_ = std::move(e);
  }
  bool IsEmpty() const { return table_.IsEmpty() || entry_.IsEmpty(); }
  // The address of the entry's asset in the selected locale; empty when there is none.
  std::string GetAssetAddress() const {
    if (IsEmpty()) return {};
    return LocalizationSettings::AssetDatabase().GetEntryAddress(table_, entry_);
  }
  engine::Ref<engine::Object> LoadAssetObject() const;

  static void DescribeFields(engine::Fields<LocalizedAssetBase>& f);

 private:
  static Loader& loader_() {
    static Loader l;
    return l;
  }
  localization::TableReference table_;
  localization::TableEntryReference entry_;
};

// A localized asset of type T: AssetChanged handlers get the asset again whenever the locale changes.
template <class T>
class LocalizedAsset : public LocalizedAssetBase {
 public:
  using LocalizedAssetBase::LocalizedAssetBase;
  LocalizedAsset(const LocalizedAsset& o) : LocalizedAssetBase(o) {}
  LocalizedAsset& operator=(const LocalizedAsset& o) {
    LocalizedAssetBase::operator=(o);
    return *this;
  }
  ~LocalizedAsset() override { Unhook(); }

  engine::Ref<T> LoadAsset() const { return LoadAssetObject().template As<T>(); }

  uint64_t RegisterChangeHandler(std::function<void(const engine::Ref<T>&)> handler) {
    if (!handler) return 0;
    const uint64_t id = assetChanged_.Add(handler);
    if (!hook_)
      hook_ = LocalizationSettings::SelectedLocaleChanged().Add([this](const engine::Ref<Locale>&) { Refresh(); }, this);
    if (!IsEmpty()) handler(LoadAsset());
    return id;
  }
  void RemoveChangeHandler(uint64_t id) {
    assetChanged_.Remove(id);
    if (assetChanged_.empty()) Unhook();
  }
  void Refresh() {
    if (!assetChanged_.empty() && !IsEmpty()) assetChanged_.Invoke(LoadAsset());
  }

 private:
  void Unhook() {
    if (hook_) LocalizationSettings::SelectedLocaleChanged().Remove(hook_);
    hook_ = 0;
  }
  engine::Event<const engine::Ref<T>&> assetChanged_;
  uint64_t hook_ = 0;
};

}  // namespace localization
