/*
 * Works out nearest-rank percentiles of the recorded frame times by partly ordering a copy, which
 * leaves the samples in recorded order.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

double FrameStats::PercentileMs(double p) const {
    if (samples_.empty()) return 0.0;
    std::vector<double> sorted = samples_;
    // With 10 samples, p = 95 gives ceil(9.5) = 10, so index 9, the slowest frame.
    const auto rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index] * 1000.0;
}

std::string FrameStats::Summary() const {
    return fmt::format("frames={} median_ms={:.2f} p95_ms={:.2f}", Frames(), MedianMs(), PercentileMs(95.0));
}

}  // namespace engine
