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
    static const char* const kLighting;      // fragment stage: Shade(), the scene's lights on a surface
    // Lit per pixel. Lighting small looks per corner was tried: in software GL the vertex stage runs on
    // the one drawing thread while fragments spread over every core, so it made crowded frames slower.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kSlabGridVertex;
    static const char* const kSlabGridFragment;  // needs kLighting before it
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;

    // "#version 330 core" or "#version 300 es" followed by the pieces.
    static std::string WithHeader(std::initializer_list<const char*> pieces, ShaderDialect dialect);
};

}  // namespace engine
