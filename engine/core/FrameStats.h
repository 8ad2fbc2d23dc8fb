#pragma once
// Frame times of a run, for the `--frame-stats` summary: count, median and 95th percentile. Samples
// are kept whole (a long run of 60 fps for an hour is 216k floats), so the percentiles are exact.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    void Add(double seconds) { samples_.push_back(seconds); }
    size_t Frames() const { return samples_.size(); }
    // Nearest-rank percentile in milliseconds, 0 < p <= 100; 0 without samples.
    double PercentileMs(double p) const;
    double MedianMs() const { return PercentileMs(50.0); }
    // "frames=N median_ms=X p95_ms=Y", the same fields as the peer scenes print.
    std::string Summary() const;

    // The most 3D draw calls a frame of the run needed (the interface's passes not counted).
    void NoteDrawCalls(int calls) { mostDrawCalls_ = calls > mostDrawCalls_ ? calls : mostDrawCalls_; }
    int MostDrawCalls() const { return mostDrawCalls_; }

private:
    std::vector<double> samples_;
    int mostDrawCalls_ = 0;
};

}  // namespace engine
