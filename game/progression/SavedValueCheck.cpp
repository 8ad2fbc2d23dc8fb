// The wake-up check of the saved values: each must be of its kind and form and one the game itself
// could have saved. A bad value is kept under a backup key and replaced by the nearest sound value:
// the one the last good copy holds, else one rebuilt from the other keys or brought into range. So a
// damaged save never freezes, wraps or softlocks the game, and never silently costs the progress.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/DailySpinCalendar.h"
#include "game/progression/SaveNotices.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SavedJson.h"

namespace game {
namespace {

using engine::KeyValueStore;
using engine::ValueKind;
using engine::ValueState;

constexpr int IntMax = std::numeric_limits<int>::max();

std::optional<int> StoredInt(const KeyValueStore& store, std::string_view key) {
    if (store.StateOf(key, ValueKind::Int) != ValueState::Sound) return std::nullopt;
    return store.GetInt(key);
}

std::optional<std::string> StoredText(const KeyValueStore& store, std::string_view key) {
    if (store.StateOf(key, ValueKind::Text) != ValueState::Sound) return std::nullopt;
    return store.GetString(key);
}

// Why a text is not of its saved form; nothing when it is.
using TextCheck = std::function<std::optional<std::string>(const std::string& text)>;

template <class T>
TextCheck ParsesWith(std::optional<T> (*read)(std::string_view, std::string&), size_t maxLength) {
    return [read, maxLength](const std::string& text) -> std::optional<std::string> {
        std::string error;
        const std::optional<T> value = read(text, error);
        if (!value) return error;
        if (value->size() > maxLength) return fmt::format("it holds {} entries, more than {}", value->size(), maxLength);
        return std::nullopt;
    };
}

// The highest level with a saved result; nothing when no readable list is saved.
std::optional<int> HighestSavedResult(const KeyValueStore& store) {
    const std::optional<std::string> text = StoredText(store, "LevelStatus");
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    const std::optional<std::vector<LevelStatus>> list = LevelStatusListFromJson(*text, error);
    if (!list) return std::nullopt;
    int highest = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].LevelNumber != -1) highest = static_cast<int>(i) + 1;
    }
    return highest;
}

int PlayedCount(const std::vector<LevelStatus>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const LevelStatus& r) { return r.LevelNumber != -1; }));
}

std::optional<std::vector<LevelStatus>> StoredResults(const KeyValueStore& store) {
    const std::optional<std::string> text = StoredText(store, "LevelStatus");
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    return LevelStatusListFromJson(*text, error);
}

template <class T>
std::optional<std::vector<T>> StoredArray(const KeyValueStore& store, std::string_view key,
                                          std::optional<std::vector<T>> (*read)(std::string_view, std::string&)) {
    const std::optional<std::string> text = StoredText(store, key);
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    return read(*text, error);
}

// Why a result could never have been saved: the game gives 0 to 3 nuggets and pays no negative coins.
std::optional<std::string> UnreachableResult(const std::vector<LevelStatus>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const LevelStatus& r = list[i];
        if (r.LevelNumber == -1) continue;
        if (r.Nuggets < 0 || r.Nuggets > 3) return fmt::format("level {} holds {} nuggets, not 0 to 3", i + 1, r.Nuggets);
        if (r.Coins < 0) return fmt::format("level {} holds {} coins", i + 1, r.Coins);
    }
    return std::nullopt;
}

const char* StateReason(ValueState state) {
    return state == ValueState::OtherKind ? "it holds a value of another kind" : "its value is not of its kind's form";
}

}  // namespace

