/*
 * Keeps one program-wide subject for each of the three phases: the Publish hooks push the frame
 * number into it, and the Every functions hand out that same subject as an observable, so all
 * subscribers of a phase share one stream.
 */
#include "rx/FrameStreams.h"

#include "rx/Subject.h"

namespace rx {

namespace {

// Never completed: the player loop lives as long as the program.
const sys::Ref<Subject<std::int64_t>>& UpdateSubject() {
    // Created on first use, by whichever of publisher and subscriber comes first, so neither
    // depends on the order of static initialisation.
    static const auto subject = sys::MakeRef<Subject<std::int64_t>>();
    return subject;
}

const sys::Ref<Subject<std::int64_t>>& LateUpdateSubject() {
    static const auto subject = sys::MakeRef<Subject<std::int64_t>>();
    return subject;
}

const sys::Ref<Subject<std::int64_t>>& FixedUpdateSubject() {
    static const auto subject = sys::MakeRef<Subject<std::int64_t>>();
    return subject;
}

} // namespace

void FrameStreams::PublishUpdate(std::int64_t frame) {
    UpdateSubject()->OnNext(frame);
}
void FrameStreams::PublishLateUpdate(std::int64_t frame) {
    LateUpdateSubject()->OnNext(frame);
}
void FrameStreams::PublishFixedUpdate(std::int64_t frame) {
    FixedUpdateSubject()->OnNext(frame);
}

sys::Ref<IObservable<std::int64_t>> EveryUpdate() {
    return UpdateSubject();
}
sys::Ref<IObservable<std::int64_t>> EveryLateUpdate() {
    return LateUpdateSubject();
}
sys::Ref<IObservable<std::int64_t>> EveryFixedUpdate() {
    return FixedUpdateSubject();
}

} // namespace rx
