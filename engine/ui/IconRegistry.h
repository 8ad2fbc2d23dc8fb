#pragma once
// Which picture each icon id shows. The engine's own icons are there from the start; an application
// registers its painters once at start, before the first UiSystem (whose atlas paints what is
// registered when it is made: a later registration shows only in atlases made after it).

#include <string>
#include <vector>

#include "engine/ui/Icon.h"

namespace engine {

namespace iconkit {
class IconPainter;
}

using IconPaint = void (*)(iconkit::IconPainter&);

struct IconEntry {
    std::string name;
    IconPaint paint = nullptr;  // null: an empty cell
};

// Registering an id again replaces its picture (and says so on stderr); ids below FirstAppIcon are
// the engine's and are refused.
void RegisterIcon(Icon icon, std::string name, IconPaint paint);

// Every id up to the highest registered, by id; ids nobody registered have an empty entry.
std::vector<IconEntry> RegisteredIcons();

}  // namespace engine
