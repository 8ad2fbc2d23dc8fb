#pragma once
// Every event of the scene's bus and every payload key, spelled once. Publishers and listeners use these
// names, so a typo no longer compiles into an event nobody hears. The strings are the protocol and
// never change; a payload read with another kind than the one given here throws (EventArgs).

#include <string_view>

namespace game {

namespace events {

// SwipeInput, for an accepted swipe. Carries keys::SwipeDir (Direction).
inline constexpr std::string_view Swiped = "Swiped";
// LevelManager::MovePlayer, once the rock has moved at least one cell. Carries keys::MoveDirection (Direction).
inline constexpr std::string_view PlayerMoved = "PlayerMoved";
// LevelGraphicsManager, when a plain roll's animation ends (a roll ending in a bounce does not). Empty.
inline constexpr std::string_view PlayerMoveEnded = "PlayerMoveEnded";
// LevelManager, once per enemy that stopped the rock. Carries keys::Row, keys::Column (int),
// keys::Delay (float, seconds from the roll's start) and keys::Direction (Direction).
inline constexpr std::string_view DamageEnemy = "DamageEnemy";
// LevelManager, once per enemy the rock flattened, in the order it reached them. Same payload as DamageEnemy.
inline constexpr std::string_view DestroyEnemy = "DestroyEnemy";
// LevelManager, once per flattened body the rock rolled over. Same payload as DamageEnemy.
inline constexpr std::string_view SplatEnemy = "SplatEnemy";
// LevelManager::CheckWin, when no unpainted cell remains. Empty.
inline constexpr std::string_view LevelComplete = "Level Complete";
// LevelGraphicsManager::BuildLevel, once per enemy cell, rows outer. Carries keys::Position (vector, the
// cell's world position), keys::GridX (int, row) and keys::GridY (int, column).
inline constexpr std::string_view SpawnEnemy = "Spawn Enemy";
// The wallet, after every change of the balance it has saved (a killed enemy's coins, level bonuses,
// prices, gifts): a notice for whoever watches the coins; paying goes through the wallet itself.
// Carries keys::CoinAmount (int, the signed change of the balance).
inline constexpr std::string_view ChangedCoinAmount = "Changed Coin Amount";
// MainMenuHUDManager when play starts from the menu; GameManager after setting up the next level. Empty.
inline constexpr std::string_view ResetLevelCoins = "Reset Level Coins";
// The level selector, for a chosen level. Carries keys::Level (int).
inline constexpr std::string_view LevelSelected = "Level Selected";
// GameHUDManager::OnNextLevelTap. Carries keys::ReplayLevel (bool, true to play the same level again).
inline constexpr std::string_view LoadNextLevel = "Load Next Level";
// GameHUDManager::OnBackToMenuTap. Empty.
inline constexpr std::string_view ExitLevel = "Exit Level";
// PauseWindow::OnRestartTap, from the pause window: the attempt is given up and the same level
// built again. Empty.
inline constexpr std::string_view RestartLevel = "Restart Level";
// LevelCompleteCard::RewardSuccess, after the level-complete window's rewarded video. Empty.
inline constexpr std::string_view DoubleLevelCoins = "Double Level Coins";
// LevelCompleteCard::RewardSuccess, right after DoubleLevelCoins and with the same record. Empty.
inline constexpr std::string_view DoubleLevelXP = "Double Level XP";
// AdManager::OnVideoWatch. Empty.
inline constexpr std::string_view LevelEndAdViewed = "LevelEndAdViewed";
// The loading screen, when the scene load reports completion; nobody listens. Empty.
inline constexpr std::string_view FinishedLoading = "Finished Loading";

}  // namespace events

namespace keys {

inline constexpr std::string_view SwipeDir = "swipeDir";            // Swiped: Direction
inline constexpr std::string_view MoveDirection = "moveDirection";  // PlayerMoved: Direction
inline constexpr std::string_view Row = "row";                      // enemy events: int
inline constexpr std::string_view Column = "column";                // enemy events: int
inline constexpr std::string_view Delay = "delay";                  // enemy events: float seconds
inline constexpr std::string_view Direction = "direction";          // enemy events: Direction
inline constexpr std::string_view Position = "position";            // Spawn Enemy: vector
inline constexpr std::string_view GridX = "gridX";                  // Spawn Enemy: int, the row
inline constexpr std::string_view GridY = "gridY";                  // Spawn Enemy: int, the column
inline constexpr std::string_view CoinAmount = "coinAmount";        // Changed Coin Amount: int
inline constexpr std::string_view Level = "level";                  // Level Selected: int
inline constexpr std::string_view ReplayLevel = "replayLevel";      // Load Next Level: bool

}  // namespace keys

}  // namespace game
