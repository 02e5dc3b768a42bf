#pragma once
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"
#include "localization/LocalizedAsset.h"
#include "localization/LocalizedString.h"
#include "ui/Button.h"
#include "ui/UnityEvent.h"

namespace localization {

// Raises OnUpdateString with its text while enabled, and again on every locale change. Content wires
// the event through "onUpdateString" calls, each sent the text (a message taking a string).
class LocalizeStringEvent : public engine::MonoBehaviour {
 public:
  static void DescribeFields(engine::Fields<LocalizeStringEvent>& f);
  LocalizedString& StringReference() { return string_; }
  void set_StringReference(const LocalizedString& s);
  ui::UnityEvent<std::string>& OnUpdateString() { return onUpdateString_; }
  void SetTable(const std::string& table);
  void SetEntry(const std::string& key);
  void RefreshString() { string_.RefreshString(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void UpdateString(const std::string& value) { onUpdateString_.Invoke(value); }

 private:
  LocalizedString string_;
  ui::UnityEvent<std::string> onUpdateString_;
  std::vector<ui::PersistentCall> calls_;
  uint64_t handler_ = 0;
};

// Base of the components that follow a localized asset of type TObject through a reference type TReference.
// Content names the reference "assetReference".
template <class TObject, class TReference>
class LocalizedAssetBehaviour : public engine::MonoBehaviour {
 public:
  static void DescribeFields(engine::Fields<LocalizedAssetBehaviour>& f) {
    f("assetReference", &LocalizedAssetBehaviour::reference_);
  }
  TReference& AssetReference() { return reference_; }
  void set_AssetReference(const TReference& r) {
    const bool on = handler_ != 0;
    if (on) Unregister();
    reference_ = r;
    if (on) Register();
  }
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }

 protected:
  virtual void UpdateAsset(const engine::Ref<TObject>& asset) = 0;

 private:
  void Register() {
    if (!handler_) handler_ = reference_.RegisterChangeHandler([this](const engine::Ref<TObject>& a) { UpdateAsset(a); });
  }
  void Unregister() {
    if (handler_) reference_.RemoveChangeHandler(handler_);
    handler_ = 0;
  }
  TReference reference_;
  uint64_t handler_ = 0;
};

// A localized-asset behaviour that raises an event (TEvent, a one-argument UnityEvent) with the asset.
// Content wires the event through "onUpdateAsset" calls, each sent the asset (a message taking a
// reference to TObject).
template <class TObject, class TReference, class TEvent>
class LocalizedAssetEvent : public LocalizedAssetBehaviour<TObject, TReference> {
 public:
  TEvent& OnUpdateAsset() { return onUpdateAsset_; }

  static void DescribeFields(engine::Fields<LocalizedAssetEvent>& f) {
    f.template Base<LocalizedAssetBehaviour<TObject, TReference>>()("onUpdateAsset", &LocalizedAssetEvent::calls_);
  }
  void Awake() override {
    for (const ui::PersistentCall& call : calls_)
      onUpdateAsset_.AddPersistentListener(
          [target = call.target, method = call.method](const engine::Ref<TObject>& asset) {
            ui::PersistentCall::Send(target, method, std::any(asset), "LocalizedAssetEvent");
          },
          call.method);
  }

 protected:
  void UpdateAsset(const engine::Ref<TObject>& asset) override { onUpdateAsset_.Invoke(asset); }

 private:
  TEvent onUpdateAsset_;
  std::vector<ui::PersistentCall> calls_;
};

}  // namespace localization
