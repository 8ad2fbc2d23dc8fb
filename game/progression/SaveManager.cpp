/*
 * Reads and writes the player's settings, level results, progress, skins and daily prize as named
 * values in one key-value store. Most getters first ask Holds, which moves a value of the wrong
 * kind or form to a backup key, so even a plain read may change the store. The JSON lists take a
 * second step: a text that fails to parse is backed up as well, and the caller gets nothing. Awake
 * repairs the saved values before Start loads the vibration setting. Vibration, reduced motion and
 * patterned paint are also held in fields, so a change to their keys has to reach the fields too.
 */
#include "game/progression/SaveManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/SaveNotices.h"
#include "game/progression/SavedJson.h"

namespace game {
namespace {

using engine::KeyValueStore;
using engine::Log;
using engine::ValueKind;

// These texts are the names under which values lie in existing saves. Changing one makes the value
// saved under the old name read as missing, and the getters then fall back to their defaults.
constexpr std::string_view TutorialStatusKey = "TutorialStatus";
constexpr std::string_view PersonalizedAdsKey = "HasPersonalizedAds";
constexpr std::string_view AudioVolumeKey = "AudioVolume";
constexpr std::string_view VibrationStatusKey = "VibrationStatus";
constexpr std::string_view LevelStatusKey = "LevelStatus";
constexpr std::string_view LevelParsKey = "LevelPars";
constexpr std::string_view ReducedMotionKey = "ReducedMotion";
constexpr std::string_view PatternedPaintKey = "PatternedPaint";
constexpr std::string_view LanguageKey = "Language";
constexpr std::string_view MusicOnKey = "MusicOn";
constexpr std::string_view FullScreenKey = "FullScreen";
constexpr std::string_view LevelKey = "Level";
constexpr std::string_view MaxLevelKey = "MaxLevel";
constexpr std::string_view CoinKey = "Coin";
constexpr std::string_view SeedKey = "Seed";
constexpr std::string_view CurrentSkinKey = "CurrentSkin";
constexpr std::string_view BoughtSkinStatusKey = "BoughtSkinStatus";
constexpr std::string_view SkinUpgradesKey = "SkinUpgrades";
constexpr std::string_view NewSkinStatusKey = "NewSkinStatus";
constexpr std::string_view XPAmountKey = "XPAmount";
constexpr std::string_view XPLevelKey = "XPLevel";
constexpr std::string_view DailyRewardDayKey = "DailyRewardDay";
constexpr std::string_view PendingDailyPrizeKey = "DailyRewardPendingPrize";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The article is part of the phrase because Holds puts it into a sentence: a text stored under an
// integer key is reported as "it holds a text where an integer belongs".
const char* KindPhrase(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "an integer";
        case ValueKind::Float: return "a float";
        case ValueKind::Text: return "a text";
    }
    // Reached only by a kind outside the enumerators above; the switch has no default, so a
    // compiler can warn when a new kind is left out.
    return "a value";
}

// The most of a damaged value a backup key keeps. A huge one would be read and copied with the store
// on every save; the whole of it goes into a file beside the store instead.
constexpr size_t BackupKeyLimit = 64 * 1024;

// Keeps a value too large for a backup key in "<store>.<backup key>", and its first bytes under the key.
bool BackUpLarge(KeyValueStore& store, std::string_view key, const std::string& backupKey, std::string& where) {
    // Takes the value as raw bytes, since its kind or form may be the very thing that is wrong
    // with it.
    const std::optional<std::string> bytes = store.RawBytes(key);
    if (!bytes) return false;
    // The file is written before the key is touched, so a failed write leaves the value where it
    // was. A store held only in memory has no file to sit beside; there just the first 64 KiB are
    // kept and `where` stays empty.
    if (store.Persistent()) {
        const std::filesystem::path file = store.Path().string() + "." + backupKey;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        // A stream that failed to open or to write stays in the failed state, so this one test
        // after the flush covers opening, writing and flushing.
        if (!out.flush()) {
            Log::Errorf("Saved \"{}\" ({} bytes) could not be kept in {}", key, bytes->size(), file.string());
            return false;
        }
        where = fmt::format(" (all {} bytes of it in {})", bytes->size(), file.string());
    }
    // Makes the shortened copy and the removal of the key one change: if either fails, Cancel
    // undoes the other. `false` marks it as no step of progress, so the last good copy is not
    // refreshed from a damaged store.
    KeyValueStore::Transaction move(store, false);
    // substr counts bytes and stops at the limit: of a 200000-byte value the backup key gets the
    // first 65536.
    if (!store.SetString(backupKey, std::string_view(*bytes).substr(0, BackupKeyLimit)) || !store.DeleteKey(key)) {
        move.Cancel();
        return false;
    }
    return true;
}

// Moves an unreadable value to the first free "<key>.backup-<n>", so no later save destroys it; the
// player hears of it, since whatever the value held now reads as missing.
void BackUp(KeyValueStore& store, std::string_view key, std::string_view reason) {
    // Counts up until a name is free, so earlier backups are not overwritten: with "Coin.backup-1"
    // taken, the value goes to "Coin.backup-2". The loop ends after one attempt at a free name,
    // whether or not it worked.
    for (int n = 1;; ++n) {
        const std::string backupKey = fmt::format("{}.backup-{}", key, n);
        if (store.HasKey(backupKey)) continue;
        std::string where;
        // A value of exactly 65536 bytes is still renamed whole; one byte more takes the path
        // through the file.
        const bool kept = store.RawSize(key) > BackupKeyLimit ? BackUpLarge(store, key, backupKey, where)
                                                              : store.RenameKey(key, backupKey);
        if (kept) {
            Log::Warningf("Saved \"{}\" cannot be read ({}); kept it as \"{}\"{} and carrying on without it", key, reason,
                          backupKey, where);
            // Raised only once the value has really been moved. After that the key is missing, so
            // the next read of it finds nothing to back up and raises no second notice.
            SaveNotices::Raise(SaveNotices::Repaired(key, backupKey));
        } else {
            Log::Errorf("Saved \"{}\" cannot be read ({}) and could not be kept as \"{}\"", key, reason, backupKey);
        }
        return;
    }
}

// Whether `key` holds a readable value of `kind`. A value of another kind or of a form the kind does
// not have (20.5 or "abc" as an integer, an integer beyond 32 bits) is backed up first and counts as missing.
bool Holds(KeyValueStore& store, std::string_view key, ValueKind kind) {
    // Only the two damaged states change the store. Missing and Sound return at once, so asking
    // again about a good value costs no write.
    switch (store.StateOf(key, kind)) {
        case engine::ValueState::Missing: return false;
        case engine::ValueState::Sound: return true;
        case engine::ValueState::OtherKind: {
            // The stored kind is looked up before BackUp moves the value away, as the reason text
            // names it.
            const std::optional<ValueKind> stored = store.KindOf(key);
            BackUp(store, key,
                   fmt::format("it holds {} where {} belongs", stored ? KindPhrase(*stored) : "a value of unknown kind",
                               KindPhrase(kind)));
            return false;
        }
        case engine::ValueState::BadForm:
            BackUp(store, key, fmt::format("it is marked as {} but its value is not one", KindPhrase(kind)));
            return false;
    }
    return false;
}

int ReadInt(KeyValueStore& store, std::string_view key, int fallback) {
    // GetInt is reached only after Holds has confirmed a sound integer; the fallback serves a
    // missing or backed-up value and is not saved.
    return Holds(store, key, ValueKind::Int) ? store.GetInt(key, fallback) : fallback;
}

// Reads an integer, saving `fallback` first when there is none, so a later presence test finds it.
int ReadIntSavingDefault(KeyValueStore& store, std::string_view key, int fallback) {
    // By the time the default is written, a damaged value has already been moved to its backup key
    // by Holds, so the write does not destroy it.
    if (!Holds(store, key, ValueKind::Int)) store.SetInt(key, fallback);
    return store.GetInt(key, fallback);
}

// Only a stored 1 counts as true.
bool ReadFlag(KeyValueStore& store, std::string_view key) { return ReadInt(store, key, 0) == 1; }

// The form of the parsers ReadJson and RecoverArray take: a value on success, or nothing with
// `error` filled, which becomes the reason given in the backup's log line.
template <class T>
using JsonReader = std::optional<T> (*)(std::string_view text, std::string& error);

// An empty text counts as missing, as no list was ever saved in it; a broken one is backed up.
template <class T>
std::optional<T> ReadJson(KeyValueStore& store, std::string_view key, JsonReader<T> read) {
    // There are two checks in turn: Holds for the stored kind, then the parser for the text.
    // Either can back the value up, and the caller sees nothing in both cases, just as when no
    // list was saved.
    if (!Holds(store, key, ValueKind::Text)) return std::nullopt;
    const std::string text = store.GetString(key);
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<T> value = read(text, error);
    if (!value) BackUp(store, key, error);
    return value;
}

// Every entry of a per-skin array that can be read. A text that is not exactly of the saved form is
// kept under a backup key and salvaged entry by entry.
template <class T, class Salvage>
std::optional<std::vector<std::optional<T>>> RecoverArray(KeyValueStore& store, std::string_view key,
                                                          JsonReader<std::vector<T>> read, Salvage salvage) {
    if (!Holds(store, key, ValueKind::Text)) return std::nullopt;
    const std::string text = store.GetString(key);
    if (text.empty()) return std::nullopt;
    std::string error;
    // An exact text is returned with every entry filled and the store left alone. Only a text the
    // strict reader refuses goes on to the salvage below.
    if (std::optional<std::vector<T>> exact = read(text, error)) {
        return std::vector<std::optional<T>>(exact->begin(), exact->end());
    }
    // Salvages from the local copy of the text. BackUp then moves the stored one, so the key is
    // missing afterwards and a second call returns nothing until the caller saves a repaired list.
    std::vector<std::optional<T>> entries = salvage(text);
    BackUp(store, key, error);
    // Counts the filled entries for the log: a salvage giving true, empty, false is reported as 2
    // of 3.
    size_t readable = 0;
    for (const auto& entry : entries) readable += entry.has_value() ? 1 : 0;
    Log::Warningf("Repairing saved \"{}\": {} of {} entries could be read", key, readable, entries.size());
    return entries;
}

// Shared by GetLevelStatus and SetLevelStatus, so a damaged list is backed up by whichever of them
// comes first.
std::optional<std::vector<LevelStatus>> ReadLevelStatusList(KeyValueStore& store) {
    return ReadJson<std::vector<LevelStatus>>(store, LevelStatusKey, LevelStatusListFromJson);
}

}  // namespace

