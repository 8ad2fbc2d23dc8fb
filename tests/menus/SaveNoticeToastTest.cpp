// The save notice over the menu: it shows what was raised, one notice at a time, waits while a level
// is played, and a tap on it (or time) closes it without blocking the menu.

#include <filesystem>
#include <string>

#include <unistd.h>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/menus/SaveNoticeToast.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SaveNotices.h"
#include "support/StoreFiles.h"

namespace game::test {
namespace {

class SaveNoticeOverMenu : public MenuFixture {
protected:
    SaveNoticeOverMenu() { SaveNotices::Clear(); }
    ~SaveNoticeOverMenu() override { SaveNotices::Clear(); }
    std::string Text() const { return SaveNoticeToast::Instance ? SaveNoticeToast::Instance->Shown() : "no toast"; }
};

TEST_F(SaveNoticeOverMenu, ShowsEachNoticeInTurnAndATapClosesIt) {
    SaveNotices::Raise("first");
    SaveNotices::Raise("second");
    SaveNotices::Raise("first");  // the same text twice is one notice
    Load();
    Seconds(0.1f);
    EXPECT_TRUE(Shown("SaveNotice"));
    EXPECT_EQ(Text(), "first");
    EXPECT_TRUE(ui.Click("PlayButton").ok) << "the menu stays usable under the notice";
    Seconds(0.1f);
    EXPECT_FALSE(Shown("SaveNotice")) << "not over a level";

    EventManager::TriggerEvent("Exit Level", EventArgs{});
    Seconds(0.7f);
    EXPECT_TRUE(Shown("SaveNotice")) << "back with the menu";
    EXPECT_EQ(Text(), "first");
    Tap("SaveNotice");
    Seconds(0.1f);
    EXPECT_EQ(Text(), "second");
    Seconds(10.0f);
    EXPECT_FALSE(Shown("SaveNotice")) << "closes by itself";
    EXPECT_EQ(Text(), "");
}

TEST_F(SaveNoticeOverMenu, AFailedSaveIsTold) {
    // A folder of this process's own: the fixture's levels folder is named for its address, which
    // parallel test processes can share.
    const std::filesystem::path own = std::filesystem::temp_directory_path() / ("save-notice-" + std::to_string(getpid()));
    std::filesystem::remove_all(own);
    const std::filesystem::path path = own / "store.sqlite3";
    { engine::KeyValueStore file = engine::KeyValueStore::Open(path); }
    testsupport::RunSql(path,
                        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'Owned' "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    engine::KeyValueStore file = engine::KeyValueStore::Open(path);
    engine::KeyValueStore::SetShared(&file);
    Load();
    Seconds(0.1f);
    EXPECT_FALSE(Shown("SaveNotice"));
    {
        SaveManager::Transaction purchase;
        file.SetString("Owned", "[true]");
    }
    Seconds(0.1f);
    EXPECT_TRUE(Shown("SaveNotice"));
    EXPECT_NE(Text().find("could not be saved"), std::string::npos) << Text();
    engine::KeyValueStore::SetShared(&store);
    std::filesystem::remove_all(own);
}

}  // namespace
}  // namespace game::test
