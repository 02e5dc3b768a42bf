#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "save/ISaveBuffer.h"
#include "save/format/SaveDataBufferT.h"

namespace orvane {

// The game save of one slot in memory. Its fields are those of SaveDataBufferT (Reserved0 is
// always -1 and never read); lists and member tables are shared with whoever holds them.
class GameSaveData : public SaveDataBufferT, public ISaveBuffer {
public:
  static constexpr std::int32_t CurrentFormatVersion = 8;

  // A new game's save: every list empty, every member table new.
  explicit GameSaveData(std::int32_t slot);
  // From a verified root view over buffer. UnpackBudget::Exceeded when the view's offsets share
  // data so that it would unpack into more than the buffer holds.
  GameSaveData(std::int32_t slot, const save::SaveDataBuffer& root, SaveBufferPtr buffer);

  // From a plain (deciphered) payload; nullptr when the bytes are not a readable game save.
  static std::shared_ptr<GameSaveData> FromBytes(std::int32_t slot, std::span<const std::uint8_t> bytes);

  const SaveBufferPtr& Buffer() const override { return buffer_; }
  void SetBuffer(SaveBufferPtr buffer) override { buffer_ = std::move(buffer); }
  void Serialize() override;

  std::int32_t Slot() const { return slot_; }
  void SetSlot(std::int32_t slot) { slot_ = slot; }
  std::int32_t DataVersion() const { return dataVersion_; }
  void SetDataVersion(std::int32_t version) { dataVersion_ = version; }
  bool IsProgressAbove8() const { return FormatVersion > CurrentFormatVersion; }

  void SetTextA(const std::string& name, std::optional<std::string> text);
  void SetTextC(const std::string& name, std::optional<std::string> text);
  void SetTextB(const std::string& name, std::optional<std::string> text);
  std::optional<std::string> GetTextA(const std::string& name) const;
  std::optional<std::string> GetTextC(const std::string& name) const;
  std::optional<std::string> GetTextB(const std::string& name) const;
  bool TryGetTextA(const std::string& name, std::optional<std::string>& text) const;
  bool TryGetTextC(const std::string& name, std::optional<std::string>& text) const;
  bool TryGetTextB(const std::string& name, std::optional<std::string>& text) const;
  void ClearTextA();
  void ClearTextC();
  void ClearTextB();

  void SetFlagCounter(const std::string& name, std::int32_t value);
  void SetSecondaryFlagCounter(const std::string& name, std::int32_t value);
  void ClearFlagCounters();
  void ClearSecondaryFlagCounters();

  void AddFlagString(const std::string& text);
  bool ContainsFlagString(const std::string& text) const;
  bool RemoveFlagString(const std::string& text);
  void ClearFlagStrings();

  void AddFlagId(std::int64_t id);
  bool ContainsFlagId(std::int64_t id) const;
  bool RemoveFlagId(std::int64_t id);
  void ClearFlagIds();

  void ResetIntValue26();
  // Both FormatVersion values become the current version, and so does DataVersion.
  void StampFormatVersion(SaveDataBufferT& target);

  // Name-keyed list operations: one entry per name, names compared exactly. The TryGet forms
  // give out the value (null or 0 when missing) and tell whether the entry exists.
  using StringFlagList = std::optional<std::vector<StringFlagT>>;
  using IntFlagList = std::optional<std::vector<IntFlagT>>;
  static void SetStringFlag(StringFlagList& list, const std::string& name, std::optional<std::string> text);
  static void SetIntFlag(IntFlagList& list, const std::string& name, std::int32_t value);
  static bool TryGetStringFlag(const StringFlagList& list, const std::string& name, std::optional<std::string>& text);
  static bool TryGetIntFlag(const IntFlagList& list, const std::string& name, std::int32_t& value);

private:
  void ReconcileFormatVersion(bool loaded);

  SaveBufferPtr buffer_;
  std::int32_t slot_ = 0;
  std::int32_t dataVersion_ = CurrentFormatVersion;
};

}  // namespace orvane
