// The engine's log with its four levels. Lines go to every attached sink.
#pragma once

#include "system/Object.h"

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
};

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

// Appends lines to a file ("[Level] message"), flushing each.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(std::string path);
    ~FileLogSink() override;
    void Write(const LogEntry& entry) override;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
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