// Only the holder of the instance role wakes: before any other manager's Start reads a value.
void SaveManager::Awake() {
    // The check may move, replace or add values, so it runs before the compaction, which then
    // works on the repaired store.
    CheckSavedValues();
    Store().CompactIfWasteful();
}

// Until this has run, _vibrationStatus is false whatever the store holds.
void SaveManager::Start() { LoadVibrationStatus(); }

// Asks for the shared store on each call instead of keeping a pointer. A shared store opened later
// is therefore picked up, but values saved in the fallback until then are not carried over.
KeyValueStore& SaveManager::Store() {
    if (KeyValueStore* shared = KeyValueStore::Shared()) return *shared;
    // Better a run whose progress is forgotten than a crash; the log says why.
    static KeyValueStore fallback = KeyValueStore::InMemory();
    // Static, so the error is logged once per run and not at each read or save.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Error("SaveManager: no key-value store is open; progress is kept in memory only");
    }
    return fallback;
}

// --- Tutorial and ad consent ---

bool SaveManager::HasPlayedTutorial() {
    const bool played = ReadFlag(Store(), TutorialStatusKey);
    Log::Infof("Getting tutorial played status: {}", TrueFalse(played));
    return played;
}

void SaveManager::SetPlayedTutorial(bool tutorialPlayedStatus) {
    Log::Infof("Changing tutorial played status to {}", TrueFalse(tutorialPlayedStatus));
    Store().SetInt(TutorialStatusKey, tutorialPlayedStatus ? 1 : 0);
}

