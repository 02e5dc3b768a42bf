#pragma once
// Helpers shared by the fuzz targets: a scratch folder of the process, quiet logs, and an input cut
// into a selector byte and the rest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Debug.h"

namespace fuzzing {

// A folder of this process, emptied once at first use and removed when the process ends normally (a
// crash leaves it for a look). It lies in /dev/shm where the machine has it: every save the game
// writes is synced to its disk, which on a real disk costs more than the rest of an input.
inline const std::filesystem::path& Scratch() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      std::error_code error;
      const std::filesystem::path memory = "/dev/shm";
      const auto root = std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0
                            ? memory
                            : std::filesystem::temp_directory_path();
      path = root / ("orvane-fuzz-" + std::to_string(::getpid()));
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

inline std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

// The engine log stays silent and keeps nothing between inputs.
inline void Quiet() {
  static const bool once = [] {
    engine::Debug::SetConsoleLevel("off");
    return true;
  }();
  (void)once;
  engine::Debug::ClearCaptured();
}

// Stops the run on a broken promise of a reader, naming it (a crash for the fuzzer and the replay test).
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzzing::Fail(#cond))

// The first byte picks what the rest is fed to.
struct Split {
  unsigned selector = 0;
  std::string_view rest;
};
inline Split Select(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace fuzzing
