// The engine's log with its four levels. Lines go to every attached sink.
#pragma once

#include "system/DateTimeOffset.h"
#include "system/Object.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    // The text of the object the line is about (empty when none was given).
    std::string context;
    // The wall clock's moment of the line (the run's clock: virtual in a headless run).
    DateTimeOffset time;
};

// "2025-01-01T12:00:00.016Z [Info] message (context)", as the stream and file sinks write it.
std::string FormatLogLine(const LogEntry& entry);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    // Logs "Kind: message" of the exception at the exception level.
    static void Exception(const std::exception& error, const Object* context = nullptr);
    // Logs the exception currently being handled (for catch (...) blocks).
    static void CurrentException(const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void AddSink(Ref<ILogSink> sink);
    static void RemoveSink(const Ref<ILogSink>& sink);
    // The standard-error sink is attached by default.
    static void SetStderrEnabled(bool enabled);
    static void SetStderrMinimumLevel(LogLevel level);

    // "Kind: message" as Exception() writes it.
    static std::string Describe(const std::exception& error);
};

class StderrLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Appends lines to a file, flushing each. With a size limit, the line that would pass it is
// replaced by one warning, and the rest of the run is not written there.
class FileLogSink final : public ILogSink {
public:
    // Throws IOException when the file cannot be opened. `maxBytes` 0: no limit.
    explicit FileLogSink(std::string path, std::uintmax_t maxBytes = 0);
    ~FileLogSink() override;
    void Write(const LogEntry& entry) override;
    const std::string& Path() const { return path_; }

    // Keeps the last `keep` runs' logs: `path` becomes "<stem>.1<ext>", that one "<stem>.2<ext>",
    // and so on; the oldest beyond `keep` - 1 is removed. A missing file is skipped.
    static void Rotate(const std::string& path, int keep);

private:
    std::mutex mutex_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::uintmax_t maxBytes_;
    std::uintmax_t written_ = 0;
    bool full_ = false;
};

// Keeps every entry, for tests to assert on exact lines.
class CaptureLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    std::vector<std::string> Messages() const;
    bool Contains(LogLevel level, std::string_view message) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

} // namespace sys
