#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

// A text or binary file of the content. bytes() are the file as stored; text() is the bytes decoded
// as text: a UTF-8 byte-order mark is dropped, UTF-16 and UTF-32 (by their byte-order marks) become UTF-8.
class TextAsset : public Object {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)), text_(DecodeText(bytes_)) {}

  const std::string& text() const { return text_; }
  const std::string& bytes() const { return bytes_; }
  int64_t dataSize() const { return static_cast<int64_t>(bytes_.size()); }
  std::string ToString() const override { return text_; }

  // The text of stored bytes, by their byte-order mark (UTF-8 when there is none).
  static std::string DecodeText(std::string_view bytes);

 private:
  std::string bytes_;
  std::string text_;
};

}  // namespace engine
