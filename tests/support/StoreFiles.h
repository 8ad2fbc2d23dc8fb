#pragma once
// A scratch folder per test for store files, and the byte-level tools the damage tests use on them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file behind the store's back, as an outside tool would.
inline void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The disk full, for real: the system refuses to let any file of this process grow past the size
// `growing` has now (a store's WAL), until RoomAgain or the end of the scope.
class NoRoomOnDisk {
public:
    explicit NoRoomOnDisk(const fs::path& growing) {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process ending
        const rlimit full{static_cast<rlim_t>(fs::file_size(growing)), before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~NoRoomOnDisk() { RoomAgain(); }
    NoRoomOnDisk(const NoRoomOnDisk&) = delete;
    NoRoomOnDisk& operator=(const NoRoomOnDisk&) = delete;
    void RoomAgain() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

// A folder of its own per test, so parallel test processes never share a store file.
class StoreFolder : public ::testing::Test {
protected:
    StoreFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}-{}", info->test_suite_name(), info->name());
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = fs::temp_directory_path() / fmt::format("kvstore-{}-{}", name, getpid());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~StoreFolder() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    fs::path StorePath() const { return folder_ / "store.sqlite3"; }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> moved;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                moved.push_back(entry.path());
            }
        }
        return moved;
    }

    fs::path folder_;
};

}  // namespace testsupport