void SaveManager::SetPersonalizedAds(bool personalizedAds) {
    Log::Infof("Changing Personalized Ads status to {}", TrueFalse(personalizedAds));
    Store().SetInt(PersonalizedAdsKey, personalizedAds ? 1 : 0);
}

bool SaveManager::ChosePersonalizedAds() {
    // Tests for presence, not for the answer: a saved 0 means the player declined and still counts
    // as having chosen.
    const bool chose = Holds(Store(), PersonalizedAdsKey, ValueKind::Int);
    Log::Infof("Chose Personalized Ads: {}", TrueFalse(chose));
    return chose;
}

bool SaveManager::HasPersonalizedAds() {
    const bool personalized = ReadFlag(Store(), PersonalizedAdsKey);
    Log::Infof("Has Personalized Ads: {}", TrueFalse(personalized));
    return personalized;
}

// --- Settings ---

float SaveManager::GetVolume() {
    KeyValueStore& store = Store();
    // A damaged volume is replaced as a missing one is: Holds moves it away, and full volume is
    // saved and returned.
    if (!Holds(store, AudioVolumeKey, ValueKind::Float)) store.SetFloat(AudioVolumeKey, 1.0f);
    return store.GetFloat(AudioVolumeKey, 1.0f);
}

void SaveManager::SaveVolume(float volumeAmount) { Store().SetFloat(AudioVolumeKey, volumeAmount); }

