// The page draws through WebGL 2, which is OpenGL ES 3.0: the engine's GL code includes its loader's
// header, and here that is the ES 3.0 header with the loader's two questions answered.
#pragma once
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
