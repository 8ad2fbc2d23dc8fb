#pragma once
// What a rock's damage means in play, in the words the Rocks screen uses: the strongest goblin it
// flattens in one roll. Read from the goblins' own health, so the screen cannot promise what the
// board does not do.

#include <string>

namespace game::content {

// The English text (translated where it is shown) for a rock of `damage`.
std::string RockEffect(int damage);

}  // namespace game::content
