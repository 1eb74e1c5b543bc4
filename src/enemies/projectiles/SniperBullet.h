// SniperBullet: the sniper's beam. It is shown in place along the aimed line and stays
// there: it does not fly, the field bounds do not remove it, and a hit on the head only
// makes the sniper celebrate (the beam keeps its collider).
#pragma once

#include "enemies/projectiles/ProjectileBase.h"

namespace qm {

class SniperBullet : public ComponentOf<SniperBullet, ProjectileBase> {
 public:
  void UpdateProjectile() override {}
  void Hit() override { TellShooter(); }
};

}  // namespace qm