void SaveManager::CheckSavedValues() {
    KeyValueStore& store = Store();
    // Every repair lands in one commit, and none of them refreshes the last good copy.
    KeyValueStore::Transaction repairs(store, false);

    // `salvaged`: a text its reader salvages entry by entry (the per-skin lists) is only replaced by a
    // sound copy; without one it is left for the reader, which keeps what it can read.
    const auto checkText = [&](std::string_view key, const TextCheck& check, bool salvaged = false,
                               const std::function<std::optional<std::string>(const std::string&)>& rebuild = nullptr) {
        const ValueState state = store.StateOf(key, ValueKind::Text);
        if (state == ValueState::Missing) return;
        std::optional<std::string> problem;
        if (state != ValueState::Sound) {
            problem = StateReason(state);
        } else if (const std::string text = store.GetString(key); !text.empty()) {
            problem = check(text);
        }
        if (!problem) return;
        std::optional<std::string> sound = LastGoodText(key);
        if (sound && !sound->empty() && check(*sound)) sound.reset();
        if (!sound && rebuild && state == ValueState::Sound) sound = rebuild(store.GetString(key));
        if (salvaged && !sound) return;
        Repair(key, *problem, [&] {
            if (sound) store.SetString(key, *sound);
        });
        if (sound) engine::Log::Warningf("Saved \"{}\" is back as the last good copy holds it", key);
    };

    // `lo`..`hi` is the sound range; `rebuild` gives the nearest sound value from the stored one (or
    // from nothing, for a value of the wrong form), and is asked before the copy when `rebuildFirst`.
    const auto checkInt = [&](std::string_view key, int lo, int hi,
                              const std::function<std::optional<int>(std::optional<int>)>& rebuild, bool rebuildFirst = false) {
        const ValueState state = store.StateOf(key, ValueKind::Int);
        if (state == ValueState::Missing) return;
        const std::optional<int> stored = StoredInt(store, key);
        if (stored && *stored >= lo && *stored <= hi) return;
        const std::string problem =
            stored ? fmt::format("{} is outside {} to {}", *stored, lo, hi) : std::string(StateReason(state));
        const auto inRange = [&](std::optional<int> value) {
            return value && *value >= lo && *value <= hi ? value : std::nullopt;
        };
        std::optional<int> sound = rebuildFirst ? inRange(rebuild(stored)) : std::nullopt;
        if (!sound) sound = inRange(LastGoodInt(key));
        if (!sound) sound = inRange(rebuild(stored));
        Repair(key, problem, [&] {
            if (sound) store.SetInt(key, *sound);
        });
        if (sound) engine::Log::Warningf("Saved \"{}\" is now {}", key, *sound);
    };
    const auto clampInto = [](int lo, int hi) {
        return [lo, hi](std::optional<int> stored) -> std::optional<int> {
            if (!stored) return std::nullopt;
            return std::clamp(*stored, lo, hi);
        };
    };
    const auto nothing = [](std::optional<int>) -> std::optional<int> { return std::nullopt; };

    // The texts first: the level reached is checked against the results.
    const TextCheck resultsForm = ParsesWith<std::vector<LevelStatus>>(LevelStatusListFromJson, MaxLevelNumber);
    checkText(
        "LevelStatus",
        [&](const std::string& text) -> std::optional<std::string> {
            if (std::optional<std::string> problem = resultsForm(text)) return problem;
            std::string error;
            return UnreachableResult(*LevelStatusListFromJson(text, error));
        },
        false,
        // Results of a readable list brought into range: the level stays won.
        [&](const std::string& text) -> std::optional<std::string> {
            std::string error;
            std::optional<std::vector<LevelStatus>> list = LevelStatusListFromJson(text, error);
            if (!list) return std::nullopt;
            for (LevelStatus& r : *list) {
                r.Nuggets = std::clamp(r.Nuggets, 0, 3);
                r.Coins = std::max(r.Coins, 0);
            }
            return LevelStatusListToJson(*list);
        });
    checkText("BoughtSkinStatus", ParsesWith<std::vector<bool>>(BoolArrayFromJson, 10000), true);
    checkText("NewSkinStatus", ParsesWith<std::vector<bool>>(BoolArrayFromJson, 10000), true);
    checkText("SkinUpgrades", ParsesWith<std::vector<int>>(IntArrayFromJson, 10000), true);

    CatchUpWithLastGoodCopy();

    // The results list grows with every level won, so the level reached is never ahead of it; a bad
    // value is rebuilt from the results rather than from an older copy.
    const std::optional<int> highest = HighestSavedResult(store);
    const int maxLevelCeiling = std::min(highest.value_or(MaxLevelNumber), MaxLevelNumber);
    checkInt(
        "MaxLevel", 0, maxLevelCeiling,
        [&](std::optional<int> stored) -> std::optional<int> {
            if (highest) return *highest;
            return stored ? std::optional<int>(std::clamp(*stored, 0, MaxLevelNumber)) : std::nullopt;
        },
        true);
    const int reached = StoredInt(store, "MaxLevel").value_or(0);
    checkInt("Level", 1, reached + 1, clampInto(1, reached + 1));
    checkInt("Coin", 0, IntMax, clampInto(0, IntMax));
    // Coins picked up in a level the last run did not finish: the level is played again, so they go.
    if (const std::optional<int> awaiting = StoredInt(store, "CoinsAwaitingWin")) {
        const int coins = StoredInt(store, "Coin").value_or(0);
        const int kept = std::max(0, coins - std::max(0, *awaiting));
        engine::Log::Infof("{} coins were picked up in a level that was not finished; the balance goes back to {}", *awaiting,
                           kept);
        store.SetInt("Coin", kept);
        store.DeleteKey("CoinsAwaitingWin");
    } else if (store.HasKey("CoinsAwaitingWin")) {
        store.DeleteKey("CoinsAwaitingWin");
    }
    checkInt("XPLevel", 1, ExpManager::MaxPlayerLevel, clampInto(1, ExpManager::MaxPlayerLevel));
    // Experience inside a level stays below that level's threshold: at the threshold the level goes up.
    const int playerLevel = StoredInt(store, "XPLevel").value_or(1);
    const int threshold = ExpManager::CalculateXPFromLevel(playerLevel);
    checkInt("XPAmount", 0, threshold - 1, clampInto(0, threshold - 1));
    checkInt("CurrentSkin", 0, IntMax, clampInto(0, IntMax));
    // Any whole number is a sound flag or seed; only the form is checked.
    for (const char* key : {"Seed", "TutorialStatus", "VibrationStatus", "HasPersonalizedAds"}) {
        checkInt(key, std::numeric_limits<int>::min(), IntMax, nothing);
    }

    // A day after today is a clock that was ahead, or damage: it reads as today, or the wheel (and the
    // rating prompt) would wait for it for ever.
    const int today = SystemDailyClock().Now().day;
    checkInt("DailyRewardDay", 0, today, clampInto(0, today));
    checkInt("DailyRewardPendingPrize", 0, IntMax, nothing);
    const int utcToday = static_cast<int>(engine::ReviewPrompt::SystemToday().time_since_epoch().count());
    checkInt("ReviewLastRequestDay", 0, utcToday, clampInto(0, utcToday));
    checkInt("ReviewRequests", 0, engine::ReviewPrompt::MaxRequestsPerYear, clampInto(0, engine::ReviewPrompt::MaxRequestsPerYear));
    for (const char* key : {"ReviewYear", "ReviewNeverAsk", "ReducedMotion", "PatternedPaint"}) {
        checkInt(key, std::numeric_limits<int>::min(), IntMax, nothing);
    }

    const ValueState volumeState = store.StateOf("AudioVolume", ValueKind::Float);
    const float volume = volumeState == ValueState::Sound ? store.GetFloat("AudioVolume") : 1.0f;
    if (volumeState == ValueState::OtherKind || volumeState == ValueState::BadForm || !(volume >= 0.0f && volume <= 1.0f)) {
        const float sound = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
        Repair("AudioVolume",
               volumeState == ValueState::Sound ? fmt::format("{} is outside 0 to 1", volume) : StateReason(volumeState),
               [&] { store.SetFloat("AudioVolume", sound); });
    }
}

