// Cost of one battle physics step through the engine's components: kinematic enemy sensors moved by
// their model each step, dynamic projectile sensors flying through them, contacts only between the
// two kinds, trigger messages to a behaviour on each side, transforms kept in step with the bodies.
// Arguments: enemies, projectiles. The field grows with the body count, so every size has the density
// of 700 bodies on 20 x 40 units.
#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

constexpr int EnemyLayer = 8;
constexpr int ProjectileLayer = 9;
constexpr float Height = 40.0f;

std::string DataFolder() {
    auto dir = std::filesystem::temp_directory_path() / "ringfort-enginephysics-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

class HitCounter : public Behaviour, public ITriggerEnter2DHandler {
public:
    explicit HitCounter(std::int64_t* hits) : hits_(hits) {}
    void OnTriggerEnter2D(const sys::Ref<Collider2D>&) override { ++*hits_; }

private:
    std::int64_t* hits_;
};

struct Battle {
    std::vector<sys::Ref<Rigidbody2D>> enemies;
    std::vector<sys::Ref<Rigidbody2D>> projectiles;
    std::int64_t hits = 0;

    float width;

    Battle(int enemyCount, int projectileCount)
        : width(20.0f * static_cast<float>(enemyCount + projectileCount) / 700.0f) {
        Physics2D::SetLayerCollisionMask(EnemyLayer, 1u << ProjectileLayer);
        Physics2D::SetLayerCollisionMask(ProjectileLayer, 1u << EnemyLayer);
        std::uint32_t seed = 12345;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < enemyCount; ++i) {
            auto go = GameObject::Create("Enemy");
            go->SetLayer(EnemyLayer);
            go->GetTransform()->SetPosition({next() * width, 10.0f + next() * Height, 0.0f});
            auto rb = go->AddComponent<Rigidbody2D>();
            rb->SetBodyType(physics2d::BodyType::Kinematic);
            auto box = go->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({0.8f, 0.8f});
            go->AddComponent<HitCounter>(&hits);
            enemies.push_back(rb);
        }
        for (int i = 0; i < projectileCount; ++i) {
            auto go = GameObject::Create("Projectile");
            go->SetLayer(ProjectileLayer);
            go->GetTransform()->SetPosition({next() * width, next() * Height, 0.0f});
            auto rb = go->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0.0f);
            rb->SetFreezeRotation(true);
            rb->SetVelocity({next() - 0.5f, 8.0f});
            auto circle = go->AddComponent<CircleCollider2D>();
            circle->SetIsTrigger(true);
            circle->SetRadius(0.1f);
            go->AddComponent<HitCounter>(&hits);
            projectiles.push_back(rb);
        }
    }

    // The model's moves and the projectiles' travel check, as the battle makes them each step.
    void Move() {
        for (const auto& rb : enemies) {
            Vector2 p = rb->Position();
            rb->MovePosition({p.x, p.y > 10.0f ? p.y - 0.02f : 10.0f + Height});
        }
        for (const auto& rb : projectiles) {
            Vector2 p = rb->Position();
            if (p.y > 10.0f + Height) {
                rb->SetPosition({p.x, 0.0f});
            }
        }
    }
};

// One step by hand, as the game's physics tick makes it.
void ComponentStep(benchmark::State& state) {
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine.Step(0.0); // wakes everything
    for (int i = 0; i < 50; ++i) {
        battle.Move();
        Physics2D::Simulate(0.02f);
    }
    auto start = benchsupport::allocations.load();
    battle.hits = 0;
    for (auto _ : state) {
        battle.Move();
        Physics2D::Simulate(0.02f);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/step");
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(battle.hits) / static_cast<double>(state.iterations()));
}

// A whole engine frame of one fixed step, the world stepped by the engine itself.
void EngineFrameWithOneFixedStep(benchmark::State& state) {
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine.Step(0.0);
    for (int i = 0; i < 50; ++i) {
        battle.Move();
        engine.Step(0.02);
    }
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        battle.Move();
        engine.Step(0.02);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/frame");
}

} // namespace

BENCHMARK(ComponentStep)->Args({30, 20})->Args({200, 500})->Args({1000, 2000})->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameWithOneFixedStep)
    ->Args({30, 20})
    ->Args({200, 500})
    ->Args({1000, 2000})
    ->Unit(benchmark::kMicrosecond);
