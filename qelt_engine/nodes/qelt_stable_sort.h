// A stable merge sort over a vector with a caller-kept scratch vector, so that sorting every frame
// allocates nothing once both have grown to size. Input already in order costs one pass.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qelt_engine {

template <typename T, typename Less>
void StableMergeSort(std::vector<T>& items, std::vector<T>& scratch, Less less) {
  const std::size_t n = items.size();
  if (n < 2) return;
  bool in_order = true;
  for (std::size_t i = 1; i < n && in_order; ++i) in_order = !less(items[i], items[i - 1]);
  if (in_order) return;

  // Short runs by insertion, then bottom-up merges between the two arrays.
  constexpr std::size_t kRun = 16;
  T* a = items.data();
  for (std::size_t start = 0; start < n; start += kRun) {
    const std::size_t end = start + kRun < n ? start + kRun : n;
    for (std::size_t i = start + 1; i < end; ++i) {
      if (!less(a[i], a[i - 1])) continue;
      T moving = std::move(a[i]);
      std::size_t j = i;
      do {
        a[j] = std::move(a[j - 1]);
        --j;
      } while (j > start && less(moving, a[j - 1]));
      a[j] = std::move(moving);
    }
  }
  if (n <= kRun) return;

  if (scratch.size() < n) scratch.resize(n);
  T* src = items.data();
  T* dst = scratch.data();
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t left = 0; left < n; left += 2 * width) {
      const std::size_t mid = left + width < n ? left + width : n;
      const std::size_t right = mid + width < n ? mid + width : n;
      std::size_t i = left, j = mid, k = left;
      while (i < mid && j < right)
        dst[k++] = less(src[j], src[i]) ? std::move(src[j++]) : std::move(src[i++]);
      while (i < mid) dst[k++] = std::move(src[i++]);
      while (j < right) dst[k++] = std::move(src[j++]);
    }
    std::swap(src, dst);
  }
  if (src != items.data()) {
    for (std::size_t i = 0; i < n; ++i) items[i] = std::move(src[i]);
  }
}

}  // namespace qelt_engine
