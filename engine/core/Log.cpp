/*
 * Writes each new log line to stderr and an optional file, counts repeats instead of writing them,
 * and passes every line to the listeners. The level helpers all end in Write, which folds under
 * the mutex and calls the listeners after releasing it. One LogState holds everything shared; Emit
 * and FlushRepeats expect its mutex to be held already, since one thread cannot lock a std::mutex
 * twice. LogCapture is a listener that stores what it hears.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextListenerId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    // Lines written in this period, with how often each came again since (kept in first-seen order).
    std::map<std::pair<LogLevel, std::string>, int> seen;
    std::vector<std::pair<LogLevel, std::string>> order;
};

// Past this many distinct lines in one period, folding starts afresh rather than grow without end.
constexpr size_t kMaxFoldedLines = 1024;

// Built on first use, so other static objects can log from their constructors whatever the
// initialisation order.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

namespace {

void Emit(LogState& state, LogLevel level, std::string_view message) {
    if (state.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (state.file.is_open()) {
        state.file << Prefix(level) << message << '\n';
        // Flushed per line so that a crash soon after does not lose it.
        state.file.flush();
    }
}

// A line logged four times was written once and has count 3, so it comes out here as "(repeated 3
// more times)"; a count of 0 writes nothing.
void FlushRepeats(LogState& state) {
    for (const auto& key : state.order) {
        const int repeats = state.seen[key];
        if (repeats > 0) Emit(state, key.first, fmt::format("(repeated {} more times) {}", repeats, key.second));
    }
    state.seen.clear();
    state.order.clear();
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        // The level is part of the key, so the same text as info and as a warning folds
        // separately.
        auto key = std::make_pair(level, std::string(message));
        if (auto it = state.seen.find(key); it != state.seen.end()) {
            ++it->second;
        } else {
            // Flushing empties both containers, so the line that finds 1024 entries becomes the
            // first of a fresh set.
            if (state.order.size() >= kMaxFoldedLines) FlushRepeats(state);
            state.seen.emplace(key, 0);
            state.order.push_back(std::move(key));
            Emit(state, level, message);
        }
        listeners = state.listeners;
    }
    // Called outside the lock so a listener may log in turn.
    for (auto& [id, listener] : listeners) listener(level, message);
}

void Log::BeginPeriod() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    FlushRepeats(state);
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // open() fails on a stream that is already open, so the earlier file is closed first.
    state.file.close();
    state.file.open(path, std::ios::app);
    if (!state.file.is_open()) {
        // Printed directly, because Write would lock the mutex held here.
        std::fprintf(stderr, "warning: cannot open log file %s; logging to stderr only\n", path.string().c_str());
    }
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The counter only goes up, so removing an old id does not hit a newer listener.
    const int id = state.nextListenerId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

// The listener keeps this, so the object must stay at one address while registered.
LogCapture::LogCapture() : id_(Log::AddListener([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

int LogCapture::Count(std::string_view line) const {
    int count = 0;
    for (const std::string& l : lines_) count += (l == line) ? 1 : 0;
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const std::string& l : lines_) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
