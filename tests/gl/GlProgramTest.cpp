// A shader that fails must say which program and which stage, with the driver's reason, so a broken
// build on some driver is found from its log alone; a good pair links.

#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlProgram.h"
#include "support/DisplayRequired.h"

using namespace engine;

namespace {

std::string Header() { return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n"; }

const char* const kVertex = "out vec3 vColor;\nvoid main() { vColor = vec3(1.0); gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
const char* const kFragment = "in vec3 vColor;\nout vec4 oColor;\nvoid main() { oColor = vec4(vColor, 1.0); }\n";

}  // namespace

TEST(GlProgram, FailuresNameTheProgramAndTheStage) {
    PlatformOptions options;
    options.title = "gl_tests";
    options.pauseOnFocusLoss = false;
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options, error);
    GL_CASE_REQUIRES(platform && platform->HasGraphicsContext(), "no display: " << error);

    struct Case {
        const char* name;
        std::string vertex;
        std::string fragment;
        const char* says;  // empty: it links
    };
    const Case cases[] = {
        {"good", kVertex, kFragment, ""},
        {"vertex typo", "void main() { gl_Position = vec4(0.0) }\n", kFragment, "Shader \"vertex typo\" did not compile (vertex stage): "},
        {"fragment typo", kVertex, "out vec4 oColor;\nvoid main() { oColor = undeclared; }\n",
         "Shader \"fragment typo\" did not compile (fragment stage): "},
        // Each stage compiles; the two disagree on what is passed between them.
        {"unmatched", kVertex, "in vec4 vColor;\nout vec4 oColor;\nvoid main() { oColor = vColor; }\n",
         "Shader \"unmatched\" did not link: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const GLuint program = BuildGlProgram(c.name, Header() + c.vertex, Header() + c.fragment, why);
        if (std::string(c.says).empty()) {
            EXPECT_NE(program, 0u) << why;
            EXPECT_TRUE(why.empty()) << why;
            glDeleteProgram(program);
            continue;
        }
        EXPECT_EQ(program, 0u);
        EXPECT_EQ(why.rfind(c.says, 0), 0u) << why;
        EXPECT_GT(why.size(), std::string(c.says).size()) << "the driver's reason is missing";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
