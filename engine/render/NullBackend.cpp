/*
 * Adds up what drawing a list would cost, on top of the stats passed in; Renderer::Execute zeroes
 * them first.
 */
#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::Execute(const DrawList& list, RenderStats& stats) {
    // Mirrors GlBackend::Execute call for call.
    for (const auto* batches : {&list.opaque, &list.transparent}) {
        for (const MeshBatch* batch : *batches) {
            if (batch->instances.empty()) continue;
            ++stats.drawCalls;
            ++stats.batches;
            stats.instances += static_cast<int>(batch->instances.size());
            // The mesh is already the batch's chosen level of detail: 10 instances of 44 triangles
            // add 440.
            stats.triangles += static_cast<long>(batch->mesh->TriangleCount() * batch->instances.size());
        }
    }
    // A slab grid is one quad.
    stats.drawCalls += static_cast<int>(list.slabGrids.size());
    stats.triangles += 2 * static_cast<long>(list.slabGrids.size());
    // 500 particles cost one call and add no triangles; an empty list costs no call.
    if (!list.particles.empty()) {
        ++stats.drawCalls;
        stats.particles += static_cast<int>(list.particles.size());
    }
}

}  // namespace engine
