// engine/Fwd.h must name the very types the engine defines (same namespace, same kind), or a
// header written against it would hold a type that no full header ever completes.
#include "engine/AssetLoading.h"
#include "engine/Engine.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

// True when every type in the pack is complete. sizeof on an incomplete type doesn't compile, so a
// type that is declared but never defined stops the build instead of giving false. The comparison
// with 0 just turns each size into a bool for the fold, and an empty pack gives true.
template <class... T> constexpr bool AllComplete = ((sizeof(T) > 0) && ...);

// The work is done while compiling. A type declared in engine but defined in some other namespace
// would leave the engine name incomplete here, and its assertion would not build.
TEST(EngineForwardDeclarations, NameTheTypesTheEngineDefines) {
    // These lists are kept by hand: a name added to engine/Fwd.h goes unchecked until it is added
    // to one of them, along with an include of the header that defines it.
    static_assert(AllComplete<engine::Engine, engine::EngineOptions, engine::Object, engine::GameObject,
                              engine::Component, engine::Behaviour, engine::CloneMap, engine::Transform,
                              engine::Scene, engine::SceneSystem, engine::Asset, engine::AssetDatabase,
                              engine::AssetLoadContext, engine::Sprite, engine::Font, engine::AudioClip,
                              engine::TextAsset, engine::PlayerPrefsStore, engine::ApplicationState,
                              engine::InputSystem, engine::EventSystem, engine::FileOps>);
    static_assert(AllComplete<engine::Vector2, engine::Vector3, engine::Vector4, engine::Color, engine::Rect,
                              engine::Quaternion>);
    static_assert(
        AllComplete<engine::RectTransform, engine::Canvas, engine::CanvasGroup, engine::CanvasScaler,
                    engine::Graphic, engine::Image, engine::Text, engine::Selectable, engine::Button,
                    engine::Toggle, engine::Slider, engine::ScrollRect, engine::Material, engine::Camera,
                    engine::SpriteRenderer, engine::AudioSource, engine::AudioMixer, engine::AudioMixerGroup,
                    engine::Animation, engine::AnimationClip, engine::ParticleSystem, engine::Rigidbody2D,
                    engine::Collider2D, engine::PhysicsSystem2D, engine::PointerEventData>);
    // Gives the compile-time checks a passing test in the run.
    SUCCEED();
}

} // namespace
