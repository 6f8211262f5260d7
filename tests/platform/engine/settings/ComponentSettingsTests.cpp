// Instantiate copies every engine component's designer-set settings whole, level by level of its
// class, and leaves its live state (what plays, moves or was emitted) behind.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace engine;

namespace {

template <class Level> using SettingsOf = std::decay_t<decltype(std::declval<const Level&>().Settings())>;

struct SettingsCase {
    std::string name;
    // A template object holding the component, every setting away from its default.
    std::function<sys::Ref<Component>()> make;
    // The copy's settings are the ones the original was given, at every level of its class.
    std::function<void(const Component& copy)> expectSame;
    // Live state given to the original before the copy, and what the copy has instead.
    std::function<void(Component& original)> live = [](Component&) {};
    std::function<void(Component& copy)> expectFresh = [](Component&) {};
};

template <class T> sys::Ref<T> AddTo(const sys::Ref<GameObject>& object) {
    auto existing = object->GetComponent<T>();
    return existing ? existing : object->AddComponent<T>();
}

template <class Level> void ExpectAwayFromDefaults(const SettingsOf<Level>& settings) {
    EXPECT_NE(settings, SettingsOf<Level>{});
}

template <class Level, class T> void ExpectSettings(const T& component, const SettingsOf<Level>& settings) {
    EXPECT_EQ(component.Level::Settings(), settings);
}

// `Levels` are the classes of T's line that own a settings struct, set in this order; `settings` has
// one per level.
template <class T, class... Levels> SettingsCase Row(std::string name, SettingsOf<Levels>... settings) {
    SettingsCase row;
    row.name = std::move(name);
    row.make = [=]() -> sys::Ref<Component> {
        // A UI object (with a rect), as most of these need one; a plain transform for the transform.
        auto object =
            std::is_same_v<T, Transform> ? GameObject::Create("Template") : CreateUIObject("Template");
        auto component = AddTo<T>(object);
        (component->Levels::SetSettings(settings), ...);
        (ExpectAwayFromDefaults<Levels>(settings), ...);
        // The setters kept every value as given, so the row really is away from the defaults.
        (ExpectSettings<Levels>(*component, settings), ...);
        return component;
    };
    row.expectSame = [=](const Component& copy) {
        const auto& component = dynamic_cast<const T&>(copy);
        (ExpectSettings<Levels>(component, settings), ...);
    };
    return row;
}

template <class T>
SettingsCase WithLive(SettingsCase row, std::function<void(T&)> live, std::function<void(T&)> expectFresh) {
    row.live = [live](Component& original) { live(dynamic_cast<T&>(original)); };
    row.expectFresh = [expectFresh](Component& copy) { expectFresh(dynamic_cast<T&>(copy)); };
    return row;
}

class ComponentSettingsTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    // References in the settings point outside the template, so the copy keeps them as they are.
    std::vector<SettingsCase> Cases() {
        auto clip = sys::MakeRef<AudioClip>();
        clip->SetLength(2.0f);
        auto mixer = sys::MakeRef<AudioMixer>();
        auto group = mixer->AddGroup("SFX");
        auto animationClip = sys::MakeRef<AnimationClip>();
        animationClip->SetName("Wave");
        auto sprite = Sprite::Create("Spark", "", Rect{0, 0, 8, 8});

        return {
            Row<Transform, Transform>("Transform", {.localPosition = {1, 2, 3},
                                                    .localRotation = Quaternion::Euler({0, 0, 30}),
                                                    .localScale = {2, 3, 4}}),
            WithLive<Rigidbody2D>(
                Row<Rigidbody2D, Rigidbody2D>("Rigidbody2D", {.bodyType = physics2d::BodyType::Kinematic,
                                                              .gravityScale = 0.5f,
                                                              .freezeRotation = true,
                                                              .simulated = false,
                                                              .allowSleep = false}),
                [](Rigidbody2D& body) {
                    body.SetVelocity({3, 4});
                },
                [](Rigidbody2D& body) { EXPECT_EQ(body.Velocity(), Vector2(0, 0)); }),
            Row<BoxCollider2D, Collider2D, BoxCollider2D>(
                "BoxCollider2D",
                {.isTrigger = true, .offset = {1, 2}, .density = 2, .friction = 0.1f, .bounciness = 0.5f},
                {.size = {3, 4}}),
            Row<CircleCollider2D, Collider2D, CircleCollider2D>(
                "CircleCollider2D",
                {.isTrigger = true, .offset = {-1, 2}, .density = 3, .friction = 0.9f, .bounciness = 0.25f},
                {.radius = 1.5f}),
            WithLive<AudioSource>(
                Row<AudioSource, AudioSource>("AudioSource", {.clip = clip,
                                                              .volume = 0.5f,
                                                              .pitch = 1.5f,
                                                              .loop = true,
                                                              .playOnAwake = false,
                                                              .mute = true,
                                                              .outputAudioMixerGroup = group}),
                [](AudioSource& source) { source.Play(); },
                [](AudioSource& source) { EXPECT_EQ(source.VoiceCount(), 0); }),
            WithLive<ParticleSystem>(
                Row<ParticleSystem, ParticleSystem>("ParticleSystem",
                                                    {.duration = 2,
                                                     .loop = false,
                                                     .startLifetime = 3,
                                                     .startSpeed = 4,
                                                     .startSize = 0.5f,
                                                     .startColor = {1, 0, 0, 1},
                                                     .maxParticles = 50,
                                                     .simulationSpace = ParticleSystemSimulationSpace::World,
                                                     .scalingMode = ParticleSystemScalingMode::Hierarchy,
                                                     .playOnAwake = false,
                                                     .gravityModifier = 0.5f,
                                                     .useUnscaledTime = true,
                                                     .randomSeed = 7,
                                                     .rateOverTime = 20,
                                                     .bursts = {{0.5f, 10}},
                                                     .shapePosition = {1, 0, 0},
                                                     .shapeRadius = 2,
                                                     .shapeDirection = {1, 0, 0},
                                                     .shapeAngle = 45,
                                                     .force = {0, -1, 0},
                                                     .drag = 0.5f,
                                                     .attraction = 2,
                                                     .collisionEnabled = false,
                                                     .lifetimeLoss = 0.5f,
                                                     .texture = {.mainTexture = sprite,
                                                                 .offset = {0.5f, 0},
                                                                 .scale = {0.5f, 1},
                                                                 .sortingOrder = 3}}),
                [](ParticleSystem& system) { system.Emit(5); },
                [](ParticleSystem& system) { EXPECT_EQ(system.ParticleCount(), 0); }),
            WithLive<Animation>(
                Row<Animation, Animation>(
                    "Animation",
                    {.clip = animationClip, .playAutomatically = false, .wrapMode = WrapMode::Loop}),
                [](Animation& animation) { animation.Play(); },
                [](Animation& animation) {
                    EXPECT_EQ(animation.GetClipCount(), 1);
                    EXPECT_FALSE(animation.IsPlaying());
                }),
        };
    }
};

TEST_F(ComponentSettingsTest, InstantiateCopiesSettingsWholeAndNoLiveState) {
    for (auto& row : Cases()) {
        SCOPED_TRACE(row.name);
        auto original = row.make();
        row.live(*original);
        auto copy = Instantiate(original);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, original);
        row.expectSame(*copy);
        row.expectFresh(*copy);
    }
}

} // namespace
