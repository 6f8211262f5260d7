// The base of a feature's save-data controller: changes are assigned into the record through
// OnSaveDataChanged and signalled once the controller is initialised.
#pragma once

#include "Saving/ISaveDataController.h"
#include "rx/Subject.h"

#include <memory>
#include <utility>

namespace Kavo::Saving {

template <class TSaveData> class SaveDataController : public virtual ISaveDataController {
public:
    explicit SaveDataController(std::shared_ptr<TSaveData> saveData)
        : saveData(std::move(saveData)), onSaveDataChangedSubject(sys::MakeRef<rx::Subject<rx::Unit>>()) {}

    // The record, shared with the combined save; never replaced.
    const std::shared_ptr<TSaveData>& SaveData() const { return saveData; }
    sys::Ref<rx::IObservable<rx::Unit>> OnSaveDataChangedAsObservable() override {
        return onSaveDataChangedSubject;
    }
    bool IsInitialized() const { return isInitialized; }

protected:
    // True signals once (every time it is set true); false signals nothing.
    void SetIsInitialized(bool value) {
        isInitialized = value;
        if (value) {
            Save();
        }
    }

    // One signal when initialised; before that the change is not remembered.
    void Save() {
        if (isInitialized) {
            onSaveDataChangedSubject->OnNext(rx::Unit{});
        }
    }

    template <class T, class F> void OnSaveDataChanged(const T& value, F&& assingAction) {
        std::forward<F>(assingAction)(value);
        Save();
    }

private:
    std::shared_ptr<TSaveData> saveData;
    sys::Ref<rx::Subject<rx::Unit>> onSaveDataChangedSubject;
    bool isInitialized = false;
};

} // namespace Kavo::Saving
