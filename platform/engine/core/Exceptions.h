#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through an empty or destroyed object reference.
class NullReferenceException : public std::logic_error {
 public:
  explicit NullReferenceException(const std::string& what = "Object reference not set to an instance of an object.")
      : std::logic_error(what) {}
};

// Thrown by operations the engine does not support (resetting a coroutine, for one).
class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& what = "Specified method is not supported.")
      : std::logic_error(what) {}
};

// Thrown when an object is used after it was destroyed, where the engine reports it as such.
class MissingReferenceException : public NullReferenceException {
 public:
  explicit MissingReferenceException(const std::string& what) : NullReferenceException(what) {}
};

}  // namespace engine
