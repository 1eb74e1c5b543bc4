// Autopilot: the touches of a player who only goes for the star.
#include "autopilot/Autopilot.h"

#include <cmath>

#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/air/AirPlaneRocket.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/ground/SniperEnemyAI.h"
#include "enemies/projectiles/ProjectileBase.h"
#include "enemies/projectiles/SniperBullet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "round/catalogue/CatalogueView.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"

namespace qm {
namespace {

// Plays the round by injecting touch and key events, one decision per Update. Presses left from
// the previous Update are lifted first; then popups, the revive offer and the results get their
// turn in that order, and the first to claim the frame keeps the flight from running. Flying picks
// a goal, hands the planner the shots, aims and hazards, and turns the chosen touch into two held
// fingers. The down flags mirror what has been injected, so a finger is pressed or lifted only on
// a change. Reading waits run on unscaled time, patience on game time.
float RadiusOf(const GameObject& shot) {
  const auto* circle = shot.GetComponent<CircleCollider2D>();
  return circle ? circle->radius * std::fabs(shot.transform().lossyScale().x) : 0.25f;
}

}  // namespace

void Autopilot::Update() {
  FinishTap();
  // The back key goes down in one Update and up in the next. Both releases come before the early
  // returns below, so a press is lifted whatever the round shows.
  if (backDown_) {
    input().Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), Key::Escape, true});
    backDown_ = false;
  }
  if (!gameManager) return;
  if (AnswerPopups()) return;
  if (AcceptRevive()) return;
  // With no presses left the results go unanswered and control falls through to Fly.
  if (againPressesLeft > 0 && AnswerResults()) return;
  Fly();
}

// A revive on offer is taken: the autopilot watches the video, once, after reading the panel.
bool Autopilot::AcceptRevive() {
  const GameManager& round = *gameManager;
  const Button* button = round.revive.reviveButton().get();
  const GameObject* panel = round.revive.revivePanel().get();
  const bool offered =
      panel && panel->activeInHierarchy() && button && button->interactable && !round.revive.reviveUsed;
  if (!offered) {
    // Forgetting the offer gives a later one its own reading time and its own tap.
    reviveOfferedAt_.reset();
    reviveTapped_ = false;
    return false;
  }
  const double now = time().unscaledTime;
  if (!reviveOfferedAt_) reviveOfferedAt_ = now;
  // The offer claims the frame while it is being read and also after the tap, for as long as it
  // stands.
  if (reviveTapped_ || now - *reviveOfferedAt_ < kReadingTime) return true;
  Hold(false, false);
  if (const auto rect = RectTransform::Of(button->gameObject()).screenRect()) Tap(rect->center());
  reviveTapped_ = true;
  return true;
}

// Lifts the steering fingers so that neither half of the screen stays pressed once the autopilot
// stops.
void Autopilot::OnDisable() { Hold(false, false); }

// True while a popup holds the round: the flight waits for it.
bool Autopilot::AnswerPopups() {
  const GameManager& round = *gameManager;
  const bool catalogue = round.cataloguePanel() && round.cataloguePanel()->gameObject().activeInHierarchy();
  const bool rating = round.rateReviewPanel() && round.rateReviewPanel()->activeInHierarchy();
  // Read is called even with nothing open, because that call clears the timer. During the reading
  // time this already returns true, so the flight waits before the answer is given.
  if (!Read(catalogue || rating)) return catalogue || rating;
  Hold(false, false);
  if (catalogue) {
    PressBack();
  } else if (GameObject* later = round.rateReviewPanel()->FindChild("Sheet/Buttons/Later")) {
    if (const auto rect = RectTransform::Of(*later).screenRect()) Tap(rect->center());
  }
  // Restarting the timer means a popup that stays open is answered again after another half
  // second.
  popupSince_.reset();
  return true;
}

// True while the results are up: once read, "Again" is pressed.
bool Autopilot::AnswerResults() {
  const GameManager& round = *gameManager;
  GameObject* panel = nullptr;
  // Should both panels be active, the right one wins, being looked at last.
  for (const auto& side : {round.results.gameoverPanelLeft(), round.results.gameoverPanelRight()})
    if (side && side->gameObject().activeInHierarchy()) panel = &side->gameObject();
  if (!panel) {
    resultsSince_.reset();
    return false;
  }
  Hold(false, false);
  const double now = time().unscaledTime;
  if (!resultsSince_) resultsSince_ = now;
  if (round.IsRestarting()) {
    // Should the restart last several frames, the flag still takes only one press off the count: 3
    // becomes 2 and stays there.
    if (!againPressed_) --againPressesLeft;  // the press took: the next round is on its way
    againPressed_ = true;
    return true;
  }
  // Results first seen at 10.0 s are tapped at 10.5 s and, if no restart has begun, again at 11.0
  // s.
  if (now - *resultsSince_ < kReadingTime) return true;
  GameObject* again = panel->FindChild("Sheet/Buttons/Restart Button");
  if (again && again->activeInHierarchy()) {
    if (const auto rect = RectTransform::Of(*again).screenRect()) Tap(rect->center());
  }
  resultsSince_ = now;  // pressed again a little later should the first press miss
  return true;
}

