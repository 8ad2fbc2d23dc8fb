#pragma once
// Executes a DrawList. The GL backend draws; the null backend only counts what it would draw, so
// headless runs and benchmarks build the same list without a GPU.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int batches = 0;     // mesh batches drawn (one call each)
    int instances = 0;   // mesh instances drawn
    long triangles = 0;  // mesh triangles drawn, every instance counted
    int particles = 0;
    int culled = 0;  // renderers outside the view volume
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    // Draws the list; fills the draw-call figures of `stats`.
    virtual void Execute(const DrawList& list, RenderStats& stats) = 0;
    // The last drawn frame as RGBA rows, top row first; false when nothing can be read back.
    virtual bool ReadPixels(glm::ivec2& size, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace engine
