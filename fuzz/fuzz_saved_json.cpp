// Feeds arbitrary bytes to the saved JSON readers as the "LevelStatus" and per-skin texts, through the
// real SaveManager and an in-memory store. Besides memory errors it traps on lost data: a text the
// readers reject must sit unchanged in its backup key, one they accept must survive a save and reread,
// and the repairing readers give back exactly what an exact text holds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/LevelStatus.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SavedJson.h"

namespace {

using engine::KeyValueStore;
using game::SaveManager;

struct Harness {
    KeyValueStore store = KeyValueStore::InMemory();
    SaveManager save;

    Harness() {
        engine::Log::SetEchoToStderr(false);
        KeyValueStore::SetShared(&store);
    }
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// Either the reader kept the text where it was, or it moved it, byte for byte, to the first backup.
void CheckNothingLost(const KeyValueStore& store, const std::string& key, std::string_view text, bool accepted) {
    const std::string backupKey = key + ".backup-1";
    if (accepted || text.empty()) {
        Check(!store.HasKey(backupKey));
        Check(store.GetString(key) == text);
    } else {
        Check(!store.HasKey(key));
        Check(store.GetString(backupKey) == text);
    }
}

template <class Parse, class Get, class Save>
void CheckSkinArray(Harness& h, const char* key, std::string_view text, Parse parse, Get get, Save save) {
    const auto values = get();
    std::string error;
    CheckNothingLost(h.store, key, text, parse(text, error).has_value());
    if (values) {
        save(*values);
        Check(get() == values);
    }
}

// The repairing reader: an exact text comes back entry for entry; any other is kept in its backup and
// what it yields is at most one entry per comma-separated piece.
template <class Recover, class Strict>
void CheckRecovery(Harness& h, const char* key, std::string_view text, Recover recover, Strict strict) {
    h.store.DeleteAll();
    h.store.SetString(key, text);
    const auto entries = recover();
    if (text.empty()) {
        Check(!entries.has_value());
        return;
    }
    Check(entries.has_value());
    std::string error;
    const auto exact = strict(text, error);
    if (exact) {
        Check(entries->size() == exact->size());
        for (size_t i = 0; i < exact->size(); ++i) Check((*entries)[i] == (*exact)[i]);
    } else {
        CheckNothingLost(h.store, key, text, false);
        size_t pieces = 1;
        for (const char c : text) pieces += c == ',' ? 1 : 0;
        Check(entries->size() <= pieces);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    h.store.DeleteAll();
    for (const char* key : {"LevelStatus", "BoughtSkinStatus", "SkinUpgrades", "NewSkinStatus"}) h.store.SetString(key, text);

    // Level results: read one level, then store a result the way level completion does.
    std::string error;
    const int level = 1 + static_cast<int>(size % 7);
    const game::LevelStatus before = h.save.GetLevelStatus(level);
    const auto read = game::LevelStatusListFromJson(text, error);
    Check(read == game::LevelStatusListFromJsonTree(text, error));  // the direct reader agrees with the parse
    CheckNothingLost(h.store, "LevelStatus", text, read.has_value());
    const game::LevelStatus ours{level, 3, 9, 2, 1, 40};
    h.save.SetLevelStatus(level, ours.Nuggets, ours.Enemies, ours.EnemiesKilled, ours.Coins, ours.Moves);
    const game::LevelStatus after = h.save.GetLevelStatus(level);
    Check(!h.store.HasKey("LevelStatus.backup-2"));
    Check(after == (before.LevelNumber != -1 && before.Nuggets >= ours.Nuggets ? before : ours));

    CheckSkinArray(
        h, "BoughtSkinStatus", text, game::BoolArrayFromJson, [&] { return h.save.GetSkinBoughtStatus(); },
        [&](const auto& values) { h.save.SaveSkinBoughtStatus(values); });
    CheckSkinArray(
        h, "SkinUpgrades", text, game::IntArrayFromJson, [&] { return h.save.GetSkinUpgrades(); },
        [&](const auto& values) { h.save.SaveSkinUpgradeStatus(values); });
    CheckSkinArray(
        h, "NewSkinStatus", text, game::BoolArrayFromJson, [&] { return h.save.GetSkinNewStatus(); },
        [&](const auto& values) { h.save.SaveNewSkinStatus(values); });

    CheckRecovery(
        h, "BoughtSkinStatus", text, [&] { return h.save.RecoverSkinBoughtStatus(); }, game::BoolArrayFromJson);
    CheckRecovery(
        h, "NewSkinStatus", text, [&] { return h.save.RecoverSkinNewStatus(); }, game::BoolArrayFromJson);
    CheckRecovery(
        h, "SkinUpgrades", text, [&] { return h.save.RecoverSkinUpgrades(); }, game::IntArrayFromJson);
    return 0;
}
