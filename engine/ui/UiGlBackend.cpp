/*
 * Draws the interface's list of triangles through OpenGL, with one shader program for each kind of
 * shape. Init builds the programs and buffers and has to succeed before the first Render. Render
 * first brings the textures up to date, then loads the list's vertices and indices into the shared
 * buffers and walks its batches. Each batch sets its clip box and is cut into runs of one kind,
 * because a change of kind means a change of program. Colours leave the shaders multiplied by
 * their alpha, and the blend function in Render relies on that.
 */
#include "engine/ui/UiGlBackend.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/MipChain.h"
#include "engine/ui/PictureStore.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiResources.h"

namespace engine {
namespace {

// Shader bodies stay within GLSL ES 3.00; the version line is chosen for the context. The fragment
// body is built once per kind of quad (UI_KIND: rounded box, ellipse, ring, star, glyph, icon,
// picture): software GL runs every branch of a shader for every pixel, so one program for all kinds
// paid three texture reads and four distance functions on each pixel of a panel.
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec2 vKind;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vKind = aKind;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What vShape holds depends on the kind. For boxes, xy is the half size, z the corner radius and w
// the frame thickness, with 0 meaning filled. With w = 4, a point 2 inside the edge has d = -2 and
// stays at -2, so it is painted, while one 10 inside becomes 6 and is left out. For glyphs, a
// texel byte of 128 is the outline, x shifts that edge to thicken or thin the letter, and y
// softens it. Icon and picture texels are expected to be premultiplied already, so only the tint
// and alpha are applied.
const char* kFragmentShader = R"(
uniform sampler2D uGlyphs;
uniform sampler2D uIcons;
uniform sampler2D uPictures;
uniform float uSpread;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec2 vKind;
out vec4 fragColor;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Ellipse(vec2 p, vec2 ab) {
    ab = max(ab, vec2(1e-3));
    float k0 = length(p / ab);
    float k1 = length(p / (ab * ab));
    return k0 * (k0 - 1.0) / max(k1, 1e-5);
}
float Star5(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
// Coverage of a distance: a one-pixel edge, or a blur of `soft` units for shadows.
float Cover(float d, float soft) {
    if (soft > 0.0) return 1.0 - smoothstep(-soft, soft, d);
    float w = max(fwidth(d), 1e-4);
    return clamp(0.5 - d / w, 0.0, 1.0);
}
void main() {
    float soft = vKind.y;
    float a = 1.0;
#if UI_KIND == 5
    fragColor = texture(uIcons, vUv) * vec4(vColor.rgb, 1.0) * vColor.a;
    return;
#elif UI_KIND == 6
    fragColor = texture(uPictures, vUv) * vec4(vColor.rgb, 1.0) * vColor.a;
    return;
#elif UI_KIND == 4
    float sd = (texture(uGlyphs, vUv).r * 255.0 - 128.0) / 128.0 * uSpread + vShape.x;
    float w = max(fwidth(sd) * 0.75, 1e-4);
    float s = max(vShape.y, w);
    a = smoothstep(-s, s, sd);
#else
#if UI_KIND == 0
    float d = RoundBox(vLocal, vShape.xy, vShape.z);
    if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;  // a hollow frame w thick
#elif UI_KIND == 1
    float d = Ellipse(vLocal, vShape.xy);
#elif UI_KIND == 2
    float d = abs(Ellipse(vLocal, vShape.xy) + vShape.w * 0.5) - vShape.w * 0.5;
#else
    float d = Star5(vLocal, min(vShape.x, vShape.y) - vShape.z, vShape.w) - vShape.z;
#endif
    a = Cover(d, soft);
#endif
    a *= vColor.a;
    fragColor = vec4(vColor.rgb * a, a);
}
)";

// Names the kinds in messages about their programs.
constexpr const char* kKindNames[] = {"interface box", "interface ellipse", "interface ring", "interface star",
                                      "interface glyph", "interface icon", "interface picture"};

}  // namespace

// Needs the GL context still current once Init has created anything. Names that were never created
// are still 0, so an object whose Init never ran makes no GL calls here.
UiGlBackend::~UiGlBackend() {
    for (const Program& program : programs_) {
        if (program.id) glDeleteProgram(program.id);
    }
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (glyphTexture_) glDeleteTextures(1, &glyphTexture_);
    if (iconTexture_) glDeleteTextures(1, &iconTexture_);
    if (pictureTexture_) glDeleteTextures(1, &pictureTexture_);
}

bool UiGlBackend::Init() {
    const std::string header = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    // A kind's number is also its index into the programs and the names, so a new kind has to
    // extend both arrays and add its own UI_KIND branch to the fragment shader.
    static_assert(std::tuple_size_v<decltype(programs_)> == static_cast<size_t>(ShapeKind::Picture) + 1, "a program per kind");
    static_assert(std::size(kKindNames) == std::tuple_size_v<decltype(programs_)>, "a name per kind");
    for (size_t kind = 0; kind < programs_.size(); ++kind) {
        Program& program = programs_[kind];
        std::string error;
        // The header goes first because GLSL wants #version ahead of everything else, and the
        // define follows it so that the body's #if lines see it. Glyphs, for example, compile with
        // UI_KIND 4.
        program.id = BuildGlProgram(kKindNames[kind], header + kVertexShader,
                                    header + "#define UI_KIND " + std::to_string(kind) + "\n" + kFragmentShader, error);
        // Programs built before the failing one keep their ids, and the destructor deletes them.
        if (!program.id) {
            Log::Error(error);
            return false;
        }
        program.screen = glGetUniformLocation(program.id, "uScreen");
        program.spread = glGetUniformLocation(program.id, "uSpread");
        // glUniform1i writes to the program in use, so this comes before the sampler units are
        // set. A program whose branch doesn't read a sampler may report location -1 for it, which
        // GL ignores.
        glUseProgram(program.id);
        glUniform1i(glGetUniformLocation(program.id, "uGlyphs"), 0);
        glUniform1i(glGetUniformLocation(program.id, "uIcons"), 1);
        glUniform1i(glGetUniformLocation(program.id, "uPictures"), 2);
    }

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array has to be bound first: it records the index buffer binding and the
    // attribute layout set up below, so Render only needs to bind it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is read as a byte offset
        // into it, hence the cast from a plain number.
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    attribute(3, 2, offsetof(UiVertex, local));
    attribute(4, 4, offsetof(UiVertex, shape));
    attribute(5, 2, offsetof(UiVertex, kind));
    glBindVertexArray(0);

    glGenTextures(1, &glyphTexture_);
    glGenTextures(1, &iconTexture_);
    glGenTextures(1, &pictureTexture_);
    return glGetError() == GL_NO_ERROR;
}

// Binds to whichever texture unit is active, so Render selects unit 0 first and binds the three
// textures to their own units afterwards.
void UiGlBackend::UploadAtlases(UiResources* resources) {
    // Rows are tightly packed. At GL's default alignment of 4, a one-byte-per-pixel row 510 wide
    // would be read as 512 bytes, and the glyphs would come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const PictureStore& pictures = PictureStore::Shared();
    if (pictures.Revision() != pictureRevision_) {
        glBindTexture(GL_TEXTURE_2D, pictureTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pictures.Width(), pictures.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pictures.Pixels().data());
        const std::vector<MipLevel> mips = BuildMipChain(pictures.Pixels(), pictures.Width(), pictures.Height());
        for (size_t i = 0; i < mips.size(); ++i) {
            // The chain starts at the first reduced size, since the full picture already went in
            // as level 0; so mips[0] becomes level 1.
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, mips[i].width, mips[i].height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, mips[i].rgba.data());
        }
        // A few levels only: past them neighbouring pictures would bleed into each other.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pictureRevision_ = pictures.Revision();
    }
    // Pictures come from the shared store and are refreshed even without resources; glyphs and
    // icons then keep what was last uploaded.
    if (!resources) return;
    GlyphAtlas& glyphs = resources->Glyphs();
    if (glyphs.Dirty()) {
        glBindTexture(GL_TEXTURE_2D, glyphTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs.Width(), glyphs.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     glyphs.Pixels().data());
        // The glyph texture has a single level, so the filter must not use mipmaps: GL's default
        // one does, and would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glyphs.ClearDirty();
    }
    // Icons are sent once in the backend's lifetime, so a later change to the icon atlas would not
    // reach the screen. No maximum level is set for them, so the chain has to run down to one
    // pixel for the texture to be complete.
    if (!iconsUploaded_) {
        const IconAtlas& icons = resources->Icons();
        glBindTexture(GL_TEXTURE_2D, iconTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, icons.Width(), icons.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     icons.Pixels().data());
        const std::vector<MipLevel> mips = BuildMipChain(icons.Pixels(), icons.Width(), icons.Height());
        for (size_t i = 0; i < mips.size(); ++i) {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, mips[i].width, mips[i].height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, mips[i].rgba.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        iconsUploaded_ = true;
    }
}

void UiGlBackend::Render(const UiDrawList& list, int width, int height, UiResources* resources) {
    glActiveTexture(GL_TEXTURE0);
    UploadAtlases(resources);
    if (list.Indices().empty()) return;

    // These four switches are put back at the end. The viewport, blend function, program in use
    // and texture bindings are not, so whatever draws next sets its own.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colour is already multiplied by alpha: half-transparent red arrives as (0.5, 0, 0,
    // 0.5) and is added to half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);

    // Uniforms belong to a program, so each one gets the screen size. Positions are in pixels
    // counted from the bottom left: on a 1080 wide screen, x = 540 maps to 0, the middle.
    for (const Program& program : programs_) {
        glUseProgram(program.id);
        glUniform2f(program.screen, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(program.spread, static_cast<float>(Font::kSpread));
    }
    // The loop above leaves the last program in use, so tracking starts from that one.
    GLuint current = programs_.back().id;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, iconTexture_);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, pictureTexture_);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the buffer's whole storage each time, so it follows the size of the list and needs
    // no capacity check.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);

