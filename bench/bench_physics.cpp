// Physics benchmark: a busy round's worth of colliders (bullets moved by position,
// trigger zones, a few dynamic and kinematic bodies), timed as a whole engine frame
// and as the physics step alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/base/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace qm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFieldHalfWidth = 12.0f;
constexpr float kFieldHeight = 20.0f;

Vec3 Wrapped(Vec3 at) {
  if (at.x > kFieldHalfWidth) at.x -= 2.0f * kFieldHalfWidth;
  if (at.x < -kFieldHalfWidth) at.x += 2.0f * kFieldHalfWidth;
  if (at.y > kFieldHeight) at.y -= kFieldHeight;
  if (at.y < 0.0f) at.y += kFieldHeight;
  return at;
}

// A bullet: flies by moving its transform and comes back in on the other side.
class Bullet : public ComponentOf<Bullet> {
 public:
  Vec2 velocity{0.0f};
  void Update() override { Move(time().deltaTime); }
  void Move(float dt) { transform().SetPosition(Wrapped(transform().position() + Vec3(velocity * dt, 0.0f))); }
};

// Keeps a body inside the field the way the game clamps the head.
class Wrapper : public ComponentOf<Wrapper> {
 public:
  void Update() override {
    const Vec3 at = transform().position();
    const Vec3 wrapped = Wrapped(at);
    if (wrapped != at) transform().SetPosition(wrapped);
  }
};

// What a zone or the head does with a contact: look at the tag.
class TagCounter : public ComponentOf<TagCounter> {
 public:
  int64_t* counter = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject().tag == "Bullet") ++*counter;
  }
  void OnTriggerExit2D(Collider2D& other) override {
    if (other.gameObject().tag == "Bullet") ++*counter;
  }
};

struct Round {
  Engine engine{3};
  int64_t contacts = 0;
  std::vector<Bullet*> bullets;

  Round() {
    Log::SetQuiet(true);
    engine.RegisterScene("Bench", [this](Scene& scene) { Build(scene); });
    engine.LoadSceneNow("Bench");
  }

  Vec3 RandomPlace() {
    return Vec3(engine.random.Range(-kFieldHalfWidth, kFieldHalfWidth), engine.random.Range(0.0f, kFieldHeight), 0.0f);
  }

  GameObject& Make(Scene& scene, const std::string& name, const std::string& tag, float radius) {
    GameObject& object = scene.CreateObject(name);
    object.tag = tag;
    object.transform().SetPosition(RandomPlace());
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.radius = radius;
    circle.isTrigger = true;
    return object;
  }

  void Build(Scene& scene) {
    for (int i = 0; i < 250; ++i) {
      auto& bullet = Make(scene, "bullet", "Bullet", 0.2f).AddComponent<Bullet>();
      bullet.velocity = Vec2(engine.random.Range(-8.0f, 8.0f), engine.random.Range(-8.0f, 8.0f));
      bullets.push_back(&bullet);
    }
    for (int i = 0; i < 30; ++i) Make(scene, "zone", "Zone", 1.5f).AddComponent<TagCounter>().counter = &contacts;
    for (int i = 0; i < 10; ++i) {
      GameObject& head = Make(scene, "head", "Player", 0.6f);
      auto& body = head.AddComponent<Rigidbody2D>();
      body.gravityScale = 0.0f;
      body.velocity = Vec2(engine.random.Range(-4.0f, 4.0f), engine.random.Range(-4.0f, 4.0f));
      head.AddComponent<Wrapper>();
      head.AddComponent<TagCounter>().counter = &contacts;
    }
    for (int i = 0; i < 10; ++i) {
      GameObject& plane = Make(scene, "plane", "Enemy", 1.0f);
      auto& body = plane.AddComponent<Rigidbody2D>();
      body.bodyType = RigidbodyType2D::Kinematic;
      body.velocity = Vec2(-3.0f, 0.0f);
      plane.AddComponent<Wrapper>();
    }
  }
};

void BM_EngineFrame(benchmark::State& state) {
  Round round;
  for (int i = 0; i < 60; ++i) round.engine.Step(kFrame);  // settle into a steady state
  round.contacts = 0;
  for (auto _ : state) round.engine.Step(kFrame);
  state.counters["contact callbacks/frame"] =
      benchmark::Counter(static_cast<double>(round.contacts) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The step and its callbacks only; the bullets' moves between steps are not timed.
void BM_PhysicsStep(benchmark::State& state) {
  Round round;
  for (int i = 0; i < 60; ++i) round.engine.Step(kFrame);
  PhysicsWorld& physics = round.engine.System<PhysicsWorld>();
  round.contacts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (Bullet* bullet : round.bullets) bullet->Move(kFrame);
    state.ResumeTiming();
    physics.FixedStep(kFrame);
    physics.AfterFixedSteps();
  }
  state.counters["contact callbacks/step"] =
      benchmark::Counter(static_cast<double>(round.contacts) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
