// Autopilot: the touches of a player who only goes for the star.
#include "scenes/Autopilot.h"

#include <cmath>

#include "enemies/ProjectileBase.h"
#include "round/LevelManager.h"
#include "round/CatalogueView.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "round/GameOverScript.h"
#include "round/GameManager.h"
#include "round/PlayerControllerBase.h"

namespace qm {

void Autopilot::Update() {
  FinishTap();
  if (backDown_) {
    input().Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), Key::Escape, true});
    backDown_ = false;
  }
  if (!gameManager) return;
  if (AnswerPopups()) return;
  if (AcceptRevive()) return;
  if (againPressesLeft > 0 && AnswerResults()) return;
  Fly();
}

// A revive on offer is taken: the autopilot watches the video, once, after reading the panel.
bool Autopilot::AcceptRevive() {
  const GameManager& round = *gameManager;
  const Button* button = round.reviveButton.get();
  const bool offered = round.revivePanel && round.revivePanel->activeInHierarchy() && button &&
                       button->interactable && !round.reviveUsed;
  if (!offered) {
    reviveOfferedAt_.reset();
    reviveTapped_ = false;
    return false;
  }
  const double now = time().unscaledTime;
  if (!reviveOfferedAt_) reviveOfferedAt_ = now;
  if (reviveTapped_ || now - *reviveOfferedAt_ < kReadingTime) return true;
  Hold(false, false);
  if (const auto rect = RectTransform::Of(button->gameObject()).screenRect()) Tap(rect->center());
  reviveTapped_ = true;
  return true;
}

void Autopilot::OnDisable() { Hold(false, false); }

// True while a popup holds the round: the flight waits for it.
bool Autopilot::AnswerPopups() {
  const GameManager& round = *gameManager;
  const bool catalogue = round.cataloguePanel && round.cataloguePanel->gameObject().activeInHierarchy();
  const bool rating = round.rateReviewPanel && round.rateReviewPanel->activeInHierarchy();
  if (!Read(catalogue || rating)) return catalogue || rating;
  Hold(false, false);
  if (catalogue) {
    PressBack();
  } else if (GameObject* later = round.rateReviewPanel->FindChild("Sheet/Buttons/Later")) {
    if (const auto rect = RectTransform::Of(*later).screenRect()) Tap(rect->center());
  }
  popupSince_.reset();
  return true;
}

// True while the results are up: once read, "Again" is pressed.
bool Autopilot::AnswerResults() {
  const GameManager& round = *gameManager;
  GameObject* panel = nullptr;
  for (const auto& side : {round.gameoverPanelLeft, round.gameoverPanelRight})
    if (side && side->gameObject().activeInHierarchy()) panel = &side->gameObject();
  if (!panel) {
    resultsSince_.reset();
    return false;
  }
  Hold(false, false);
  const double now = time().unscaledTime;
  if (!resultsSince_) resultsSince_ = now;
  if (round.IsRestarting()) {
    if (!againPressed_) --againPressesLeft;  // the press took: the next round is on its way
    againPressed_ = true;
    return true;
  }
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
  if (!popupSince_) popupSince_ = now;
  return now - *popupSince_ >= kReadingTime;
}

void Autopilot::Fly() {
  const PlayerControllerBase* head = gameManager->playerController.get();
  if (!head || head->IsDead() || gameManager->isPaused) {
    Hold(false, false);
    return;
  }
  const LevelManager* levels = gameManager->levelManager.get();
  const GameObject* star = levels ? levels->Star.get() : nullptr;
  Vec3 goal = star ? star->transform().position() : Vec3(0.0f, kRestHeight, 0.0f);
  Vec2 drift(0.0f);
  if (const Rigidbody2D* body = head->myRigidBody.get()) drift = body->velocity * kLookAhead;
  const Vec3 at = head->transform().position();
  if (const std::optional<Vec3> box = hazards_.BoxToFetch(*gameManager, Vec2(at.x, at.y))) goal = *box;
  goal = AutopilotHazards::Careful(*gameManager, goal);
  if (const std::optional<int> away = DodgeSide(Vec2(at.x, at.y) + drift)) {
    if (*away == kDrop) Hold(false, false);
    else Hold(*away <= 0, *away >= 0);
    return;
  }
  const std::optional<int> away = OutOfPatience(levels) ? std::nullopt
                                  : hazards_.EscapeSide(*gameManager, Vec2(at.x, at.y) + drift, Vec2(goal.x, goal.y));
  if (away) {
    Hold(*away <= 0, *away >= 0);
    return;
  }
  const float ahead = goal.x - (at.x + drift.x);
  const float below = goal.y - (at.y + drift.y);
  if (below <= 0.0f) {
    Hold(false, false);  // let it sink onto the star
    return;
  }
  if (ahead > kSidewaysTolerance) {
    Hold(false, true);
  } else if (ahead < -kSidewaysTolerance) {
    Hold(true, false);
  } else {
    Hold(true, true);
  }
}

