// Writes one save file at most once a frame, at the loop's last point, whenever a change asked for
// it: the previous file is kept as the backup first, a failed write is logged and written again
// with the next change, and waits for a write end only when a write that began after them succeeds.
#pragma once

#include "Domain/Saving/detail/SaveFiles.h"
#include "tasks/PlayerLoop.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavo::Template::Saving::detail {

class SaveFileWriter {
public:
    // `write` puts the whole record at the path it is given (replacing the file atomically).
    explicit SaveFileWriter(std::function<void(const std::string&)> write);
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    const SaveFiles& Files() const { return files_; }
    void SetPath(std::string path) { files_ = SaveFiles(std::move(path)); }

    // Follows the current player loop's last point from now on.
    void Start();
    // Asks for a write at this frame's last point; true when none was asked for yet.
    bool Request();
    // Writes what is still asked for, leaves the loop and cancels the waits.
    void Stop();
    bool IsPending() const { return isPending_; }

    // Completes once a write that started after this call has succeeded.
    tasks::Task<> WhenWritten();

private:
    void WriteNow();

    std::function<void(const std::string&)> write_;
    SaveFiles files_;
    bool isPending_ = false;
    bool backupWarned_ = false;
    tasks::LoopCallbackToken lastPointCallback_;
    // Waits for a write; those present when a write starts are completed by its success.
    std::vector<sys::Ref<tasks::TaskCompletionSource<>>> waiters_;
};

} // namespace Kavo::Template::Saving::detail