void SaveManager::LoadVibrationStatus() {
    KeyValueStore& store = Store();
    if (Holds(store, VibrationStatusKey, ValueKind::Int)) {
        _vibrationStatus = store.GetInt(VibrationStatusKey, 0) == 1;
    } else {
        // Goes through the normal save, so the field and the store both end up on. A stored value
        // other than 1 does not get here; it is loaded as off.
        SaveVibrationStatus(true);
    }
}

void SaveManager::SaveVibrationStatus(bool vibrationIsEnabled) {
    // Field and store are set together; GetVibrationStatus reads only the field and would
    // otherwise report the old setting.
    _vibrationStatus = vibrationIsEnabled;
    Store().SetInt(VibrationStatusKey, vibrationIsEnabled ? 1 : 0);
}

bool SaveManager::ReducedMotion() {
    // An empty optional means "not read yet", which differs from a loaded false; the store is
    // asked once and later calls use the field.
    if (!_reducedMotion) _reducedMotion = ReadFlag(Store(), ReducedMotionKey);
    return *_reducedMotion;
}

void SaveManager::SaveReducedMotion(bool on) {
    // Fills the field as well as the store, since ReducedMotion does not look at the store again
    // once the field is set.
    _reducedMotion = on;
    Store().SetInt(ReducedMotionKey, on ? 1 : 0);
}

bool SaveManager::PatternedPaint() {
    if (!_patternedPaint) _patternedPaint = ReadFlag(Store(), PatternedPaintKey);
    return *_patternedPaint;
}

void SaveManager::SavePatternedPaint(bool on) {
    _patternedPaint = on;
    Store().SetInt(PatternedPaintKey, on ? 1 : 0);
}

std::string SaveManager::LanguageIn(KeyValueStore& store) {
    // Takes the store as a parameter and touches no member, so the language can be read without a
    // manager. An empty string stands for both a missing and a damaged value.
    return Holds(store, LanguageKey, ValueKind::Text) ? store.GetString(LanguageKey) : std::string();
}

std::string SaveManager::GetLanguage() { return LanguageIn(Store()); }

// On by default, and any stored number but 0 counts as on, unlike the ReadFlag settings, where
// only a 1 does.
bool SaveManager::MusicOn() { return ReadInt(Store(), MusicOnKey, 1) != 0; }

void SaveManager::SaveMusicOn(bool on) { Store().SetInt(MusicOnKey, on ? 1 : 0); }

bool SaveManager::FullScreenIn(KeyValueStore& store) { return ReadFlag(store, FullScreenKey); }

void SaveManager::SaveFullScreen(bool on) { Store().SetInt(FullScreenKey, on ? 1 : 0); }

void SaveManager::SaveLanguage(std::string_view code) { Store().SetString(LanguageKey, code); }

// --- Level results ---