bool Autopilot::OutOfPatience(const LevelManager* levels) {
  if (!levels) return false;
  const double now = time().time;
  if (levels->starsCollected() != starsSeen_) {
    starsSeen_ = levels->starsCollected();
    starSince_ = now;
  }
  return levels->Star && now - starSince_ > kPatience;
}

// Where to fly when a shot in flight would pass close to the head soon: -1 left, 1 right
// (away from where it passes), 0 straight up or kDrop (out of the way of a level shot);
// nothing when no shot threatens.
std::optional<int> Autopilot::DodgeSide(const Vec2& head) const {
  std::optional<int> side;
  float soonest = kDodgeHorizon;
  for (const auto& root : scene().roots()) {
    const ProjectileBase* shot = root->GetComponent<ProjectileBase>();
    if (!shot || shot->isHit || !root->activeInHierarchy()) continue;
    const Vec3 from = root->transform().position();
    Vec2 velocity;
    if (const Rigidbody2D* body = root->GetComponent<Rigidbody2D>()) {
      velocity = body->velocity;
    } else {
      const Vec3 up = root->transform().up();
      velocity = Vec2(up.x, up.y) * shot->bulletSpeed;
    }
    const Vec2 offset = head - Vec2(from.x, from.y);
    const float speed2 = glm::dot(velocity, velocity);
    const float when = speed2 > 0.0f ? glm::dot(offset, velocity) / speed2 : 0.0f;
    if (when < 0.0f || when > soonest) continue;
    const Vec2 passes = Vec2(from.x, from.y) + velocity * when;
    if (glm::length(passes - head) > kDodgeRadius) continue;
    soonest = when;
    if (std::fabs(velocity.x) > std::fabs(velocity.y)) {
      // Over a level shot high up, under it low down.
      side = head.y < kDodgeClimbBelow ? 0 : kDrop;
      continue;
    }
    // Sideways away from the line; a shot dead on: away from the middle of the field.
    const float across = head.x - passes.x;
    const bool right = std::fabs(across) > 0.05f ? across > 0.0f : head.x < 0.0f;
    side = right ? 1 : -1;
  }
  return side;
}

void Autopilot::Hold(bool left, bool right) {
  SetFinger(kLeftFinger, leftDown_, left);
  SetFinger(kRightFinger, rightDown_, right);
}

void Autopilot::SetFinger(Finger finger, bool& down, bool wanted) {
  if (down == wanted) return;
  const auto type = wanted ? InputEvent::Type::TouchDown : InputEvent::Type::TouchUp;
  input().Inject({type, finger, FingerSpot(finger), Key::Escape, true});
  down = wanted;
}

Vec2 Autopilot::FingerSpot(Finger finger) const {
  const float width = static_cast<float>(input().screenWidth());
  const float height = static_cast<float>(input().screenHeight());
  return Vec2(finger == kLeftFinger ? 0.25f * width : 0.75f * width, 0.5f * height);
}

void Autopilot::Tap(const Vec2& screen) {
  input().Inject({InputEvent::Type::TouchDown, kTapFinger, screen, Key::Escape, true});
  tapAt_ = screen;
}

void Autopilot::FinishTap() {
  if (!tapAt_) return;
  input().Inject({InputEvent::Type::TouchUp, kTapFinger, *tapAt_, Key::Escape, true});
  tapAt_.reset();
}

void Autopilot::PressBack() {
  input().Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), Key::Escape, true});
  backDown_ = true;
}

}  // namespace qm
