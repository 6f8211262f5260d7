// A timeline of tweens, intervals and callbacks played as one tween. Nested tweens are driven by the
// sequence only: their own delay shifts their place, and their controls (Kill, Complete) do nothing.
#pragma once

#include "tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween {

class Sequence final : public Tween {
public:
    Sequence();

    // After everything so far.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    // At the same time as the last tween added (appended, joined, inserted or prepended).
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
    // Before everything so far, which moves on by the tween's length.
    Sequence& Prepend(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);
    Sequence& JoinCallback(Callback callback);
    Sequence& PrependCallback(Callback callback);

protected:
    void Startup() override;
    void ApplyCycle(float from, float to, int cycle, bool silent) override;
    void OnKilled() override;

private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Shift(float seconds);
    void Place(float at, const std::shared_ptr<Tween>& tween);

    std::vector<Item> items_;
    float lastInsert_ = 0.0f;
};

} // namespace tween
