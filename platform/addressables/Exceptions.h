#pragma once
#include <stdexcept>
#include <string>

namespace addressables {

// The operation's failure: a key with no asset of the asked type.
class InvalidKeyException : public std::runtime_error {
 public:
  InvalidKeyException(const std::string& key, const std::string& type)
      : std::runtime_error("No location found for key '" + key + "' of type " + type), key_(key) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

// Any other failure of an operation (a file that cannot be read or parsed, a test-made failure).
class OperationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace addressables
