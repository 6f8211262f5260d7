// Cost of one battle physics step: kinematic enemy sensors moved each step, dynamic projectile sensors
// flying through them, contacts only between the two kinds. Arguments: enemies, projectiles (each count
// is of that kind; the total is their sum). The field grows with the body count, so every size has
// the density of 700 bodies on 20 x 40 units.
#include "AllocationCounter.h"
#include "engine/physics2d/World.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

using namespace engine;
using namespace engine::physics2d;

namespace {

constexpr uint16_t ProjectileBit = 0x0002;
constexpr uint16_t EnemyBit = 0x0004;

void BattleStep(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const int projectiles = static_cast<int>(state.range(1));
    World world;
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float height = 40.0f;
    const float width = 20.0f * static_cast<float>(enemies + projectiles) / 700.0f;
    std::vector<Body*> enemyBodies;
    for (int i = 0; i < enemies; ++i) {
        BodyOptions o;
        o.type = BodyType::Kinematic;
        o.position = {next() * width, 10.0f + next() * height};
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = EnemyBit;
        c.maskBits = ProjectileBit;
        Body* b = world.CreateBody(o);
        b->AddBox({0.8f, 0.8f}, {}, c);
        enemyBodies.push_back(b);
    }
    std::vector<Body*> projectileBodies;
    for (int i = 0; i < projectiles; ++i) {
        BodyOptions o;
        o.type = BodyType::Dynamic;
        o.position = {next() * width, next() * height};
        o.velocity = {next() - 0.5f, 8.0f};
        o.gravityScale = 0.0f;
        o.fixedRotation = true;
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = ProjectileBit;
        c.maskBits = EnemyBit;
        Body* b = world.CreateBody(o);
        b->AddCircle(0.1f, {}, c);
        projectileBodies.push_back(b);
    }
    int64_t contacts = 0;
    world.SetTriggerListener([&](const TriggerEvent& e) { contacts += e.phase == TriggerPhase::Enter; });
    // The travel check each projectile makes after every step.
    world.AddStepCallback([&](float) {
        for (Body* b : projectileBodies) {
            if (b->Position().y > 10.0f + height) {
                b->SetPosition({b->Position().x, 0.0f});
            }
        }
    });
    auto move = [&] {
        for (Body* b : enemyBodies) {
            Vector2 p = b->Position();
            b->MovePosition({p.x, p.y > 10.0f ? p.y - 0.02f : 10.0f + height});
        }
    };
    // Warm: the step's buffers reach their working sizes.
    for (int i = 0; i < 100; ++i) {
        move();
        world.Step(0.02f);
    }
    contacts = 0;
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        move();
        world.Step(0.02f);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/step");
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BattleStep)
    ->Args({200, 500})
    ->Args({500, 1000})
    ->Args({1000, 2000})
    ->Args({2000, 4000})
    ->Iterations(400) // the same stretch of battle at every size
    ->Unit(benchmark::kMicrosecond);
