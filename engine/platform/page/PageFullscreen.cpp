#include "engine/platform/page/PageFullscreen.h"

#include <emscripten.h>

namespace engine {

namespace {

// SDL's own request would wait for the next input event the page hands it, which is the player's
// next tap: the switch would seem dead. The canvas asks at once instead, which browsers grant while
// the tap that flipped the switch (a frame ago) still counts as the player's.
EM_JS(void, page_set_fullscreen, (int on), { if (Module.setFullscreen) Module.setFullscreen(!!on); });
EM_JS(int, page_is_fullscreen, (), { return Module.isFullscreen && Module.isFullscreen() ? 1 : 0; });

}  // namespace

void PageSetFullscreen(bool fullscreen) { page_set_fullscreen(fullscreen ? 1 : 0); }

bool PageIsFullscreen() { return page_is_fullscreen() != 0; }

}  // namespace engine
