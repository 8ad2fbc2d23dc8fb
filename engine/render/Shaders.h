#pragma once
// GLSL sources. The bodies stay inside the GLSL ES 3.00 subset (explicit attribute and output
// locations, precision statements, no features beyond ES 3.0), so only the #version line differs
// between desktop GL 3.3 core and GLES 3.0.

#include <initializer_list>
#include <string>

namespace engine {

enum class ShaderDialect { Gl33Core, Gles30 };

// A program's stage is its pieces in order: the shared ones (instance inputs, lighting) first.
struct ShaderSources {
    static const char* const kMeshInputs;    // vertex stage: the mesh and instance attributes
    static const char* const kLighting;      // either stage: Shade(), the scene's lights on a surface
    // Lit per pixel, for everything seen at some size.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    // Lit per corner, for looks small on screen (their coarsest level), where a triangle covers a few
    // pixels and per-pixel lighting would look the same at many times the cost.
    static const char* const kMeshVertexLitVertex;
    static const char* const kMeshVertexLitFragment;
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;

    // "#version 330 core" or "#version 300 es" followed by the pieces.
    static std::string WithHeader(std::initializer_list<const char*> pieces, ShaderDialect dialect);
};

}  // namespace engine
