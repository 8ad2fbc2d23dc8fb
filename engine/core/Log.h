#pragma once
// The debug log: every line goes to stderr and to the log file beside the save store. Lines the game
// quotes exactly are passed in whole; listeners let tests read what was logged.
//
// A line repeated within one period (the game starts a period at each level's set-up) is written
// once; when the next period starts, how many times it came again is written in one line. Listeners
// still hear every line.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    // Appends every later line to this file (created if missing); an unopenable file is reported once.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // Headless tools and benchmarks can silence stderr; the file and listeners still get every line.
    static void SetEchoToStderr(bool echo);

    // Ends the current period of repeated-line folding: the count of each folded line is written.
    static void BeginPeriod();

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Records every line logged while it lives; tests use it to check the exact lines the game writes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count(std::string_view line) const;          // lines equal to `line`
    bool Contains(std::string_view fragment) const;  // any line containing `fragment`
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace engine
