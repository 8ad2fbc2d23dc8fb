#pragma once
// Draws every canvas in screen space over the frame, on the GL context the renderer owns.
//
// Call Draw(width, height) in the render step after the 3D pass and before the buffers are swapped,
// with the drawable size in pixels. It lays the canvases out for that size (UiSystem's screen size
// follows it), builds the draw list and, with the OpenGL backend, draws it: its own small shader
// (GLSL kept to the GLES 3.0 subset), one vertex buffer, batches split only by clip boxes, blending
// premultiplied alpha, depth test and face culling off. GL state it touches is put back afterwards.
// The Null backend builds the same draw list and draws nothing (headless runs and tests).

#include <memory>

#include "engine/ui/UiDrawList.h"

namespace engine {

class UiGlBackend;
class UiSystem;

enum class UiBackend { Null, OpenGL };

class UiRenderer {
public:
    UiRenderer(UiSystem& ui, UiBackend backend);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(int screenWidth, int screenHeight);

    // What the last Draw built.
    const UiDrawList& DrawList() const { return list_; }
    // False once the GL backend failed to start (it is logged, and the interface is not drawn).
    bool Ok() const { return ok_; }

private:
    void BuildDrawList();
    void DrawFocusRing();

    UiSystem& ui_;
    UiBackend backend_;
    std::unique_ptr<UiGlBackend> gl_;
    UiDrawList list_;
    bool ok_ = true;
};

}  // namespace engine