// Whether a popup has been up long enough to answer it.
bool Autopilot::Read(bool popupOpen) {
  if (!popupOpen) {
    popupSince_.reset();
    return false;
  }
  const double now = time().unscaledTime;
  // The first frame only starts the clock: the difference is then 0, so a popup is not answered in
  // the frame it appears.
  if (!popupSince_) popupSince_ = now;
  return now - *popupSince_ >= kReadingTime;
}

void Autopilot::Fly() {
  const PlayerControllerBase* head = gameManager->playerController.get();
  if (!head || head->IsDead() || gameManager->pause.isPaused) {
    Hold(false, false);
    return;
  }
  // The counter starts at 2, so the first flight frame counts to 3 and plans. After the reset the
  // next frame counts 1 and returns, and the one after counts 2 and plans.
  if (++framesSincePlan_ < kFramesPerPlan) return;  // the fingers keep the last plan's touch
  framesSincePlan_ = 0;
  const LevelManager* levels = gameManager->levelManager.get();
  const GameObject* star = levels ? levels->stars.Star.get() : nullptr;
  Vec3 goal = star ? star->transform().position() : Vec3(0.0f, kRestHeight, 0.0f);
  const Vec3 at = head->transform().position();
  // A box worth fetching replaces the star as the goal, even for a careless flight.
  if (const std::optional<Vec3> box = hazards_.BoxToFetch(*gameManager, Vec2(at.x, at.y))) goal = *box;
  // Heedless drops trees, clouds and the safe height. Lost patience still leaves shots and aims in
  // the plan, whereas careless gives the planner no dangers at all.
  const bool heedless = careless || OutOfPatience(levels);
  if (!heedless) goal = AutopilotHazards::Careful(*gameManager, goal);

  planner_.Clear();
  if (!careless) {
    AddShots();
    AddAims();
  }
  if (!heedless) hazards_.AddTo(*gameManager, planner_, Vec2(goal.x, goal.y));
  AutopilotPlanner::Head now = HeadNow(*head);
  now.held = static_cast<AutopilotPlanner::Touch>((leftDown_ ? AutopilotPlanner::kLeft : 0) |
                                                  (rightDown_ ? AutopilotPlanner::kRight : 0));
  now.latency = time().deltaTime;
  const AutopilotPlanner::Touch touch = planner_.Choose(now, Vec2(goal.x, goal.y));
  Hold((touch & AutopilotPlanner::kLeft) != 0, (touch & AutopilotPlanner::kRight) != 0);
}

AutopilotPlanner::Head Autopilot::HeadNow(const PlayerControllerBase& head) {
  AutopilotPlanner::Head now;
  const Vec3 at = head.transform().position();
  now.position = Vec2(at.x, at.y);
  if (const Rigidbody2D* body = head.myRigidBody.get()) now.velocity = body->velocity;
  now.speed = head.speed;
  now.rise = head.riseMultiplier;
  now.gravityScale = head.acceleration;
  if (head.CurrentZone() == ZoneType::Wind) {
    const Vec3 along = head.WindDirection() * Vec3(-1.0f, 0.0f, 0.0f);
    // The two minus signs cancel: the wind is the direction applied to +x, times kWindSpeed.
    now.wind = -PlayerControllerBase::kWindSpeed * Vec2(along.x, along.y);
  }
  return now;
}

bool Autopilot::OutOfPatience(const LevelManager* levels) {
  if (!levels) return false;
  const double now = time().time;
  // starsSeen_ begins at -1, so a first look at a count of 0 starts the clock at the present time.
  // With the last star taken at 30 s, the flight turns heedless after 90 s.
  if (levels->tallies.starsCollected() != starsSeen_) {
    starsSeen_ = levels->tallies.starsCollected();
    starSince_ = now;
  }
  return levels->stars.Star && now - starSince_ > kPatience;
}

