// Particle effects over game time: what they emit, how long particles live, how they move,
// and that pausing the game freezes them.
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/render/ParticleSystem.h"

namespace qm::testing {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // `tune` sets the fields before the restart, so a burst sent out by Play already follows the new
  // settings. The returned reference is good only until the effect's object is destroyed.
  ParticleSystem& AddEffect(const std::function<void(ParticleSystem&)>& tune) {
    ParticleSystem& effect = scene().CreateObject("Effect").AddComponent<ParticleSystem>();
    tune(effect);
    effect.Clear();  // it started as it was added; start again as tuned
    effect.Play();
    return effect;
  }
  // Frames until the count changes from `from`, at most `limit`.
  int FramesWhile(const ParticleSystem& effect, int from, int limit = 1000) {
    // The frame that changes the count is included in the result. It is 0 if the count already
    // differs from `from`, and `limit` if it never changes, which is how a frozen effect shows up.
    int frames = 0;
    while (effect.particleCount() == from && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeInScaledTime) {
  struct Case {
    const char* label;
    float timeScale;
    float lifetime;
    int framesToExpire;  // at 1/60 s a frame; -1: never within the limit
  };
  const Case cases[] = {
      {"half a second at full speed", 1.0f, 0.5f, 30},
      {"half a second in slow motion lasts twice as many frames", 0.5f, 0.5f, 60},
      {"a paused game freezes the effect", 0.0f, 0.5f, -1},
  };
  for (const Case& c : cases) {
    // Set before the effect is made, so the paused case also checks that the burst needs no time
    // to pass: 12 particles are there at scale 0.
    engine.time.timeScale = c.timeScale;
    ParticleSystem& effect = AddEffect([&](ParticleSystem& e) {
      e.burstCount = 12;
      e.emissionRate = 0.0f;
      e.looping = false;
      // One number fills both ends of the lifetime range, leaving no spread, so the whole burst
      // expires in the same frame.
      e.lifetime = Vec2(c.lifetime);
    });
    EXPECT_EQ(effect.particleCount(), 12) << c.label << ": the burst goes out as it plays";
    // Each frame adds 1/60 s times the scale. At half speed a life of 0.5 s takes 0.5 / (0.5 / 60)
    // = 60 frames; at scale 0 the search stops at its limit of 300 with all 12 still there.
    const int frames = FramesWhile(effect, 12, 300);
    if (c.framesToExpire < 0) {
      EXPECT_EQ(effect.particleCount(), 12) << c.label;
    } else {
      EXPECT_NEAR(frames, c.framesToExpire, 1) << c.label;
      EXPECT_EQ(effect.particleCount(), 0) << c.label << ": all go together";
    }
    engine.Destroy(effect.gameObject());
    Frames(1);
  }
}

TEST_F(ParticleSystemTest, TheSteadyRateEmitsPerSecondOfGameTimeAndStopsWhenAsked) {
  ParticleSystem& effect = AddEffect([](ParticleSystem& e) {
    e.emissionRate = 30.0f;
    // Far longer than the game time this test runs, so no particle dies by age and the count
    // equals the number emitted.
    e.lifetime = Vec2(10.0f);
  });
  Frames(60);
  EXPECT_NEAR(effect.particleCount(), 30, 1) << "one second at 30 a second";
  engine.time.timeScale = 0.0f;
  Frames(60);
  EXPECT_NEAR(effect.particleCount(), 30, 1) << "nothing while paused";
  engine.time.timeScale = 1.0f;
  effect.Stop();
  // Read after Stop instead of assumed to be 30, because the checks above allow one particle
  // either way.
  const int stopped = effect.particleCount();
  Frames(30);
  EXPECT_EQ(effect.particleCount(), stopped) << "stopped: nothing new, the old ones live on";
  EXPECT_TRUE(effect.IsAlive());
  // Stop alone leaves the effect alive through its remaining particles; removing those as well is
  // what ends it.
  effect.Clear();
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleSystemTest, ACycleEndsOrRepeatsWithItsBurst) {
  struct Case {
    bool looping;
    // A burst goes out at the start of each cycle. Looping, that is at 0, 1 and 2 seconds, so 3 x
    // 5 = 15; otherwise only the first 5.
    int afterTwoCycles;  // bursts of 5, every particle living long
  };
  for (const Case& c : {Case{false, 5}, Case{true, 15}}) {
    ParticleSystem& effect = AddEffect([&](ParticleSystem& e) {
      e.burstCount = 5;
      e.emissionRate = 0.0f;
      e.duration = 1.0f;
      e.looping = c.looping;
      e.lifetime = Vec2(100.0f);
    });
    // Two cycles of one second are 120 frames. The one extra carries the clock clearly past the
    // two-second mark, so the third burst is out despite rounding.
    Frames(121);
    EXPECT_EQ(effect.particleCount(), c.afterTwoCycles) << (c.looping ? "looping" : "once");
    // Playing and alive are separate things: without looping the effect has stopped playing after
    // its cycle, though its 5 particles live on.
    EXPECT_EQ(effect.isPlaying(), c.looping);
    engine.Destroy(effect.gameObject());
    Frames(1);
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyOutFallAndChangeOverTheirLife) {
  ParticleSystem& effect = AddEffect([](ParticleSystem& e) {
    e.burstCount = 50;
    e.emissionRate = 0.0f;
    e.lifetime = Vec2(2.0f);
    e.speed = Vec2(3.0f);
    e.spreadAngle = 20.0f;  // around the emitter's up axis
    e.gravity = 0.0f;
    e.startColor = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    e.endColor = Vec4(0.0f, 0.0f, 1.0f, 0.0f);
    e.startSize = Vec2(0.2f);
    e.endSizeScale = 3.0f;
  });
  // AddEffect has already sent out a burst from the old position. Those particles must go, or the
  // distances below would be measured from the wrong start.
  effect.transform().localPosition = Vec3(5.0f, 1.0f, 0.0f);
  effect.Clear();
  effect.Play();  // from where it stands now
  Frames(60);     // half its life
  for (const ParticleSystem::Particle& p : effect.particles()) {
    const Vec3 travelled = effect.WorldPosition(p) - Vec3(5.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::length(travelled), 3.0f, 0.06f) << "3 units a second for a second";
    // A particle at the very edge of the cone rises 3 x cos 20°, about 2.82 units; one nearer the
    // axis rises more, so only a lower bound is needed.
    EXPECT_GT(travelled.y, 3.0f * std::cos(20.0f * kDegToRad) - 0.06f) << "within the cone about up";
    // Colour runs evenly from start to end over the life. At half of it red has gone from 1 to
    // 0.5, and so has alpha.
    EXPECT_NEAR(effect.ColorOf(p).r, 0.5f, 0.01f);
    EXPECT_NEAR(effect.ColorOf(p).a, 0.5f, 0.01f);
    EXPECT_NEAR(effect.SizeOf(p), 0.4f, 0.005f) << "halfway from 0.2 to 0.6";
  }
  // Changed while the particles are in flight, so this checks that gravity is read as they move
  // and not fixed at emission. Their age goes from 1 s to 1.5 s of 2 s, so the front particle is
  // still the same one: 10 x 0.5 s takes 5 off its upward speed.
  effect.gravity = 10.0f;
  const float before = effect.particles().front().velocity.y;
  Frames(30);
  EXPECT_NEAR(effect.particles().front().velocity.y, before - 5.0f, 0.01f) << "half a second of gravity";
}

TEST_F(ParticleSystemTest, ATemplateCopyKeepsItsSettingsButNoneOfTheParticles) {
  ParticleSystem& original = AddEffect([](ParticleSystem& e) {
    e.burstCount = 7;
    e.maxParticles = 4;
    e.sprite = "spark";
    e.additive = true;
  });
  EXPECT_EQ(original.particleCount(), 4) << "a burst beyond the most alive at once is cut";
  GameObject& copy = scene().Instantiate(original.gameObject());
  const ParticleSystem& twin = *copy.GetComponent<ParticleSystem>();
  EXPECT_EQ(twin.sprite, "spark");
  EXPECT_TRUE(twin.additive);
  // The count matches the original's because the copied limit of 4 cuts the copied burst of 7 in
  // the same way.
  EXPECT_EQ(twin.particleCount(), 4) << "the copy plays its own burst when it wakes";
  original.gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(original.particleCount(), 0) << "deactivating an effect clears it";
  original.gameObject().SetActive(true);
  // Checked without stepping a frame: the burst goes out during the activation itself.
  EXPECT_EQ(original.particleCount(), 4) << "and it plays again when it comes back";
}

}  // namespace
}  // namespace qm::testing
