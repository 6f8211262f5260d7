// The cloud back-end's crash reporting, as the game calls it: log lines, caught exceptions, the
// user id and the collection switch. LocalCrashReporter stands in for the service: it keeps every
// call for tests and writes them as JSON lines to a file once collection is enabled (calls made
// before are held on the device, as the service holds its reports until collection is allowed).
#pragma once

#include "services/jsonlines/HeldJsonLines.h"
#include "system/Object.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace services {

class ICrashReporter : public virtual sys::Object {
public:
    // A breadcrumb line attached to the next report.
    virtual void Log(const std::string& message) = 0;
    // A caught (non-fatal) exception.
    virtual void LogException(std::exception_ptr error) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool IsCollectionEnabled() const = 0;
};

enum class CrashReportKind { Log, Exception, UserId, CollectionEnabled };

const char* CrashReportKindName(CrashReportKind kind);

struct CrashReportEntry {
    CrashReportKind kind = CrashReportKind::Log;
    // The line, the exception as "Kind: message", the user id, or "true"/"false".
    std::string text;
    // The user id set when the call was made.
    std::string userId;
    std::int64_t sequence = 0;

    bool operator==(const CrashReportEntry&) const = default;
};

class LocalCrashReporter final : public ICrashReporter {
public:
    // `filePath` empty: nothing is written, calls are only recorded. At most `maxHeld` entries wait
    // for collection to be enabled; older ones are dropped first.
    explicit LocalCrashReporter(std::string filePath = "", bool collectionEnabled = false,
                                std::size_t maxHeld = 1000);

    void Log(const std::string& message) override;
    void LogException(std::exception_ptr error) override;
    void SetUserId(const std::string& userId) override;
    void SetCollectionEnabled(bool enabled) override;
    bool IsCollectionEnabled() const override { return file_.IsCollectionEnabled(); }

    const std::string& UserId() const { return userId_; }
    const std::string& FilePath() const { return file_.FilePath(); }
    // Every call, in order.
    const std::vector<CrashReportEntry>& Entries() const { return entries_; }
    std::vector<std::string> Texts(CrashReportKind kind) const;
    // Entries not yet written because collection is off.
    std::size_t HeldCount() const { return file_.HeldCount(); }
    void Clear();

    // One entry as its JSON line (without the newline).
    static std::string ToJsonLine(const CrashReportEntry& entry);

private:
    void Record(CrashReportKind kind, std::string text);

    HeldJsonLines file_;
    std::string userId_;
    std::int64_t nextSequence_ = 1;
    std::vector<CrashReportEntry> entries_;
};

// The reporter the game reaches; a recording LocalCrashReporter without a file until one is set.
class CrashReporting {
public:
    static ICrashReporter& Current();
    static sys::Ref<ICrashReporter> CurrentRef();
    // Null restores the default recording reporter.
    static void SetCurrent(sys::Ref<ICrashReporter> reporter);
};

} // namespace services
