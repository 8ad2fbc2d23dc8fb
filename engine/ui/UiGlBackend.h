#pragma once
// The OpenGL side of UiRenderer: a program per kind of quad, buffers, the two atlases and the picture store as textures.

#include <array>
#include <cstdint>

namespace engine {

class UiDrawList;
class UiResources;

class UiGlBackend {
public:
    UiGlBackend() = default;
    ~UiGlBackend();
    UiGlBackend(const UiGlBackend&) = delete;
    UiGlBackend& operator=(const UiGlBackend&) = delete;

    // Needs a current GL 3.3 core (or GLES 3.0) context; false (logged) when the shader fails.
    bool Init();
    void Render(const UiDrawList& list, int width, int height, UiResources* resources);

private:
    void UploadAtlases(UiResources* resources);

    struct Program {
        uint32_t id = 0;
        int screen = -1;
        int spread = -1;
    };
    std::array<Program, 7> programs_;  // one per ShapeKind
    uint32_t vao_ = 0;
    uint32_t vbo_ = 0;
    uint32_t ebo_ = 0;
    uint32_t glyphTexture_ = 0;
    uint32_t iconTexture_ = 0;
    uint32_t pictureTexture_ = 0;
    // The store starts empty (revision 0) and nothing samples an unknown picture, so the first upload
    // waits for the first picture: a blank 5 MB texture and its mipmaps would cost the first frame.
    uint64_t pictureRevision_ = 0;
    bool iconsUploaded_ = false;
};

}  // namespace engine
