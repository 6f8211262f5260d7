/*
 * Checks how animation clips move an object's properties and when their events fire. Most tests
 * use a clip that takes localScale.x from 0 to 2 in one second, so the scale is twice the clip
 * time and shows where playback stands. Time passes either through Step, which runs whole engine
 * frames, or through Advance, which moves one component by an exact amount. Events go to a handler
 * set by name or to a component on the same object, and the tests count those calls.
 */
#include "engine/animation/Animation.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::Vector3;
using engine::WrapMode;

// The empty path aims the curve at the animated object itself. The value at time t is 2 * t /
// length, so with the default length 0.25 gives 0.5.
sys::Ref<AnimationClip> ScaleClip(const std::string& name, float length = 1.0f) {
    auto clip = sys::MakeRef<AnimationClip>();
    clip->SetName(name);
    clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 0.0f, length, 2.0f));
    return clip;
}

class AnimationTest : public enginetest::EngineTest {
protected:
    // These initialisers run after the EngineTest base is built, so the engine is there for them.
    // The transform is taken from go and must stay declared below it.
    sys::Ref<engine::GameObject> go = engine::GameObject::Create("Animated");
    sys::Ref<engine::Transform> transform = go->GetTransform();
};

TEST_F(AnimationTest, ClipSampledAtTimes) {
    auto clip = ScaleClip("Grow");
    auto child = engine::GameObject::Create("Arm", transform);
    // The path names a child, and the property is given in its m_ spelling, which must work like
    // the plain localPosition used elsewhere.
    clip->SetCurve("Arm", "m_LocalPosition.y", tween::AnimationCurve::Linear(0.0f, 5.0f, 1.0f, 7.0f));
    // No child has this name: sampling has to pass over the curve and still apply the others.
    clip->SetCurve("Missing", "localPosition.x", tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    struct Case {
        float time, scale, armY;
    };
    // The arm runs from 5 to 7, so 0.25 gives 5 + 0.25 * 2 = 5.5. Time 3 lies past the last key
    // and holds the end values 2 and 7.
    for (Case c : {Case{0.0f, 0.0f, 5.0f}, Case{0.25f, 0.5f, 5.5f}, Case{0.5f, 1.0f, 6.0f},
                   Case{1.0f, 2.0f, 7.0f}, Case{3.0f, 2.0f, 7.0f}}) {
        clip->SampleAnimation(*go, c.time);
        EXPECT_NEAR(transform->LocalScale().x, c.scale, 1e-5f) << c.time;
        EXPECT_NEAR(child->GetTransform()->LocalPosition().y, c.armY, 1e-5f) << c.time;
    }
    // A curve on x leaves the other axes at their own values.
    EXPECT_EQ(transform->LocalScale().y, 1.0f);
}

TEST_F(AnimationTest, EventCallsItsMethodOnce) {
    auto clip = ScaleClip("Pop");
    // The values are time, function name, string, float and integer parameter; the handler must
    // receive them unchanged.
    clip->AddEvent({0.5f, "OnPlay", "burst", 0.0f, 3});
    auto anim = go->AddComponent<Animation>();
    std::vector<engine::AnimationEvent> calls;
    anim->SetEventHandler("OnPlay", [&](const engine::AnimationEvent& e) { calls.push_back(e); });
    anim->SetClip(clip);
    ASSERT_TRUE(anim->Play());
    // At 60 frames a second 20 frames are about 0.33 s, short of the event at 0.5. The next 100
    // bring the total to 2 s, well past the end, so a repeated call would show up.
    Step(20);
    EXPECT_TRUE(calls.empty());
    Step(100);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].stringParameter, "burst");
    EXPECT_EQ(calls[0].intParameter, 3);
    EXPECT_FALSE(anim->IsPlaying());
    // A clip that has ended leaves the object at its last value and does not put the old scale
    // back.
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 2.0f);
}

// Both edges are easy to lose or to double: time 0 is where playback begins, before time has
// passed, and time 1 is where the clip stops. The 90 frames, 1.5 s, run beyond the end.
TEST_F(AnimationTest, EventsAtTheStartAndEndFireOnceEach) {
    auto clip = ScaleClip("Edges");
    clip->AddEvent(0.0f, "Begin");
    clip->AddEvent(1.0f, "End");
    auto anim = go->AddComponent<Animation>();
    std::vector<std::string> calls;
    anim->SetEventHandler("Begin", [&](const engine::AnimationEvent&) { calls.push_back("Begin"); });
    anim->SetEventHandler("End", [&](const engine::AnimationEvent&) { calls.push_back("End"); });
    anim->AddClip(clip, "Edges");
    anim->Play("Edges");
    Step(90);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "End"}));
}

