#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The engine's shared pool of lists (main thread only): Get hands out an empty list, reusing a
// released one when there is one; Release empties the list and keeps it for the next Get. At most
// MaxSize released lists are kept; further ones are freed.
template <class T>
class ListPool {
 public:
  using List = std::vector<T>;
  using Handle = std::unique_ptr<List>;

  static constexpr std::size_t MaxSize = 10000;

  static Handle Get() {
    auto& free = Free();
    if (free.empty()) return std::make_unique<List>();
    Handle list = std::move(free.back());
    free.pop_back();
    return list;
  }

  static void Release(Handle list) {
    if (!list) return;
    list->clear();
    auto& free = Free();
    if (free.size() < MaxSize) free.push_back(std::move(list));
  }

  // Released lists waiting for a Get.
  static std::size_t CountInactive() { return Free().size(); }

 private:
  static std::vector<Handle>& Free() {
    static std::vector<Handle> free;
    return free;
  }
};

}  // namespace engine
