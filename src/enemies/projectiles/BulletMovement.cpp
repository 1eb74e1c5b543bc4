// BulletMovement: the dodger mode's bullet.
#include "enemies/projectiles/BulletMovement.h"

#include "enemies/ground/GroundEnemyAIBase.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace qm {

void BulletMovement::initBullet(const Quat& bulletRotation, GroundEnemyAIBase* owner) {
  transform().SetRotation(bulletRotation);
  shooter = owner;
}

void BulletMovement::hideAllElementsAndStop() {
  const auto& children = gameObject().children();
  // Stops one short, so the last child stays active: of three children, 0 and 1 are hidden.
  // Writing i + 1 < size also keeps an empty list from wrapping round, as size() - 1 would.
  for (size_t i = 0; i + 1 < children.size(); ++i) children[i]->SetActive(false);
  if (GameObject* trail = particle.get()) trail->SetActive(false);
  else Log::Warning("this bullet doesn't have particle!");
  // Ends the flight, since Update moves the bullet only while this is false.
  isHit = true;
}

void BulletMovement::Update() {
  // Movement needs a time scale of exactly 1, so the bullet stands still in slow motion as well as
  // in a pause.
  if (time().timeScale == 1.0f && !isHit) transform().Translate(transform().up() * (bulletSpeed * time().deltaTime));
  if (transform().position().y > kTop) engine().Destroy(gameObject());
}

const MethodTable* BulletMovement::Methods() const {
  static const MethodTable table = MethodTable().Add("hideAllElementsAndStop", &BulletMovement::hideAllElementsAndStop);
  return &table;
}

}  // namespace qm
