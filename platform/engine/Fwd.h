// Names of the engine's types for headers that only hold, pass or return them by reference or
// `Ref`: including this instead of their headers keeps a change to the engine from rebuilding
// everything that merely mentions it.
#pragma once

namespace engine {

// Core: the engine, objects and components, scenes, assets.
class Engine;
struct EngineOptions;
class Object;
class GameObject;
class Component;
class Behaviour;
class CloneMap;
class Transform;
class Scene;
class SceneSystem;
class Asset;
class AssetDatabase;
class AssetLoadContext;
class Sprite;
class Font;
class AudioClip;
class TextAsset;
class PlayerPrefsStore;
class ApplicationState;
class InputSystem;
class EventSystem;
class FileOps;

// Values.
struct Vector2;
struct Vector3;
struct Vector4;
struct Color;
struct Rect;
struct Quaternion;

// UI, drawing, audio, animation, particles and physics components.
class RectTransform;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class Image;
class Text;
class Selectable;
class Button;
class Toggle;
class Slider;
class ScrollRect;
class Material;
class Camera;
class SpriteRenderer;
class AudioSource;
class AudioMixer;
class AudioMixerGroup;
class Animation;
class AnimationClip;
class ParticleSystem;
class Rigidbody2D;
class Collider2D;
class PhysicsSystem2D;
struct PointerEventData;

} // namespace engine
