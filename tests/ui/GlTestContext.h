/*
 * Gives a test a GL context without showing anything on screen, and turns what was drawn into
 * bytes that can be compared. Open runs once, before any GL call of the test, and leaves its
 * framebuffer bound, so later drawing lands there and ReadPixels reads from whatever framebuffer
 * is bound at that moment. A failed step stores its reason for Error and returns false, and the
 * destructor then releases just what had been made.
 */
#pragma once
// A hidden SDL window with a GL 3.3 core context and an offscreen framebuffer of any size, for
// screenshot tests. Open() is false when no display is available; the test then skips.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

namespace uitest {

class GlTestContext {
public:
    // GL objects go before the context, because deleting them needs a current one, and the window
    // outlives the context made for it.
    ~GlTestContext() {
        if (context_) {
            if (fbo_) glDeleteFramebuffers(1, &fbo_);
            if (color_) glDeleteRenderbuffers(1, &color_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
        started_ = true;
        // SDL reads these attributes when it creates the window and context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        // The 64x64 size doesn't limit the picture, whose size is that of the renderbuffer below.
        window_ = SDL_CreateWindow("ui test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return Fail(SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail(SDL_GetError());
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return Fail("framebuffer incomplete");
        width_ = width;
        height_ = height;
        return true;
    }

    // Pixels top row first, RGBA.
    std::vector<uint8_t> ReadPixels() const {
        std::vector<uint8_t> flipped(static_cast<size_t>(width_ * height_ * 4));
        // Rows are packed without padding, as the stride below expects: under an alignment of 8, a
        // 3-pixel row of 12 bytes would take 16.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        std::vector<uint8_t> rows(flipped.size());
        const size_t stride = static_cast<size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y) {
            // GL returns the bottom row first, so with a height of 4, output row 0 comes from row
            // 3.
            std::copy_n(&flipped[static_cast<size_t>(height_ - 1 - y) * stride], stride, &rows[static_cast<size_t>(y) * stride]);
        }
        return rows;
    }

    const std::string& Error() const { return error_; }

private:
    bool Fail(const char* why) {
        error_ = why ? why : "unknown";
        return false;
    }

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string error_;
};

}  // namespace uitest
