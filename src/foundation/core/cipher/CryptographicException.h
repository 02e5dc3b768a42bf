#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A cipher or key-derivation failure: bad padding, a truncated buffer, a library error.
class CryptographicException : public std::runtime_error {
public:
    explicit CryptographicException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orvane
