#pragma once
// What the player must be told about their saved progress: it was restored from a copy, it cannot be
// saved, or a damaged value was repaired. The store and the save manager raise notices as they find
// things; the menu's notice shows them and takes them. Wording is for the player, short and plain.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

class SaveNotices {
public:
    // Adds a notice unless the same text is already waiting.
    static void Raise(std::string text);
    // The notices waiting to be shown, oldest first; they are gone afterwards.
    static std::vector<std::string> Take();
    static bool Pending();
    static void Clear();

    // The notice for how opening `store` went; nothing when it opened healthy.
    static void RaiseForStore(const engine::KeyValueStore& store);
    // A notice when writes to `store` have failed since the last call, and another once the changes
    // that waited for room are saved.
    static void RaiseForFailedWrites(const engine::KeyValueStore& store);

    // The texts, for the places that raise them.
    static std::string Repaired(std::string_view key, std::string_view backupKey);
    static std::string RestoredFromCopy(std::string_view key);
    static std::string SecondCopy(const std::filesystem::path& dataDir);
    // A browser's second tab: a page's player knows tabs, not data folders.
    static std::string SecondTab();
};

}  // namespace game
