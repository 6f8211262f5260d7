#include "services/crashreporting/CrashReporter.h"

#include "system/Log.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace services {

const char* CrashReportKindName(CrashReportKind kind) {
    switch (kind) {
    case CrashReportKind::Log:
        return "log";
    case CrashReportKind::Exception:
        return "exception";
    case CrashReportKind::UserId:
        return "userId";
    case CrashReportKind::CollectionEnabled:
        return "collectionEnabled";
    }
    return "log";
}

LocalCrashReporter::LocalCrashReporter(std::string filePath, bool collectionEnabled, std::size_t maxHeld)
    : file_(std::move(filePath), collectionEnabled, maxHeld, "Crash reports") {}

void LocalCrashReporter::Log(const std::string& message) {
    Record(CrashReportKind::Log, message);
}

void LocalCrashReporter::LogException(std::exception_ptr error) {
    std::string text = "Exception: (null)";
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = sys::Log::Describe(e);
        } catch (...) {
            text = "Exception: unknown error";
        }
    }
    Record(CrashReportKind::Exception, std::move(text));
}

void LocalCrashReporter::SetUserId(const std::string& userId) {
    userId_ = userId;
    Record(CrashReportKind::UserId, userId);
}

void LocalCrashReporter::SetCollectionEnabled(bool enabled) {
    // What was held was recorded first, so it is written first.
    file_.SetCollectionEnabled(enabled);
    Record(CrashReportKind::CollectionEnabled, enabled ? "true" : "false");
}

std::vector<std::string> LocalCrashReporter::Texts(CrashReportKind kind) const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.kind == kind) {
            out.push_back(e.text);
        }
    }
    return out;
}

void LocalCrashReporter::Clear() {
    entries_.clear();
    file_.ClearHeld();
}

std::string LocalCrashReporter::ToJsonLine(const CrashReportEntry& entry) {
    nlohmann::json line = {{"seq", entry.sequence},
                           {"kind", CrashReportKindName(entry.kind)},
                           {"text", entry.text},
                           {"userId", entry.userId}};
    return line.dump();
}

void LocalCrashReporter::Record(CrashReportKind kind, std::string text) {
    CrashReportEntry entry{kind, std::move(text), userId_, nextSequence_++};
    file_.Add(ToJsonLine(entry));
    entries_.push_back(std::move(entry));
}

namespace {
sys::Ref<ICrashReporter>& Slot() {
    static sys::Ref<ICrashReporter> current = sys::MakeRef<LocalCrashReporter>();
    return current;
}
} // namespace

ICrashReporter& CrashReporting::Current() {
    return *Slot();
}
sys::Ref<ICrashReporter> CrashReporting::CurrentRef() {
    return Slot();
}
void CrashReporting::SetCurrent(sys::Ref<ICrashReporter> reporter) {
    Slot() = reporter ? std::move(reporter) : sys::MakeRef<LocalCrashReporter>();
}

} // namespace services
