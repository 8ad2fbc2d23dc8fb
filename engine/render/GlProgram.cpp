/*
 * Turns a vertex and a fragment source into a linked GL program. The stages compile in order and
 * the first failure ends the build, so `error` describes a single problem; on success it is left
 * untouched. Both functions need a current GL context, and the caller owns the program returned.
 */
#include "engine/render/GlProgram.h"

#include <fmt/format.h>

namespace engine {

namespace {

GLuint CompileStage(std::string_view name, GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The driver writes at most 2047 characters and a terminator here, so a longer log is cut
    // short.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = fmt::format("Shader \"{}\" did not compile ({} stage): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint BuildGlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource,
                      std::string& error) {
    const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return 0;
    const GLuint fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        // The vertex stage has compiled by now and no program holds it yet, so it must be freed
        // here.
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Flagged for deletion; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    error = fmt::format("Shader \"{}\" did not link: {}", name, log);
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine
