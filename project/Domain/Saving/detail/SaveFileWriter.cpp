#include "Domain/Saving/detail/SaveFileWriter.h"

#include "system/Log.h"

#include <iterator>
#include <utility>

namespace Kavo::Template::Saving::detail {

SaveFileWriter::SaveFileWriter(std::function<void(const std::string&)> write)
    : write_(std::move(write)), files_(std::string()) {}

SaveFileWriter::~SaveFileWriter() {
    lastPointCallback_.Dispose();
}

void SaveFileWriter::Start() {
    isPending_ = false;
    lastPointCallback_.Dispose();
    lastPointCallback_ =
        tasks::PlayerLoop::RequireCurrent().AddCallback(tasks::PlayerLoopTiming::LastPostLateUpdate, [this] {
            if (isPending_) {
                WriteNow();
            }
        });
}

bool SaveFileWriter::Request() {
    if (isPending_) {
        return false;
    }
    isPending_ = true;
    return true;
}

void SaveFileWriter::Stop() {
    if (isPending_) {
        // The change was made; a start-up that runs again reads the file, so it must be there.
        WriteNow();
    }
    lastPointCallback_.Dispose();
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (const auto& waiter : waiters) {
        waiter->TrySetCanceled();
    }
}

tasks::Task<> SaveFileWriter::WhenWritten() {
    auto waiter = sys::MakeRef<tasks::TaskCompletionSource<>>();
    waiters_.push_back(waiter);
    return waiter->Task();
}

void SaveFileWriter::WriteNow() {
    // Waiters that come during the write (a completion that asks again) wait for the next one.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    try {
        try {
            files_.KeepBackup();
        } catch (const std::exception& e) {
            if (!backupWarned_) {
                backupWarned_ = true;
                sys::Log::Warning("The save backup could not be kept: " + sys::Log::Describe(e));
            }
        }
        write_(files_.Main());
    } catch (const std::exception& e) {
        // Written again with the next change; the file on the disk is still the last good one.
        isPending_ = false;
        sys::Log::Error("Could not write the save file '" + files_.Main() + "': " + sys::Log::Describe(e));
        waiters.insert(waiters.end(), std::make_move_iterator(waiters_.begin()),
                       std::make_move_iterator(waiters_.end()));
        waiters_ = std::move(waiters);
        return;
    }
    isPending_ = false;
    for (const auto& waiter : waiters) {
        waiter->TrySetResult();
    }
}

} // namespace Kavo::Template::Saving::detail