TEST_F(AnimationTest, LoopingClipFiresEachCycle) {
    auto clip = ScaleClip("Idle");
    clip->SetWrapMode(WrapMode::Loop);
    clip->AddEvent(0.5f, "Tick");
    auto anim = go->AddComponent<Animation>();
    int ticks = 0;
    anim->SetEventHandler("Tick", [&](const engine::AnimationEvent&) { ++ticks; });
    anim->AddClip(clip, "Idle");
    anim->Play("Idle");
    // One large step crosses several cycles. The event is passed at 0.5 and 1.5 and would next
    // come at 2.5, hence 2 ticks; the clip stands at 0.2 of its third cycle, which gives a scale
    // of 0.4.
    anim->Advance(2.2f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(transform->LocalScale().x, 0.4f, 1e-4f);
}

TEST_F(AnimationTest, WrapModesDecideWhereTheClipEnds) {
    auto anim = go->AddComponent<Animation>();
    anim->AddClip(ScaleClip("Clip"), "Clip");
    struct Case {
        WrapMode mode;
        float after;
        bool playing;
        float scale;
    };
    // Once and ClampForever both rest at the end value 2, but only the latter still counts as
    // playing. PingPong at 1.5 is on its way back at 0.5, giving 1; Loop at 1.25 has begun again
    // at 0.25, giving 0.5.
    for (Case c : {Case{WrapMode::Once, 1.5f, false, 2.0f}, Case{WrapMode::ClampForever, 1.5f, true, 2.0f},
                   Case{WrapMode::PingPong, 1.5f, true, 1.0f}, Case{WrapMode::Loop, 1.25f, true, 0.5f}}) {
        // Needed between the cases, because playing a clip that is already running does not rewind
        // it.
        anim->Stop();
        // The mode is set on the component's state for the clip and decides there how playback
        // ends.
        anim->GetState("Clip")->SetWrapMode(c.mode);
        anim->Play("Clip");
        anim->Advance(c.after);
        EXPECT_EQ(anim->IsPlaying("Clip"), c.playing) << static_cast<int>(c.mode);
        EXPECT_NEAR(transform->LocalScale().x, c.scale, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationTest, PlayByNameStopsTheOthersAndRefusesUnknownNames) {
    auto anim = go->AddComponent<Animation>();
    anim->AddClip(ScaleClip("A"), "A");
    anim->AddClip(ScaleClip("B"), "B");
    // AddClip makes a clip playable by name but sets no default, so a call without a name has
    // nothing to play.
    EXPECT_FALSE(anim->Play());
    anim->Play("A");
    anim->Advance(0.25f);
    // Playing the running clip again keeps its time at 0.25 instead of starting over.
    anim->Play("A");
    EXPECT_FLOAT_EQ(anim->GetState("A")->Time(), 0.25f);
    anim->Play("B");
    EXPECT_FALSE(anim->IsPlaying("A"));
    EXPECT_TRUE(anim->IsPlaying("B"));
    EXPECT_FALSE(anim->Play("C"));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "The animation state C could not be played because it couldn't be found!"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, HandlerThatStopsTheClipEndsItsEvents) {
    auto clip = ScaleClip("Short");
    clip->AddEvent(0.1f, "First");
    clip->AddEvent(0.2f, "Second");
    auto anim = go->AddComponent<Animation>();
    int seconds = 0;
    anim->SetEventHandler("First", [&](const engine::AnimationEvent&) { anim->Stop(); });
    anim->SetEventHandler("Second", [&](const engine::AnimationEvent&) { ++seconds; });
    anim->AddClip(clip, "Short");
    anim->Play("Short");
    // This single step covers both events. The first handler stops the clip during the step, so
    // the component must look at its state again before sending the second.
    anim->Advance(0.5f);
    EXPECT_EQ(seconds, 0);
    EXPECT_FALSE(anim->IsPlaying());
}

// Receives events as a component on the animated object. The return value tells the sender whether
// the event was taken: false leaves it without a receiver unless something else accepts it.
class Listener : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    int plays = 0;
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        if (e.functionName != "OnPlay") {
            return false;
        }
        ++plays;
        return true;
    }
};

TEST_F(AnimationTest, ComponentsReceiveUnhandledEventsAndMissingReceiversAreLogged) {
    auto clip = ScaleClip("Pop");
    clip->AddEvent(0.1f, "OnPlay");
    clip->AddEvent(0.2f, "Nobody");
    // No handler is set by name in this test, so both events are offered to the components. The
    // listener takes OnPlay and turns down Nobody, which then ends up in the log as an error.
    auto listener = go->AddComponent<Listener>();
    auto anim = go->AddComponent<Animation>();
    anim->AddClip(clip, "Pop");
    anim->Play("Pop");
    anim->Advance(1.0f);
    EXPECT_EQ(listener->plays, 1);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error,
                              "'Animated' AnimationEvent 'Nobody' on animation 'Pop' has no "
                              "receiver! Are you missing a component?"));
}

TEST_F(AnimationTest, PlaysItsDefaultClipWhenEnabledAndLoadsFromAssets) {
    std::filesystem::create_directories(dir.Path() + "/assets/Animations");
    {
        // The inner block closes the stream, so the file is complete before it is loaded.
        std::ofstream o(dir.Path() + "/assets/Animations/Bob.json");
        o << R"({"class":"AnimationClip","Name":"Bob","WrapMode":"Loop",
                 "Curves":[{"Path":"","Property":"localPosition.y","Keys":[[0,0,2,2],[1,2,2,2]]}],
                 "Events":[{"Time":0.5,"Function":"Half"}]})";
    }
    // Must come before the load, which needs the class named in the file to be known.
    engine::RegisterAnimationAssetClasses(engine.Assets());
    auto clip = engine.Assets().Load<AnimationClip>("Animations/Bob");
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    ASSERT_EQ(clip->Events().size(), 1u);

    auto other = engine::GameObject::Create("Bobber");
    // Switched off before the component is added, so the handler and the clip are in place when
    // the object is enabled. Enabling is what starts the default clip; Play is not called here.
    other->SetActive(false);
    auto anim = other->AddComponent<Animation>();
    int halves = 0;
    anim->SetEventHandler("Half", [&](const engine::AnimationEvent&) { ++halves; });
    anim->SetClip(clip);
    other->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Bob"));
    // 45 frames are 0.75 s: the event at 0.5 has fired once and y is 2 * 0.75 = 1.5. One frame
    // moves y by about 0.033, which the tolerance of 0.05 allows for.
    Step(45);
    EXPECT_EQ(halves, 1);
    EXPECT_NEAR(other->GetTransform()->LocalPosition().y, 1.5f, 0.05f);
}

} // namespace
