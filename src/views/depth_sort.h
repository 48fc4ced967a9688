// The quicksort of the draw list: by ascending depth, leaving equal depths
// in exactly the order of the plain quicksort (pivot the middle entry, Hoare's
// two scans, the sides sorted apart). For anything with a float `depth`:
// whole entries, or compact keys that stand for them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>

// A depth and the place of the entry it stands for.
struct DepthKey {
    float depth;
    int32_t place;
};

namespace depth_sort {
constexpr int kBlock = 64;
// Ranges this long or shorter are partitioned entry by entry: below it the
// blocks cost more than the branches they save, sooner for whole entries.
template <typename T>
constexpr int kBlocksFrom = sizeof(T) <= 8 ? 64 : 128;

// The two scans of the plain partition, resumed from i and j.
template <typename T>
inline void PartitionOnward(T* k, float pivot, int& i, int& j) {
    for (;;) {
        while (k[i].depth < pivot) ++i;
        while (k[j].depth > pivot) --j;
        if (i >= j) break;
        std::swap(k[i], k[j]);
        ++i;
        --j;
    }
}

// The same partition with the scans' stops found a block at a time without
// branching on the keys. The left scan stops at every key not below the
// pivot, the right one at every key not above it, and the partition swaps
// the t-th stop from the left with the t-th from the right for as long as
// they have not crossed: a stop is only ever swapped before the scans reach
// it from the other side, so stops read from the keys as they were are the
// stops the plain scans meet. Once the stops cross, or a side runs out, the
// plain scans finish from the same state.
template <typename T>
inline void PartitionInBlocks(T* k, int first, int last, float pivot, int& i, int& j) {
    int leftStops[kBlock], rightStops[kBlock];
    int leftCount = 0, rightCount = 0, leftUsed = 0, rightUsed = 0;
    int leftNext = first, rightNext = last;
    i = first;
    j = last;
    for (;;) {
        if (leftUsed == leftCount) {
            if (leftNext > last) break;
            leftUsed = leftCount = 0;
            const int end = std::min(leftNext + kBlock, last + 1);
            for (int x = leftNext; x < end; ++x) {
                leftStops[leftCount] = x;
                leftCount += !(k[x].depth < pivot);
            }
            leftNext = end;
            continue;
        }
        if (rightUsed == rightCount) {
            if (rightNext < first) break;
            rightUsed = rightCount = 0;
            const int end = std::max(rightNext - kBlock, first - 1);
            for (int x = rightNext; x > end; --x) {
                rightStops[rightCount] = x;
                rightCount += !(k[x].depth > pivot);
            }
            rightNext = end;
            continue;
        }
        const int pairs = std::min(leftCount - leftUsed, rightCount - rightUsed);
        for (int t = 0; t < pairs; ++t) {
            const int a = leftStops[leftUsed + t], b = rightStops[rightUsed + t];
            if (a >= b) {
                PartitionOnward(k, pivot, i, j);
                return;
            }
            std::swap(k[a], k[b]);
            i = a + 1;
            j = b - 1;
        }
        leftUsed += pairs;
        rightUsed += pairs;
    }
    PartitionOnward(k, pivot, i, j);
}
}  // namespace depth_sort

template <typename T>
void SortByDepth(T* keys, int first, int last) {
    // Recursion only on the smaller side keeps the stack shallow for any input.
    while (first < last) {
        const float pivot = keys[(first + last) / 2].depth;
        int i = first, j = last;
        if (last - first > depth_sort::kBlocksFrom<T>)
            depth_sort::PartitionInBlocks(keys, first, last, pivot, i, j);
        else
            depth_sort::PartitionOnward(keys, pivot, i, j);
        // Keys first..i-1 are not deeper than the pivot, j+1..last not shallower.
        if (i - 1 - first < last - (j + 1)) {
            if (first < i - 1) SortByDepth(keys, first, i - 1);
            first = j + 1;
        } else {
            if (j + 1 < last) SortByDepth(keys, j + 1, last);
            last = i - 1;
        }
    }
}
