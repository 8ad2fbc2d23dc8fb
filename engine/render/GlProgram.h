#pragma once
// Builds a GL program from a vertex and a fragment source: the one place shaders are compiled and
// linked, so the scene's and the interface's programs fail the same way, each naming itself.

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace engine {

// The linked program, or 0 with `error` saying which program and stage failed and the driver's log:
// "Shader \"NAME\" did not compile (fragment stage): LOG" or "Shader \"NAME\" did not link: LOG".
GLuint BuildGlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource,
                      std::string& error);

}  // namespace engine
