#pragma once
// Counts the calls a GL backend would make for a draw list, without touching GL.

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    void Execute(const DrawList& list, RenderStats& stats) override;
    bool ReadPixels(glm::ivec2&, std::vector<uint8_t>&) override { return false; }
};

}  // namespace engine