LevelStatus SaveManager::GetLevelStatus(int level) {
    // Prepared as the "no result" answer that the early returns below hand out.
    LevelStatus status;
    status.LevelNumber = -1;
    if (level < 1) return status;
    const std::optional<std::vector<LevelStatus>> list = ReadLevelStatusList(Store());
    // Levels count from 1 and the list from 0: with 5 results saved, level 5 is entry 4 and level
    // 6 has none. An entry held as not played carries LevelNumber -1 too, so callers need only
    // that one test.
    if (!list || list->size() < static_cast<size_t>(level)) return status;
    return (*list)[static_cast<size_t>(level) - 1];
}

void SaveManager::SetLevelStatus(int level, int nuggets, int enemies, int enemiesKilled, int coins, int moves) {
    // The list is filled up to the level's place, so the upper bound also limits how far one call
    // can grow the saved text.
    if (level < 1 || level > MaxLevelNumber) {
        Log::Warningf("SaveManager: no result is kept for level {}; levels run from 1 to {}", level, MaxLevelNumber);
        return;
    }
    // The order differs from the parameters: moves come third here and last there. All are ints,
    // so the compiler would not notice a mix-up.
    const LevelStatus status{level, nuggets, moves, enemies, enemiesKilled, coins};
    KeyValueStore& store = Store();
    // A list that cannot be read has been backed up by now, and recording starts again from an
    // empty one.
    std::vector<LevelStatus> list = ReadLevelStatusList(store).value_or(std::vector<LevelStatus>{});
    const size_t index = static_cast<size_t>(level) - 1;

    if (list.size() <= index) {
        // Levels are completed in order, so the list is normally one short. Should earlier results be
        // missing (a backed-up list), they are held as "not played" so this one still lands at its level.
        if (list.size() < index) {
            Log::Warningf("SaveManager: level {} completed with {} earlier results saved; the others count as not played", level,
                          list.size());
        }
        LevelStatus notPlayed;
        notPlayed.LevelNumber = -1;
        // Fills the gap, then appends. With 2 results saved and level 5 won, index is 4: the list
        // grows to 4 entries, two of them not played, and the new result becomes the fifth.
        list.resize(index, notPlayed);
        list.push_back(status);
    } else if (nuggets > list[index].Nuggets || list[index].LevelNumber == -1) {
        // The result is replaced as a whole, not field by field, so an equal nugget count keeps
        // the old one even if this win took fewer moves. A place held as not played is filled even
        // by a win with 0 nuggets.
        list[index] = status;
    }
    store.SetString(LevelStatusKey, LevelStatusListToJson(list));
}

std::optional<LevelPar> SaveManager::GetLevelPar(int level) {
    // Parses the whole map to answer for one level; a level that is not in it gives nothing.
    const std::map<int, LevelPar> pars = LevelParsFromJson(Store().GetString(LevelParsKey));
    const auto found = pars.find(level);
    if (found == pars.end()) return std::nullopt;
    return found->second;
}

void SaveManager::SetLevelPar(int level, int par, int moves) {
    if (level < 1 || level > MaxLevelNumber || par < 0) return;
    KeyValueStore& store = Store();
    std::map<int, LevelPar> pars = LevelParsFromJson(store.GetString(LevelParsKey));
    const auto found = pars.find(level);
    // The lookup comes before pars[level], which adds an entry when there is none. Looking up
    // afterwards would always find one, and a first win would be passed to WithWin as if it had an
    // earlier record.
    pars[level] = WithWin(found == pars.end() ? nullptr : &found->second, par, moves);
    store.SetString(LevelParsKey, LevelParsToJson(pars));
}

// --- Progress ---

void SaveManager::SaveCurrentLevel(int level) { Store().SetInt(LevelKey, level); }
int SaveManager::GetCurrentLevel() { return ReadInt(Store(), LevelKey, 1); }

void SaveManager::SaveMaxLevelPast(int level) { Store().SetInt(MaxLevelKey, level); }
int SaveManager::GetMaxLevelPast() { return ReadInt(Store(), MaxLevelKey, 0); }

void SaveManager::SaveCoinAmount(int coin) { Store().SetInt(CoinKey, coin); }
void SaveManager::SaveCoinsAwaitingWin(int coins) {
    // Zero and negative amounts both remove the key. It is deleted only when present, so a call
    // with nothing to clear leaves the store untouched.
    if (coins > 0) {
        Store().SetInt("CoinsAwaitingWin", coins);
    } else if (Store().HasKey("CoinsAwaitingWin")) {
        Store().DeleteKey("CoinsAwaitingWin");
    }
}
int SaveManager::GetCoinAmount() { return ReadInt(Store(), CoinKey, 0); }

