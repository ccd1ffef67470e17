#pragma once
// Internal: the table behind each kind of handle. A handle's value comes from
// one process-wide counter, so no value is given out twice (across all kinds)
// while the process runs, and a stale handle simply finds nothing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The next handle value; starts high enough that the special window values
// (HWND_BOTTOM = 1, HWND_TOPMOST = -1 ...) are never handles.
uintptr_t NextHandleValue();

template <typename H, typename T>
class THandleTable {
 public:
  H Add(std::unique_ptr<T> item) {
    uintptr_t value = NextHandleValue();
    FItems.emplace(value, std::move(item));
    return reinterpret_cast<H>(value);
  }
  T* Find(H handle) const {
    auto it = FItems.find(reinterpret_cast<uintptr_t>(handle));
    return it == FItems.end() ? nullptr : it->second.get();
  }
  std::unique_ptr<T> Remove(H handle) {
    auto it = FItems.find(reinterpret_cast<uintptr_t>(handle));
    if (it == FItems.end()) return nullptr;
    std::unique_ptr<T> item = std::move(it->second);
    FItems.erase(it);
    return item;
  }
  // Items in creation order (handle values only grow). An item removed by f
  // before its turn is passed over.
  template <typename F>
  void ForEach(F&& f) const {
    std::vector<uintptr_t> values;
    values.reserve(FItems.size());
    for (const auto& entry : FItems) values.push_back(entry.first);
    std::sort(values.begin(), values.end());
    for (uintptr_t value : values) {
      auto it = FItems.find(value);
      if (it != FItems.end()) f(reinterpret_cast<H>(value), *it->second);
    }
  }

 private:
  // Hashed: every message, paint and lookup of a window goes through Find.
  std::unordered_map<uintptr_t, std::unique_ptr<T>> FItems;
};
