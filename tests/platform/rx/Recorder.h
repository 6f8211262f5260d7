// An observer that records what it hears, for the reactive tests.
#pragma once

#include "rx/Core.h"

#include <exception>
#include <string>
#include <vector>

namespace rxtest {

template <class T> class Recorder final : public rx::IObserver<T> {
public:
    void OnNext(const T& value) override { values.push_back(value); }
    void OnError(std::exception_ptr e) override {
        error = e;
        ++errors;
    }
    void OnCompleted() override { ++completions; }

    std::vector<T> values;
    std::exception_ptr error;
    int errors = 0;
    int completions = 0;
};

template <class T> sys::Ref<Recorder<T>> MakeRecorder() {
    return sys::MakeRef<Recorder<T>>();
}

// The message of the exception held by `e`, or "" when there is none.
inline std::string MessageOf(std::exception_ptr e) {
    if (!e) {
        return "";
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

} // namespace rxtest