    for (const UiBatch& batch : list.Batches()) {
        if (batch.indexCount == 0) continue;
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip box is handed over as window pixels from the bottom left, as glScissor
            // expects. The corner is cut down to whole pixels and the size rounded, so a width of
            // 99.6 becomes 100.
            glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                      static_cast<GLsizei>(batch.clip.width + 0.5f), static_cast<GLsizei>(batch.clip.height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Runs of triangles of one kind, in the list's order, so what is painted later still covers.
        const std::vector<uint32_t>& indices = list.Indices();
        const std::vector<UiVertex>& vertices = list.Vertices();
        const auto kindAt = [&](size_t index) {
            // The kind travels as a float, so it is rounded, then clamped to keep the program
            // index in range. Only a triangle's first corner is asked, so all three corners must
            // carry the same kind.
            return std::clamp(static_cast<int>(vertices[indices[index]].kind.x + 0.5f), 0, static_cast<int>(programs_.size()) - 1);
        };
        const size_t end = batch.firstIndex + batch.indexCount;
        // Steps by whole triangles, so indexCount has to be a multiple of three. Six triangles of
        // kinds 0, 0, 4, 4, 0, 0 starting at index 12 give three draws, at 12, 18 and 24; joining
        // the two box runs would change what covers what.
        for (size_t start = batch.firstIndex; start < end;) {
            const int kind = kindAt(start);
            size_t stop = start + 3;
            while (stop < end && kindAt(stop) == kind) stop += 3;
            const GLuint program = programs_[static_cast<size_t>(kind)].id;
            if (program != current) {
                glUseProgram(program);
                current = program;
            }
            // The last argument is a byte offset into the index buffer: a run starting at index 12
            // begins at byte 48.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(stop - start), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(start * sizeof(uint32_t)));
            start = stop;
        }
    }
    glBindVertexArray(0);

    // Depth test and culling were switched off above and blending on, so each needs undoing in one
    // direction only. The batches may leave the scissor test either way, so it is set in both
    // cases.
    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    if (!blend) glDisable(GL_BLEND);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
