#pragma once

// Field conversions shared by the save object forms. A missing text or list packs as an absent
// field and an empty one as a present field of length 0. Unpacking keeps the difference for
// texts; every list comes back present (an absent vector gives an empty list).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/format/UnpackBudget.h"

namespace orvane::save_codec {

using Builder = flatbuffers::FlatBufferBuilder;

// Stored sizes charged to an unpack budget: a length or an soffset takes 4 bytes.
inline constexpr std::size_t kPrefixBytes = sizeof(flatbuffers::uoffset_t);

inline void Charge(UnpackBudget* budget, std::size_t bytes) {
  if (budget != nullptr) budget->Take(bytes);
}

inline flatbuffers::Offset<flatbuffers::String> PackString(Builder& builder,
                                                           const std::optional<std::string>& text) {
  return text ? builder.CreateString(*text) : flatbuffers::Offset<flatbuffers::String>();
}

template <typename T>
flatbuffers::Offset<flatbuffers::Vector<T>> PackScalars(Builder& builder,
                                                        const std::optional<std::vector<T>>& list) {
  return list ? builder.CreateVector(*list) : flatbuffers::Offset<flatbuffers::Vector<T>>();
}

inline flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>> PackStrings(
    Builder& builder, const std::optional<std::vector<std::string>>& list) {
  if (!list) return 0;
  std::vector<flatbuffers::Offset<flatbuffers::String>> offsets;
  offsets.reserve(list->size());
  for (const auto& text : *list) offsets.push_back(builder.CreateString(text));
  return builder.CreateVector(offsets);
}

// Entries are packed in list order, then the vector of their offsets is built.
template <typename ObjectT>
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<typename ObjectT::TableType>>> PackTables(
    Builder& builder, const std::optional<std::vector<ObjectT>>& list) {
  if (!list) return 0;
  std::vector<flatbuffers::Offset<typename ObjectT::TableType>> offsets;
  offsets.reserve(list->size());
  for (const auto& entry : *list) offsets.push_back(ObjectT::Pack(builder, &entry));
  return builder.CreateVector(offsets);
}

template <typename ObjectT>
flatbuffers::Offset<typename ObjectT::TableType> PackTable(Builder& builder,
                                                           const std::shared_ptr<ObjectT>& object) {
  return ObjectT::Pack(builder, object.get());
}

inline std::optional<std::string> UnPackString(const flatbuffers::String* text, UnpackBudget* budget) {
  if (text == nullptr) return std::nullopt;
  Charge(budget, kPrefixBytes + text->size() + 1);
  return text->str();
}

template <typename T>
std::vector<T> UnPackScalars(const flatbuffers::Vector<T>* vector, UnpackBudget* budget) {
  std::vector<T> list;
  if (vector == nullptr) return list;
  Charge(budget, kPrefixBytes + std::size_t{vector->size()} * sizeof(T));
  list.reserve(vector->size());
  // Element reads, not a block copy: the buffer need not be aligned in memory.
  for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) list.push_back(vector->Get(i));
  return list;
}

inline std::vector<std::string> UnPackStrings(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* vector, UnpackBudget* budget) {
  std::vector<std::string> list;
  if (vector == nullptr) return list;
  Charge(budget, kPrefixBytes + std::size_t{vector->size()} * kPrefixBytes);
  list.reserve(vector->size());
  for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
    const auto* text = vector->Get(i);
    Charge(budget, kPrefixBytes + text->size() + 1);
    list.push_back(text->str());
  }
  return list;
}

template <typename ObjectT>
std::vector<ObjectT> UnPackTables(
    const flatbuffers::Vector<flatbuffers::Offset<typename ObjectT::TableType>>* vector,
    UnpackBudget* budget) {
  std::vector<ObjectT> list;
  if (vector == nullptr) return list;
  Charge(budget, kPrefixBytes + std::size_t{vector->size()} * kPrefixBytes);
  list.reserve(vector->size());
  for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
    list.push_back(ObjectT::UnPack(*vector->Get(i), budget));
  }
  return list;
}

template <typename ObjectT>
std::shared_ptr<ObjectT> UnPackTable(const typename ObjectT::TableType* table, UnpackBudget* budget) {
  if (table == nullptr) return nullptr;
  return std::make_shared<ObjectT>(ObjectT::UnPack(*table, budget));
}

// Every table charges its own soffset once.
inline void ChargeTable(UnpackBudget* budget) { Charge(budget, kPrefixBytes); }

}  // namespace orvane::save_codec
