#pragma once
// The persistent key-value store: 32-bit ints, 32-bit floats and texts under text keys, kept in one
// SQLite file. Every write is its own committed transaction, so a value set is a value kept, even when
// the process is killed right after. A file that cannot serve as a store is moved aside, never deleted.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ValueKind { Int, Float, Text };

class KeyValueStore {
public:
    // Opens the store at `path`, creating it (and its folder) when missing. A file that is not a
    // usable store is renamed to "<name>.corrupt-<timestamp>" beside it and a fresh store is started;
    // if even that fails, the store lives in memory for this run and says so in the log.
    static KeyValueStore Open(const std::filesystem::path& path);
    // A store that lives and dies with this object: for tests, fuzzing and headless tools.
    static KeyValueStore InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) = delete;
    KeyValueStore& operator=(KeyValueStore&&) = delete;

    // The store the whole process uses; the app sets it once at start. Null until then.
    static KeyValueStore* Shared();
    static void SetShared(KeyValueStore* store);

    // Writes replace whatever the key held, of any kind. False (and an error line) if the write failed.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // A missing key gives `fallback`; so does a key of another kind, with a warning line.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    // Every key held, in byte order.
    std::vector<std::string> Keys() const;
    // The kind the key holds, or nothing when it is missing.
    std::optional<ValueKind> KindOf(std::string_view key) const;
    // Moves a value to a new key in one commit; false, changing nothing, when `to` already exists.
    bool RenameKey(std::string_view from, std::string_view to);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Where the store lives; empty for an in-memory store (also after falling back to memory).
    const std::filesystem::path& Path() const { return path_; }

private:
    struct Connection;

    explicit KeyValueStore(std::unique_ptr<Connection> connection, std::filesystem::path path);

    std::unique_ptr<Connection> connection_;
    std::filesystem::path path_;
};

}  // namespace engine
