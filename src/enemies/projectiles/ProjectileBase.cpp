// ProjectileBase: flight, the field bounds and the end of a shot.
#include "enemies/projectiles/ProjectileBase.h"

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace qm {

// Moves an enemy's shot and ends it. Each update takes one step of flight and then tests the
// bounds, unless a subclass overrides UpdateProjectile. Hit sets isHit, which makes Fly return
// early, so the shot stays where it struck until the delayed destroy in DestroyMe. The initBullet
// overloads all record the shooter, but only this one turns the shot and adds to bulletSpeed:
// difficulty 5 lifts 3 to 4, and a second call would add the bonus again.
void ProjectileBase::initBullet(const Quat& bulletRotation, EnemyAIBase* owner, float difficulty) {
  transform().SetRotation(bulletRotation);
  shooter = owner;
  bulletSpeed += difficulty / 5.0f;
}

void ProjectileBase::initBullet(int /*missileType*/, EnemyAIBase* owner) { shooter = owner; }

void ProjectileBase::initBullet(EnemyAIBase* owner) { shooter = owner; }

bool ProjectileBase::OutsideField(const Vec3& position) {
  // The comparisons are strict, so a shot exactly on a bound, such as y = 17, still counts as
  // inside.
  return position.y > kFieldTop || position.y < kFieldBottom || position.x > kFieldSide || position.x < -kFieldSide;
}

void ProjectileBase::Fly() {
  // At any other time scale, slow motion included, the shot hangs still instead of slowing down.
  if (time().timeScale != 1.0f || isHit) return;
  transform().Translate(transform().up() * (bulletSpeed * time().deltaTime));
}

void ProjectileBase::DestroyWhenOutsideField() {
  if (OutsideField(transform().position())) engine().Destroy(gameObject());
}

void ProjectileBase::UpdateProjectile() {
  Fly();
  DestroyWhenOutsideField();
}

void ProjectileBase::TellShooter() {
  // The shooter may have been removed while the shot flew; the shot still ends.
  if (EnemyAIBase* owner = shooter.get()) owner->Celebrate();
}

void ProjectileBase::DisableCollider() {
  if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(false);
}

void ProjectileBase::HideAllChildrenButLast() {
  // Adding 1 to i, not subtracting from the unsigned size, keeps an empty list from wrapping
  // round. With three children, 0 and 1 are hidden and 2 stays.
  const auto& children = gameObject().children();
  for (size_t i = 0; i + 1 < children.size(); ++i) children[i]->SetActive(false);
}

void ProjectileBase::StopParticle() {
  if (GameObject* trail = particle.get()) trail->SetActive(false);
}

void ProjectileBase::Hit() {
  TellShooter();
  DisableCollider();
  HideAllChildrenButLast();
  StopParticle();
  isHit = true;
  DestroyMe();
}

void ProjectileBase::DestroyMe() { engine().Destroy(gameObject(), kDestroyDelay); }

// Unlike Hit, this neither tells the shooter nor schedules the destroy; the caller has to see to
// both.
void ProjectileBase::hideAllElementsAndStop() {
  DisableCollider();
  HideAllChildrenButLast();
  if (particle) StopParticle();
  else Log::Warning("this bullet doesn't have particle!");
  isHit = true;
}

const MethodTable* ProjectileBase::Methods() const {
  static const MethodTable table =
      MethodTable().Add("Hit", &ProjectileBase::Hit).Add("DestroyMe", &ProjectileBase::DestroyMe);
  return &table;
}

}  // namespace qm
