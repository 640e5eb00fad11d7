#pragma once
// The heap made steady before anything is timed, for a fade and its copy alike.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumivex::bench {

// Big blocks come from the heap and are kept once touched: otherwise whether a 21 MB
// output gets fresh pages (thousands of page faults) or reused ones depends on the
// blocks freed before it, and that, not the work, would decide the cost at 1M
// characters. The heap is grown once to what the largest outputs need.
inline void MakeHeapSteady() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    std::string warm_up(std::size_t{96} << 20, 'x');
    benchmark::DoNotOptimize(warm_up.data());
}

}  // namespace lumivex::bench
