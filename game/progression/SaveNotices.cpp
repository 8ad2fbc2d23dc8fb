/*
 * Turns what a store reports about saving into texts for the player and queues them in one list
 * shared by the whole program. RaiseForStore tells how opening went and notes the store's failure
 * count; RaiseForFailedWrites later compares with that count, so it belongs after it and on the
 * same store. Take hands the queue over and empties it. The functions that return a single text
 * queue nothing: the text waits only once it is passed to Raise.
 */
#include "game/progression/SaveNotices.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/i18n/Translations.h"
#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

std::vector<std::string> pending;
// The failure count last seen in the store; only a higher count is news.
int reportedFailures = 0;
bool unsavedShown = false;  // the player was told of changes waiting for room

}  // namespace

void SaveNotices::Raise(std::string text) {
    // The finished text is compared, and only with what still waits: after Take the same text can
    // be queued again.
    if (std::find(pending.begin(), pending.end(), text) == pending.end()) pending.push_back(std::move(text));
}

std::vector<std::string> SaveNotices::Take() { return std::exchange(pending, {}); }

bool SaveNotices::Pending() { return !pending.empty(); }

// The count goes back to 0 as well, so a store with earlier failures is reported anew unless
// RaiseForStore sets the count first.
void SaveNotices::Clear() {
    pending.clear();
    reportedFailures = 0;
    unsavedShown = false;
}

void SaveNotices::RaiseForStore(const engine::KeyValueStore& store) {
    using engine::StoreCondition;
    const engine::StoreReport& report = store.Report();
    // Set before the switch, so a healthy store sets it too and failures from before this call are
    // not announced as new.
    reportedFailures = store.FailedWrites();
    switch (report.condition) {
        case StoreCondition::Healthy: return;
        case StoreCondition::Restored:
            Raise(
                engine::TrFormat("Your saved progress was damaged and has been restored from the last good copy. "
                                 "The damaged file was kept in {} as {}",
                            report.movedAside.parent_path().string(), report.movedAside.filename().string()));
            return;
        case StoreCondition::JournalSetAside:
            Raise(
                engine::TrFormat("A save journal that belongs to other progress lay beside yours; your own progress is kept. "
                                 "The journal was kept in {} as {}",
                            report.movedAside.parent_path().string(), report.movedAside.filename().string()));
            return;
        case StoreCondition::Reset:
            Raise(
                engine::TrFormat("Your saved progress was damaged and there was no good copy, so the game starts afresh. "
                                 "The damaged file was kept in {} as {}",
                            report.movedAside.parent_path().string(), report.movedAside.filename().string()));
            return;
        case StoreCondition::ReadOnly:
            Raise(engine::Tr(
                "Progress cannot be saved: the save file cannot be written. Your progress so far is shown, "
                "but nothing from this session will be kept."));
            return;
        case StoreCondition::InUse: Raise(engine::Tr("Progress cannot be saved: the save file is in use by another program.")); return;
        case StoreCondition::NewerVersion:
            Raise(engine::Tr(
                "Progress cannot be saved: it was made by a newer version of the game, which is needed to go on with it. "
                "The file is left untouched."));
            return;
        case StoreCondition::Unavailable:
            Raise(engine::Tr("Progress cannot be saved: the save folder cannot be used. Nothing from this session will be kept."));
            return;
    }
}

void SaveNotices::RaiseForFailedWrites(const engine::KeyValueStore& store) {
    // Several failures between two calls give one notice: a count going from 2 to 5 raises it
    // once, and a next call that still finds 5 does not.
    if (store.FailedWrites() > reportedFailures) {
        reportedFailures = store.FailedWrites();
        // Once true it stays true through further failures, until the branch below finds nothing
        // left unsaved.
        unsavedShown = unsavedShown || store.HasUnsavedChanges();
        Raise(engine::Tr("Progress could not be saved just now; the game will keep trying. Check that the disk has room."));
    } else if (unsavedShown && !store.HasUnsavedChanges()) {
        // Cleared so that the good news comes once for each spell of waiting changes.
        unsavedShown = false;
        Raise(engine::Tr("Your progress is saved again."));
    }
}

std::string SaveNotices::Repaired(std::string_view key, std::string_view backupKey) {
    return engine::TrFormat("A damaged saved value ({}) was repaired; the old value was kept as \"{}\".", key, backupKey);
}

std::string SaveNotices::RestoredFromCopy(std::string_view key) {
    return engine::TrFormat("Saved progress ({}) had gone missing and was restored from the last good copy.", key);
}

std::string SaveNotices::SecondCopy(const std::filesystem::path& dataDir) {
    return engine::TrFormat("Another copy of the game is running on {}; progress made in this window will not be saved.",
                       dataDir.string());
}

std::string SaveNotices::SecondTab() {
    return engine::Tr("The game is open in another tab: progress made in this tab will not be saved.");
}

}  // namespace game