void SaveManager::CatchUpWithLastGoodCopy() {
    const KeyValueStore* copy = LastGoodCopy();
    if (!copy) return;
    KeyValueStore& store = Store();
    // Progress never goes back: a store that holds less of it than its last good copy has lost it to
    // damage that reads as "never saved" (a key renamed, a list cut short but well formed), so the
    // copy's part comes back. Coins are not progress (they are spent), and only values of sound form
    // are compared: those of another form were dealt with before.
    const auto restore = [&](std::string_view key, std::string_view reason, const std::function<void()>& write) {
        engine::Log::Warningf("Saved \"{}\" is behind the last good copy ({}); taking the copy's", key, reason);
        if (store.HasKey(key)) {
            Repair(key, reason, write);
        } else {
            write();
            SaveNotices::Raise(SaveNotices::RestoredFromCopy(key));
        }
    };

    if (const std::optional<std::vector<LevelStatus>> copied = StoredResults(*copy)) {
        // A text of another form is left as the form check left it.
        const ValueState state = store.StateOf("LevelStatus", ValueKind::Text);
        const std::optional<std::vector<LevelStatus>> stored = StoredResults(store);
        if (stored || state == ValueState::Missing || (state == ValueState::Sound && store.GetString("LevelStatus").empty())) {
            std::vector<LevelStatus> merged = stored.value_or(std::vector<LevelStatus>{});
            bool behind = false;
            if (merged.size() < copied->size()) {
                LevelStatus notPlayed;
                notPlayed.LevelNumber = -1;
                merged.resize(copied->size(), notPlayed);
            }
            for (size_t i = 0; i < copied->size(); ++i) {
                const LevelStatus& old = (*copied)[i];
                if (old.LevelNumber == -1) continue;
                if (merged[i].LevelNumber == -1 || old.Nuggets > merged[i].Nuggets) {
                    merged[i] = old;
                    behind = true;
                }
            }
            if (behind) {
                restore("LevelStatus",
                        fmt::format("{} results where the copy holds {}", stored ? PlayedCount(*stored) : 0, PlayedCount(*copied)),
                        [&] { store.SetString("LevelStatus", LevelStatusListToJson(merged)); });
            }
        }
    }

    const auto catchUpInt = [&](std::string_view key) {
        const std::optional<int> old = StoredInt(*copy, key);
        if (!old) return;
        const ValueState state = store.StateOf(key, ValueKind::Int);
        if (state != ValueState::Missing && state != ValueState::Sound) return;
        const std::optional<int> now = StoredInt(store, key);
        if (now && *now >= *old) return;
        restore(key, now ? fmt::format("{} where the copy holds {}", *now, *old) : std::string("missing"),
                [&] { store.SetInt(key, *old); });
    };
    catchUpInt("MaxLevel");
    catchUpInt("DailyRewardDay");  // a lost day would give a second free spin
    if (StoredInt(*copy, "TutorialStatus") == 1 && StoredInt(store, "TutorialStatus") != 1) catchUpInt("TutorialStatus");

    // The player level with the experience inside it, as one pair.
    const std::optional<int> oldLevel = StoredInt(*copy, "XPLevel");
    if (oldLevel && store.StateOf("XPLevel", ValueKind::Int) != ValueState::OtherKind &&
        store.StateOf("XPLevel", ValueKind::Int) != ValueState::BadForm) {
        const int oldAmount = StoredInt(*copy, "XPAmount").value_or(0);
        const std::optional<int> level = StoredInt(store, "XPLevel");
        const int amount = StoredInt(store, "XPAmount").value_or(0);
        if (!level || std::pair(*level, amount) < std::pair(*oldLevel, oldAmount)) {
            restore("XPLevel", level ? fmt::format("player level {} where the copy holds {}", *level, *oldLevel) : "missing", [&] {
                store.SetInt("XPLevel", *oldLevel);
                store.SetInt("XPAmount", oldAmount);
            });
        }
    }

    // Rocks owned and their upgrades, entry by entry: what either holds is kept.
    const auto catchUpArray = [&]<class T>(std::string_view key, std::optional<std::vector<T>> (*read)(std::string_view, std::string&),
                                          std::string (*write)(const std::vector<T>&)) {
        const std::optional<std::vector<T>> old = StoredArray<T>(*copy, key, read);
        if (!old) return;
        const ValueState state = store.StateOf(key, ValueKind::Text);
        const std::optional<std::vector<T>> now = StoredArray<T>(store, key, read);
        // A text of another form is the reader's to salvage.
        if (!now && state == ValueState::Sound && !store.GetString(key).empty()) return;
        if (!now && state != ValueState::Missing && state != ValueState::Sound) return;
        std::vector<T> merged = now.value_or(std::vector<T>{});
        if (merged.size() < old->size()) merged.resize(old->size(), T{});
        bool behind = false;
        for (size_t i = 0; i < old->size(); ++i) {
            if ((*old)[i] > merged[i]) {
                merged[i] = (*old)[i];
                behind = true;
            }
        }
        if (behind) restore(key, now ? "entries lost" : "missing", [&] { store.SetString(key, write(merged)); });
    };
    catchUpArray.operator()<bool>("BoughtSkinStatus", BoolArrayFromJson, BoolArrayToJson);
    catchUpArray.operator()<int>("SkinUpgrades", IntArrayFromJson, IntArrayToJson);
}

const engine::KeyValueStore* SaveManager::LastGoodCopy() {
    if (!lastGoodCopyRead_) {
        lastGoodCopyRead_ = true;
        lastGoodCopy_ = Store().ReadLastGoodCopy();
    }
    return lastGoodCopy_.get();
}

std::optional<int> SaveManager::LastGoodInt(std::string_view key) {
    const KeyValueStore* copy = LastGoodCopy();
    return copy ? StoredInt(*copy, key) : std::nullopt;
}

std::optional<std::string> SaveManager::LastGoodText(std::string_view key) {
    const KeyValueStore* copy = LastGoodCopy();
    return copy ? StoredText(*copy, key) : std::nullopt;
}

}  // namespace game
