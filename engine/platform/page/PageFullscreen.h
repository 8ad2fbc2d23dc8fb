#pragma once
// Full screen in a page is the browser's to grant: the canvas asks for it (web/pre.js), and the answer
// comes after the frame that asked.

namespace engine {

void PageSetFullscreen(bool fullscreen);
// The canvas is full screen, or a request for it is still unanswered.
bool PageIsFullscreen();

}  // namespace engine
