/*
 * Builds a timestamped entry for each logged message and hands it to standard error and to the
 * attached sinks. The level methods and the exception methods all end in Log::Write, which reads
 * one mutex-guarded state and then calls the sinks after releasing that mutex. The stream and file
 * sinks share one line format, while the capture sink stores the entries themselves. The file and
 * capture sinks each have their own mutex, because several threads may be inside their Write at
 * once.
 */
#include "system/Log.h"

#include "system/Exceptions.h"
#include "system/OwnFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace sys {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<Ref<ILogSink>> sinks;
    bool stderrEnabled = true;
    LogLevel stderrMinimum = LogLevel::Info;
    StderrLogSink stderrSink;
};

LogState& State() {
    // Built on the first call, so code that logs during static initialisation finds it ready. The
    // language makes that first construction thread-safe.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Exception:
        return "Exception";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->ToString() : std::string(),
                   DateTimeOffset::UtcNow()};
    std::vector<Ref<ILogSink>> sinks;
    bool toStderr = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copies the list so that the sinks run without the state lock. A sink may then log, add
        // or remove sinks without deadlocking on this mutex; a sink removed meanwhile can still
        // get this one entry.
        sinks = state.sinks;
        // Relies on the order in which LogLevel is declared: with a minimum of Warning, Info is
        // held back and Error passes.
        toStderr = state.stderrEnabled && level >= state.stderrMinimum;
    }
    if (toStderr) {
        State().stderrSink.Write(entry);
    }
    for (auto& sink : sinks) {
        sink->Write(entry);
    }
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

std::string Log::Describe(const std::exception& error) {
    return std::string(KindNameOf(error)) + ": " + error.what();
}

void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, Describe(error), context);
}

void Log::CurrentException(const Object* context) {
    try {
        // Rethrows the exception in flight to recover its type. This needs an active handler: with
        // none, a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "Exception: unknown error", context);
    }
}

void Log::AddSink(Ref<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Duplicates are kept, so a sink added twice gets each entry twice.
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const Ref<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Takes out every equal reference, including duplicates, and does nothing when there is none.
    state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::SetStderrMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrMinimum = level;
}

std::string FormatLogLine(const LogEntry& entry) {
    const DateTime t = entry.time.UtcDateTime();
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ ", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    std::string line = stamp;
    line += '[';
    line += LogLevelName(entry.level);
    line += "] ";
    line += entry.message;
    if (!entry.context.empty()) {
        line += " (" + entry.context + ")";
    }
    line += '\n';
    return line;
}

void StderrLogSink::Write(const LogEntry& entry) {
    // One call writes the whole line, newline included, rather than piece by piece.
    std::fputs(FormatLogLine(entry).c_str(), stderr);
}

FileLogSink::FileLogSink(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    OwnFiles::Add(path_);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        throw IOException("Could not open log file '" + path_ + "'.");
    }
    std::error_code ec;
    // The file is opened for appending, so what it already holds counts towards the limit. If the
    // size cannot be read, counting starts at 0.
    const auto size = std::filesystem::file_size(path_, ec);
    written_ = ec ? 0 : size;
}

FileLogSink::~FileLogSink() {
    if (file_) {
        std::fclose(file_);
    }
}

void FileLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    if (full_) {
        return;
    }
    std::string line = FormatLogLine(entry);
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits, but an 11-byte one is
    // swapped for the note. The note is written whatever its own length, and `full_` then silences
    // later calls.
    if (maxBytes_ > 0 && written_ + line.size() > maxBytes_) {
        full_ = true;
        LogEntry note{LogLevel::Warning,
                      "The log file reached its limit of " + std::to_string(maxBytes_) +
                          " bytes; the rest of this run is not written to it",
                      {},
                      entry.time};
        line = FormatLogLine(note);
    }
    std::fputs(line.c_str(), file_);
    // Pushes the line out of the stdio buffer at once, so it isn't lost there if the program dies.
    std::fflush(file_);
    written_ += line.size();
}

void FileLogSink::Rotate(const std::string& path, int keep) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    // Number 0 is the path itself; for "run.log", number 2 is "run.2.log" in the same directory.
    auto numbered = [&](int n) {
        if (n == 0) {
            return p;
        }
        fs::path q = p;
        q.replace_filename(p.stem().string() + "." + std::to_string(n) + p.extension().string());
        return q;
    };
    std::error_code ec;
    // The older logs are this program's files too.
    for (int n = 1; n < keep; ++n) {
        OwnFiles::Add(numbered(n).string());
    }
    if (keep <= 1) {
        fs::remove(p, ec);
        return;
    }
    fs::remove(numbered(keep - 1), ec);
    // Works from the oldest down so that each target name is already free. With `keep` 3, number 2
    // is removed, 1 becomes 2, then the current file becomes 1. Going upwards would overwrite
    // number 1 before it had moved. Errors land in `ec` and do not stop the rest.
    for (int n = keep - 2; n >= 0; --n) {
        if (fs::exists(numbered(n), ec)) {
            fs::rename(numbered(n), numbered(n + 1), ec);
        }
    }
}

void CaptureLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.level == level) {
            out.push_back(e.message);
        }
    }
    return out;
}

std::vector<std::string> CaptureLogSink::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        out.push_back(e.message);
    }
    return out;
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

std::size_t CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace sys