// Every shot in flight: straight shots and missiles along their noses, bombs falling, a
// sniper's beam where it lies; and the rockets an aircraft still carries, moving with it.
void Autopilot::AddShots() {
  // Only root objects are searched, so rockets still hanging on an aircraft need the second loop
  // below.
  for (const auto& root : scene().roots()) {
    const ProjectileBase* shot = root->GetComponent<ProjectileBase>();
    if (!shot || shot->isHit || !root->activeInHierarchy()) continue;
    const Vec3 from = root->transform().position();
    if (dynamic_cast<const SniperBullet*>(shot)) {
      const Vec3 up = root->transform().up();
      const BoxCollider2D* ray = root->GetComponent<BoxCollider2D>();
      const float half = ray ? 0.5f * ray->size.y : SniperEnemyAI::kBeamHalfLength;
      // The beam reaches half its length to either side of its centre, so the line runs from one
      // end to the other.
      const Vec2 along = Vec2(up.x, up.y) * half;
      planner_.AddLine(Vec2(from.x, from.y) - along, Vec2(from.x, from.y) + along, ray ? 0.5f * ray->size.x : 0.1f, 1.0f);
      continue;
    }
    Vec2 velocity;
    Vec2 fall(0.0f);
    if (const Rigidbody2D* body = root->GetComponent<Rigidbody2D>()) {
      velocity = body->velocity;
      // Gravity goes in as an acceleration: a gravity scale of 0 gives a straight flight, a larger
      // one a falling curve.
      fall = Vec2(0.0f, PhysicsWorld::kDefaultGravityY * body->gravityScale);
    } else {
      const Vec3 up = root->transform().up();
      // Without a body there is no velocity to read, so it is built from the nose direction and
      // the shot's own speed.
      velocity = Vec2(up.x, up.y) * shot->bulletSpeed;
    }
    planner_.AddShot(Vec2(from.x, from.y), velocity, fall, RadiusOf(*root) + kShotMargin);
  }
  const LevelManager* levels = gameManager->levelManager.get();
  if (!levels) return;
  for (const Ref<EnemyAIBase>& enemy : levels->enemiesInLevel) {
    const auto* plane = dynamic_cast<const AirForceEnemyAI*>(enemy.get());
    if (!plane) continue;
    for (const Ref<AirPlaneRocket>& rocket : plane->rocketScripts) {
      if (!rocket || rocket->fired || !rocket->gameObject().activeInHierarchy()) continue;
      const Vec3 where = rocket->transform().position();
      // A carried rocket has the aircraft's motion, leftwards at its speed, and no fall.
      planner_.AddShot(Vec2(where.x, where.y), Vec2(-plane->speed, 0.0f), Vec2(0.0f), RadiusOf(rocket->gameObject()) + kShotMargin);
    }
  }
}

// A sniper taking aim lays its beam along the line it aims at, all at once: the head keeps
// off that line from the aim on. A soldier's aim is left alone: its shot is slow enough to
// be seen and dodged in flight, and every soldier aims at the head all the time.
void Autopilot::AddAims() {
  const LevelManager* levels = gameManager->levelManager.get();
  if (!levels) return;
  for (const Ref<EnemyAIBase>& enemy : levels->enemiesInLevel) {
    const auto* sniper = dynamic_cast<const SniperEnemyAI*>(enemy.get());
    if (!sniper || sniper->IsDead() || !sniper->isAim) continue;
    const GameObject* muzzle = sniper->bulletSpawnPoint.get();
    const Vec3 from = muzzle ? muzzle->transform().position() : sniper->transform().position();
    // The aim is the rotated up axis, so the line ends kAimLength (20 units) from the muzzle, or
    // from the sniper itself when it has no muzzle.
    const Vec3 along = sniper->aimDirection * Vec3(0.0f, kAimLength, 0.0f);
    planner_.AddLine(Vec2(from.x, from.y), Vec2(from.x + along.x, from.y + along.y), kBeamMargin, 1.0f);
  }
}

// Takes the wanted state of both fingers, not a change, so it can be repeated each frame without
// sending further events.
void Autopilot::Hold(bool left, bool right) {
  SetFinger(kLeftFinger, leftDown_, left);
  SetFinger(kRightFinger, rightDown_, right);
}

void Autopilot::SetFinger(Finger finger, bool& down, bool wanted) {
  if (down == wanted) return;
  const auto type = wanted ? InputEvent::Type::TouchDown : InputEvent::Type::TouchUp;
  input().Inject({type, finger, FingerSpot(finger), Key::Escape, true});
  // The flag is a reference to leftDown_ or rightDown_ and must change together with the injected
  // event, or the next comparison would drop or repeat one.
  down = wanted;
}

Vec2 Autopilot::FingerSpot(Finger finger) const {
  const float width = static_cast<float>(input().screenWidth());
  const float height = static_cast<float>(input().screenHeight());
  // On a 1280 by 720 screen the left finger lands at (320, 360) and the right one at (960, 360),
  // the middle of each half.
  return Vec2(finger == kLeftFinger ? 0.25f * width : 0.75f * width, 0.5f * height);
}

void Autopilot::Tap(const Vec2& screen) {
  // Only the press is sent here; FinishTap lifts it at the next Update. The separate finger number
  // keeps a tap apart from the steering touches.
  input().Inject({InputEvent::Type::TouchDown, kTapFinger, screen, Key::Escape, true});
  tapAt_ = screen;
}

void Autopilot::FinishTap() {
  if (!tapAt_) return;
  // The lift uses the remembered point, so press and release fall on the same spot even if the
  // button has moved.
  input().Inject({InputEvent::Type::TouchUp, kTapFinger, *tapAt_, Key::Escape, true});
  tapAt_.reset();
}

void Autopilot::PressBack() {
  input().Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), Key::Escape, true});
  // Tells the next Update to send the matching key release.
  backDown_ = true;
}

}  // namespace qm
