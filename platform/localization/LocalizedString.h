#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "localization/AsyncOperationHandle.h"
#include "localization/StringTable.h"

namespace localization {

// A reference to one text (table and entry) that follows the selected locale: while it has
// StringChanged handlers it raises the text again whenever the locale changes.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(localization::TableReference table, localization::TableEntryReference entry)
      : table_(std::move(table)), entry_(std::move(entry)) {}
  LocalizedString(const LocalizedString& o) : Arguments(o.Arguments), table_(o.table_), entry_(o.entry_) {}
  LocalizedString& operator=(const LocalizedString& o);
  ~LocalizedString();
  static void DescribeFields(engine::Fields<LocalizedString>& f);

  const localization::TableReference& TableReference() const { return table_; }
  void set_TableReference(localization::TableReference t);
  const localization::TableEntryReference& TableEntryReference() const { return entry_; }
  void set_TableEntryReference(localization::TableEntryReference e);
  void SetReference(localization::TableReference t, localization::TableEntryReference e);
  bool IsEmpty() const { return table_.IsEmpty() || entry_.IsEmpty(); }

  std::vector<std::string> Arguments;

  // The text in the selected locale (the missing-translation text when there is none).
  std::string GetLocalizedString() const;
  AsyncOperationHandle<std::string> GetLocalizedStringAsync() const;

  // Adds a handler and calls it with the current text; returns an id for RemoveChangeHandler.
  uint64_t RegisterChangeHandler(std::function<void(const std::string&)> handler);
  void RemoveChangeHandler(uint64_t id);
  bool HasChangeHandler() const { return !stringChanged_.empty(); }
  // Raises the current text to the change handlers.
  void RefreshString();

 private:
  void Hook();
  void Unhook();
  localization::TableReference table_;
  localization::TableEntryReference entry_;
  engine::Event<const std::string&> stringChanged_;
  uint64_t localeHook_ = 0;
};

}  // namespace localization
