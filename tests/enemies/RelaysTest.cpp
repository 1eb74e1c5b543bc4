// The animation relays: mirroring, sprite swaps, delayed destruction, putting a detached
// object back in its holder, and the calls passed on to animators and enemies.
#include <gtest/gtest.h>

#include "enemies/relays/AnimationCustomEvents.h"
#include "enemies/relays/SmallRelays.h"
#include "EnemyFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace qm::test {
namespace {

class RelaysTest : public EnemyTest {};

TEST_F(RelaysTest, FlipMirrorsAndTwiceRestores) {
  GameObject& enemy = scene().CreateObject("Enemy");
  GameObject& other = scene().CreateObject("Other");
  enemy.transform().localScale = Vec3(0.8f, 0.9f, 1.0f);
  // Starts out mirrored, which shows that the flip negates x rather than forcing it negative: -2
  // becomes 2, with y and z untouched.
  other.transform().localScale = Vec3(-2.0f, 1.0f, 1.0f);
  EnemyAnimFlip& flip = enemy.AddComponent<EnemyAnimFlip>();
  flip.otherTransform = other;
  // Sent by name, the way an animation event arrives; the assertion also proves that a receiver
  // was found. The second flip below calls the method directly.
  ASSERT_TRUE(enemy.SendMessage(MessageName("Flip")));
  EXPECT_EQ(enemy.transform().localScale, Vec3(-0.8f, 0.9f, 1.0f));
  flip.Flip();
  EXPECT_EQ(enemy.transform().localScale, Vec3(0.8f, 0.9f, 1.0f));
  ASSERT_TRUE(enemy.SendMessage(MessageName("FlipOther")));
  EXPECT_EQ(other.transform().localScale, Vec3(2.0f, 1.0f, 1.0f));
}

TEST_F(RelaysTest, DestroyRemovesItsObjectOrItsParentAfterTheDelay) {
  struct Case {
    float delay;
    bool autoDestroy, parent;
    int framesAlive;  // frames after the call before it is gone
  };
  // Delays are in seconds and frames last a sixtieth: 0.5 gives 30 frames and 0.25 gives 15. The
  // first two rows let the relay destroy its own object by itself, the last two ask for the
  // parent.
  const Case cases[] = {{0.0f, true, false, 0}, {0.5f, true, false, 30}, {0.0f, false, true, 0}, {0.25f, false, true, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << (c.parent ? " parent" : " self"));
    GameObject& holder = scene().CreateObject("Holder");
    GameObject& object = holder.CreateChild("Object");
    // The object expected to vanish: the holder in the parent rows, otherwise the child that
    // carries the relay.
    Ref<GameObject> target(c.parent ? holder : object);
    Ref<GameObject> holderRef(holder);
    auto blueprint = GameObject::CreateTemplate("Relay");
    // The settings are filled in on a blueprint and passed to AddComponent, so delay and
    // autoDestroy are already in place when Start runs in the first frame.
    Destroy& setup = blueprint->AddComponent<Destroy>();
    setup.delay = c.delay;
    setup.autoDestroy = c.autoDestroy;
    Destroy& relay = object.AddComponent<Destroy>(setup);
    if (!c.autoDestroy) relay.DestroyParentObject();
    Frames(1);  // Start runs, and a destruction due now happens at the end of this frame
    if (c.framesAlive > 0) {
      // Checks one frame before the due time and two after it. For 30 frames: 1 + 28 = 29 and
      // still there, then 3 more make 32 and it is gone; for 15 the checks fall at 14 and 17.
      Frames(c.framesAlive - 2);
      EXPECT_TRUE(target);
      Frames(3);
    }
    EXPECT_FALSE(target);
    // The holder outlives the self rows and needs clearing; in the parent rows it is already gone
    // and the Ref is empty.
    if (holderRef) engine.Destroy(*holderRef);
    Frames(1);
  }
}

TEST_F(RelaysTest, DeactiveAndChangeParentPutsTheObjectBackHidden) {
  GameObject& holder = scene().CreateObject("Holder");
  holder.transform().SetPosition(Vec3(1, 2, 0));
  GameObject& shot = scene().CreateObject("Shot");
  // This position and the odd scale are there to be overwritten; none of it may survive the move
  // back into the holder.
  shot.transform().SetPosition(Vec3(-5, 5, 0));
  shot.transform().localScale = Vec3(-1, 3, 1);
  AnimationCustomEvents& relay = shot.AddComponent<AnimationCustomEvents>();
  relay.objectToDeactive = shot;
  relay.newParent = holder;
  relay.DeactiveAndChangeParent();
  Frames(1);
  EXPECT_EQ(shot.parent(), &holder);
  EXPECT_FALSE(shot.activeSelf());
  // Local to the holder at (1, 2, 0), so the object ends up at (8, 2, 0) in the world. The
  // position is reset to a fixed offset, not carried over from where the shot was.
  EXPECT_EQ(shot.transform().localPosition, Vec3(7, 0, 0));
  EXPECT_EQ(shot.transform().localScale, Vec3(1, 1, 1));
  // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
  // -1; its absolute value accepts both.
  EXPECT_NEAR(std::fabs(glm::dot(shot.transform().localRotation, RotationZ(-90.0f))), 1.0f, 1e-5f);
}

TEST_F(RelaysTest, DeactiveAndChangeParentWithItsHolderGoneRemovesTheObject) {
  GameObject& holder = scene().CreateObject("Holder");
  GameObject& shot = scene().CreateObject("Shot");
  AnimationCustomEvents& relay = shot.AddComponent<AnimationCustomEvents>();
  relay.objectToDeactive = shot;
  relay.newParent = holder;
  engine.Destroy(holder);
  // The holder must be gone before the relay is called, so that newParent no longer leads to a
  // live object. With nowhere to put the shot back, the relay destroys it instead of leaving it
  // loose in the scene.
  Frames(1);
  Ref<GameObject> shotRef(shot);
  relay.DeactiveAndChangeParent();
  Frames(1);
  EXPECT_FALSE(shotRef);
}

TEST_F(RelaysTest, CustomEventsReachTheirAnimatorsAndObjects) {
  GameObject& eyes = scene().CreateObject("Eyes");
  // The controller has a single state and no transitions, so nothing consumes a trigger and it can
  // still be read after it is set.
  Animator& eyesAnimator = eyes.AddComponent<Animator>(AnimatorController::Parse(
      R"({"parameters":[{"name":"hit","type":"trigger"},{"name":"die","type":"trigger"}],"states":[{"name":"Still"}]})",
      "eyes"));
  GameObject& player = scene().CreateObject("Player");
  Animator& playerAnimator = player.AddComponent<Animator>(AnimatorController::Parse(
      R"({"parameters":[{"name":"hit_state","type":"int"}],"states":[{"name":"Still"}]})", "player"));
  GameObject& a = scene().CreateObject("A");
  GameObject& b = scene().CreateObject("B");
  GameObject& relayObject = scene().CreateObject("Relay");
  AnimationCustomEvents& relay = relayObject.AddComponent<AnimationCustomEvents>();
  relay.eyesAnimator = eyesAnimator;
  relay.playerAnimator = playerAnimator;
  relay.objectsToDeactive = {a, b};
  relay.objectToDeactive = a;
  relay.objectToDestroy = b;

  relay.HitEye();
  EXPECT_TRUE(eyesAnimator.GetTrigger("hit"));
  ASSERT_TRUE(relayObject.SendMessage(MessageName("DieEye")));
  EXPECT_TRUE(eyesAnimator.GetTrigger("die"));
  // Both calls are checked against a different earlier value: 2 replaces the initial one, then 1
  // replaces 2, so a call that did nothing would be noticed.
  relay.SetHitState2();
  EXPECT_EQ(playerAnimator.GetInteger("hit_state"), 2);
  relay.SetHitState1();
  EXPECT_EQ(playerAnimator.GetInteger("hit_state"), 1);
  relay.DeactiveObjects();
  Frames(1);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  relay.DisableAnimator();
  EXPECT_FALSE(playerAnimator.enabled());
  Ref<GameObject> bRef(b);
  // b is already inactive from DeactiveObjects; being hidden must not keep it from being
  // destroyed.
  relay.DestroyOtherObject();
  Frames(1);
  EXPECT_FALSE(bRef);
  Ref<GameObject> self(relayObject);
  // Comes last because it removes the object that carries the relay, after which the relay
  // reference may not be used.
  relay.DestroyObject();
  Frames(1);
  EXPECT_FALSE(self);
}

TEST_F(RelaysTest, SpriteScriptTouchesTheRendererOnlyOnAChange) {
  GameObject& object = scene().CreateObject("Sprite");
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>("first");
  SpriteAnimatorScript& script = object.AddComponent<SpriteAnimatorScript>();
  script.sprites = {"bullet", "bomb"};
  Frames(1);
  ASSERT_EQ(script.SpriteRendere(), &renderer);
  // Written behind the script's back: if the script assigned its sprite every frame, this value
  // would be lost in the next one.
  renderer.sprite = "set elsewhere";
  Frames(1);
  EXPECT_EQ(renderer.sprite, "set elsewhere");  // nothing changed: left alone
  // A name outside the sprites list is accepted here and reaches the renderer on the next frame,
  // while SetSprite picks by index and takes effect at once, with no frame in between.
  script.selectedSprite = "missile";
  Frames(1);
  EXPECT_EQ(renderer.sprite, "missile");
  script.SetSprite(1);
  EXPECT_EQ(renderer.sprite, "bomb");
  EXPECT_EQ(script.currentFrame, "bomb");
  // The list holds two sprites, so only the indices 0 and 1 exist.
  script.SetSprite(7);  // no such sprite: said in the log, nothing changes
  EXPECT_EQ(renderer.sprite, "bomb");
  script.ForceSprite(0);
  EXPECT_TRUE(script.selectedSprite.empty());
}

TEST_F(RelaysTest, SleepSoundGoesToTheTreeOrElseTheCatalogue) {
  // Counts the calls it receives. The relay cannot know this local class, so the calls arrive by
  // name through the method table, and a method left out of the table would not be found.
  class Listener : public ComponentOf<Listener> {
   public:
    int sleeps = 0, others = 0;
    void PlaySleepSound() { ++sleeps; }
    void PlayOtherSound() { ++others; }
    const MethodTable* Methods() const override {
      // Static, so the pointer returned stays valid and the table is built once for all listeners.
      static const MethodTable table =
          MethodTable().Add("PlaySleepSound", &Listener::PlaySleepSound).Add("PlayOtherSound", &Listener::PlayOtherSound);
      return &table;
    }
  };
  Listener& tree = scene().CreateObject("Tree").AddComponent<Listener>();
  Listener& catalogue = scene().CreateObject("Catalogue").AddComponent<Listener>();
  StartAnimation& relay = scene().CreateObject("Relay").AddComponent<StartAnimation>();
  relay.PlaySleepSound();  // neither set: nothing
  relay.treeCatalog = catalogue;
  relay.PlaySleepSound();
  // The catalogue stays set, so this shows that the tree takes precedence. The three calls give
  // nothing, then PlayOtherSound on the catalogue, then PlaySleepSound on the tree, which leaves
  // each counter at 1.
  relay.TreeAI = tree;
  relay.PlaySleepSound();
  EXPECT_EQ(tree.sleeps, 1);
  EXPECT_EQ(catalogue.others, 1);
}

}  // namespace
}  // namespace qm::test
