/*
 * Maps an item's use counter onto a FlatBuffers table and back, and serves as the element type
 * when a play record's item list is read.
 */
#include "save/format/ItemCountPairT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::ItemCountPair> ItemCountPairT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const ItemCountPairT* object) {
  if (object == nullptr) return 0;
  // Both arguments are 32-bit integers, so a swap would go unnoticed by the compiler.
  return save::CreateItemCountPair(builder,
      object->ItemId,
      object->Count);
}

ItemCountPairT ItemCountPairT::UnPack(const save::ItemCountPair& table, UnpackBudget* budget) {
  ItemCountPairT object;
  UnPackTo(table, object, budget);
  return object;
}

void ItemCountPairT::UnPackTo(
    const save::ItemCountPair& table, ItemCountPairT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.ItemId = table.ItemId();
  target.Count = table.Count();
}

}  // namespace orvane