void SaveManager::SaveLevelSeed(int seed) { Store().SetInt(SeedKey, seed); }

int SaveManager::GetLevelSeed() {
    const int seed = ReadInt(Store(), SeedKey, 0);
    Log::Infof("Saved seed is {}", seed);
    return seed;
}

void SaveManager::SaveXPAmount(int xpAmount) { Store().SetInt(XPAmountKey, xpAmount); }
int SaveManager::GetXPAmount() { return ReadIntSavingDefault(Store(), XPAmountKey, 0); }

void SaveManager::SaveXPLevel(int xpLevel) { Store().SetInt(XPLevelKey, xpLevel); }
int SaveManager::GetXPLevel() { return ReadIntSavingDefault(Store(), XPLevelKey, 1); }
// The store is const, so Holds, which may move a damaged value, cannot be used. The lower bound of
// 1 is applied to the result instead: a stored -3 reads as 1.
int SaveManager::SavedXPLevel(const engine::KeyValueStore& store) { return std::max(1, store.GetInt(XPLevelKey, 1)); }

// --- Skins ---

void SaveManager::SaveCurrentSkin(int skinID) { Store().SetInt(CurrentSkinKey, skinID); }

int SaveManager::GetCurrentSkin() {
    KeyValueStore& store = Store();
    // Covers a first start and a damaged value alike; skin 0 is saved so that the next read finds
    // it.
    if (!Holds(store, CurrentSkinKey, ValueKind::Int)) {
        Log::Info("Didn't find currently used skin. Using default");
        store.SetInt(CurrentSkinKey, 0);
        return 0;
    }
    return store.GetInt(CurrentSkinKey, 0);
}

void SaveManager::SaveSkinBoughtStatus(const std::vector<bool>& boughtStatusList) {
    Store().SetString(BoughtSkinStatusKey, BoolArrayToJson(boughtStatusList));
}
// A list that fails to parse is moved to a backup key by this read. Code that wants to salvage
// single entries has to call RecoverSkinBoughtStatus first, because afterwards the key is missing.
std::optional<std::vector<bool>> SaveManager::GetSkinBoughtStatus() {
    return ReadJson<std::vector<bool>>(Store(), BoughtSkinStatusKey, BoolArrayFromJson);
}
// Reads and parses the whole list, so it is true only for a usable one, and it has the same effect
// on a damaged list as the getter.
bool SaveManager::HasSkinBoughtStatus() { return GetSkinBoughtStatus().has_value(); }

void SaveManager::SaveSkinUpgradeStatus(const std::vector<int>& upgradeList) {
    Store().SetString(SkinUpgradesKey, IntArrayToJson(upgradeList));
}
std::optional<std::vector<int>> SaveManager::GetSkinUpgrades() {
    return ReadJson<std::vector<int>>(Store(), SkinUpgradesKey, IntArrayFromJson);
}
bool SaveManager::HasSkinUpgrades() { return GetSkinUpgrades().has_value(); }

void SaveManager::SaveNewSkinStatus(const std::vector<bool>& newStatusList) {
    Store().SetString(NewSkinStatusKey, BoolArrayToJson(newStatusList));
}
std::optional<std::vector<bool>> SaveManager::GetSkinNewStatus() {
    return ReadJson<std::vector<bool>>(Store(), NewSkinStatusKey, BoolArrayFromJson);
}
bool SaveManager::HasSkinNewStatus() { return GetSkinNewStatus().has_value(); }

std::optional<std::vector<std::optional<bool>>> SaveManager::RecoverSkinBoughtStatus() {
    // The exact reader and the salvaging one are passed as a pair: the second is used only when
    // the first refuses the text.
    return RecoverArray<bool>(Store(), BoughtSkinStatusKey, BoolArrayFromJson, SalvageBoolArray);
}
std::optional<std::vector<std::optional<bool>>> SaveManager::RecoverSkinNewStatus() {
    return RecoverArray<bool>(Store(), NewSkinStatusKey, BoolArrayFromJson, SalvageBoolArray);
}
std::optional<std::vector<std::optional<int>>> SaveManager::RecoverSkinUpgrades() {
    return RecoverArray<int>(Store(), SkinUpgradesKey, IntArrayFromJson, SalvageIntArray);
}

