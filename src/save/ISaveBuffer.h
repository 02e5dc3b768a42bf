#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// A finished FlatBuffers payload: the bytes from the buffer's data position to its end.
using SaveBytes = std::vector<std::uint8_t>;
using SaveBufferPtr = std::shared_ptr<const SaveBytes>;

// What the save service needs of a save object: Serialize rebuilds Buffer from the fields.
class ISaveBuffer {
public:
  virtual ~ISaveBuffer() = default;

  virtual const SaveBufferPtr& Buffer() const = 0;
  virtual void SetBuffer(SaveBufferPtr buffer) = 0;
  virtual void Serialize() = 0;
};

}  // namespace orvane
