/*
 * Turns the three shared enumerations into fixed text by plain switches; the views point at string
 * literals, so they stay valid for the whole run and no caller owns them.
 */
#include "game/core/Constants.h"

namespace game {

std::string_view ToString(Direction direction) {
    switch (direction) {
        case Direction::Up: return "Up";
        case Direction::Right: return "Right";
        case Direction::Down: return "Down";
        case Direction::Left: return "Left";
        case Direction::NULL_: return "NULL";
    }
    // Reached only by a number outside the enumeration, such as a cast 7, which then reads the
    // same as NULL_.
    return "NULL";
}

std::string_view ToString(EnemyType type) {
    switch (type) {
        case EnemyType::CoinBag: return "CoinBag";
        case EnemyType::Soldier: return "Soldier";
        case EnemyType::Royal: return "Royal";
        case EnemyType::Shield: return "Shield";
        case EnemyType::Brute: return "Brute";
    }
    return "CoinBag";
}

std::string_view ToString(BlockState state) {
    switch (state) {
        case BlockState::Solid: return "Solid";
        case BlockState::Empty: return "Empty";
        case BlockState::Painted: return "Painted";
        case BlockState::EmptyEnemy: return "EmptyEnemy";
        case BlockState::PaintedEnemy: return "PaintedEnemy";
        case BlockState::FlattenedEnemy: return "FlattenedEnemy";
        case BlockState::FlattenedAndEnemy: return "FlattenedAndEnemy";
    }
    // BlockMatrix::State casts a cell's number unchecked, so a cell holding 9 ends here and reads
    // as a wall.
    return "Solid";
}

}  // namespace game
