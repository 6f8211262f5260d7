// The bits the UI's component classes answer from Component::KindBits, so that the per-frame walks
// find them without a cast.
#pragma once

#include <cstdint>

namespace engine::ComponentKinds {

constexpr std::uint32_t RectTransform = 1u << 0;
constexpr std::uint32_t Graphic = 1u << 1;
constexpr std::uint32_t CanvasGroup = 1u << 2;
constexpr std::uint32_t Mask = 1u << 3;
constexpr std::uint32_t RectMask2D = 1u << 4;
constexpr std::uint32_t Canvas = 1u << 5;
constexpr std::uint32_t SpriteRenderer = 1u << 6;
constexpr std::uint32_t UIGradient = 1u << 7;
constexpr std::uint32_t Image = 1u << 9;
constexpr std::uint32_t Text = 1u << 10;
// Answered by engine/particles, below the UI: the drawing list finds particle systems by it.
constexpr std::uint32_t ParticleSystem = 1u << 8;

} // namespace engine::ComponentKinds
