#pragma once
// GLSL sources. The bodies stay inside the GLSL ES 3.00 subset (explicit attribute and output
// locations, precision statements, no features beyond ES 3.0), so only the #version line differs
// between desktop GL 3.3 core and GLES 3.0.

#include <string>

namespace engine {

enum class ShaderDialect { Gl33Core, Gles30 };

struct ShaderSources {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;

    // "#version 330 core" or "#version 300 es" followed by the body.
    static std::string WithHeader(const char* body, ShaderDialect dialect);
};

}  // namespace engine