// --- Erasing ---

std::optional<int> SaveManager::GetDailyRewardDay() {
    KeyValueStore& store = Store();
    if (!Holds(store, DailyRewardDayKey, ValueKind::Int)) return std::nullopt;
    const int day = store.GetInt(DailyRewardDayKey);
    // Holds vouches only for a sound integer, and a negative one passes it. Here it is backed up
    // as damage and read as no prize won yet; day 0 is still accepted.
    if (day < 0) {
        BackUp(store, DailyRewardDayKey, fmt::format("{} is not a calendar day", day));
        return std::nullopt;
    }
    return day;
}
void SaveManager::SaveDailyRewardDay(int day) { Store().SetInt(DailyRewardDayKey, day); }

// Any negative number reads as -1, so callers have a single value for "none": a stored -7 gives -1
// and a stored 2 stays 2.
int SaveManager::GetPendingDailyPrize() { return std::max(-1, ReadInt(Store(), PendingDailyPrizeKey, -1)); }
void SaveManager::SavePendingDailyPrize(int prize) {
    // "No pending prize" is saved as the absence of the key, which the getter turns back into -1.
    if (prize < 0) {
        Store().DeleteKey(PendingDailyPrizeKey);
    } else {
        Store().SetInt(PendingDailyPrizeKey, prize);
    }
}

void SaveManager::SaveAsOneChange(const std::function<void()>& change) {
    // Needs a name: an unnamed temporary would end on this line, before `change` runs, and each
    // save would then be committed alone. The commit comes at the closing brace, or with the outer
    // change if there is one.
    const Transaction together;
    change();
}

void SaveManager::CopySettings(const KeyValueStore& from, KeyValueStore& to) {
    for (const std::string_view key : {PersonalizedAdsKey, AudioVolumeKey, MusicOnKey, VibrationStatusKey, ReducedMotionKey,
                                       PatternedPaintKey, LanguageKey}) {
        // Each value is copied by the kind it is stored as. A missing key has no kind and falls to
        // the Text case, where HasKey skips it, so `to` gets no entry for a setting never made.
        switch (from.KindOf(key).value_or(ValueKind::Text)) {
            case ValueKind::Int:
                to.SetInt(key, from.GetInt(key));
                break;
            case ValueKind::Float:
                to.SetFloat(key, from.GetFloat(key));
                break;
            case ValueKind::Text:
                if (from.HasKey(key)) to.SetString(key, from.GetString(key));
                break;
        }
    }
    // The question was asked in the player's own game, or is no business of a level being tried.
    if (!to.HasKey(PersonalizedAdsKey)) to.SetInt(PersonalizedAdsKey, 0);
    // Set outright, whatever `from` holds, so HasPlayedTutorial is true in the copied store.
    to.SetInt(TutorialStatusKey, 1);
}

void SaveManager::DeletePlayerProfile() {
    // The language is how the player reads the game, not progress: the reset keeps it, as the screen does.
    const std::string language = GetLanguage();
    // Clears the backup keys along with everything else. The language has to be read before this
    // line, as nothing is left to read after it.
    Store().DeleteAll();
    if (!language.empty()) SaveLanguage(language);
    // Empties the fields so the next call reads the cleared store and gets off; otherwise the old
    // settings would stay in force until the game ends.
    _reducedMotion.reset();
    _patternedPaint.reset();
}
void SaveManager::DeletePlayerLevel() { Store().DeleteKey(LevelKey); }
void SaveManager::DeletePlayerCoins() { Store().DeleteKey(CoinKey); }

// --- Repairs ---

void SaveManager::Repair(std::string_view key, std::string_view reason, const std::function<void()>& writeSound) {
    // Not a change of progress: the last good copy stays as it was, the source of later repairs.
    KeyValueStore::Transaction change(Store(), false);
    // The old value is moved before the sound one is written; the other way round, the backup
    // would hold the new value and the old one would be lost.
    BackUp(Store(), key, reason);
    writeSound();
}

}  // namespace game
