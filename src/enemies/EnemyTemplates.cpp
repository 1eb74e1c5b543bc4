// EnemyTemplates: how each ground enemy and its shots are put together.
#include "enemies/EnemyTemplates.h"

#include <array>
#include <string>

#include "enemies/ground/AssultEnemyAI.h"
#include "enemies/ground/BigSoldierAI.h"
#include "enemies/ground/GroundEnemyAIBase.h"
#include "enemies/ground/RobotEnemyAI.h"
#include "enemies/ground/SniperEnemyAI.h"
#include "enemies/projectiles/ExplodingMissile.h"
#include "enemies/projectiles/MissileMovment.h"
#include "enemies/projectiles/SniperBullet.h"
#include "enemies/relays/AnimationCustomEvents.h"
#include "enemies/relays/SmallRelays.h"
#include "enemies/relays/WalkSpeedController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace qm {
namespace {

// Shots are drawn over enemies at 3 and their sparks one higher at 4; the sniper's sight goes
// below the enemy at 1.
constexpr int kEnemySortingOrder = 2;
constexpr int kShotSortingOrder = 3;
constexpr float kEnemyRadius = 0.5f;
// Shared by the beam's collider and its picture, so that both are sized from the same figures; the
// sight has the same length and half the width.
constexpr float kBeamLength = 14.0f;
constexpr float kBeamWidth = 0.18f;

struct KindLook {
  EnemyTypes kind;
  const char* name;        // the template's name, as the level data spells the kind
  const char* tunables;    // assets/enemies/<file>.json
  const char* sprite;
  const char* controller;  // assets/animators/<file>
  float scale;
  float muzzleHeight;
};
// One row per kind that BuildGroundEnemyTemplates makes. The Soldior row has to stay first, since
// kLooks[0] is the look used for a kind without a row. A new kind needs the array size raised, and
// a case in AddBehaviour if it has its own class.
constexpr std::array<KindLook, 5> kLooks = {{
    {EnemyTypes::Soldior, "Soldior", "soldier.json", "enemy_soldier", "enemy_soldier.json", 0.9f, 0.7f},
    {EnemyTypes::Assult, "Assult", "assault_soldier.json", "enemy_assault_soldier", "enemy_assault_soldier.json", 0.9f,
     0.7f},
    {EnemyTypes::Sniper, "Sniper", "sniper.json", "enemy_sniper", "enemy_sniper.json", 0.9f, 0.8f},
    {EnemyTypes::Big, "Big", "big_soldier.json", "enemy_big_soldier", "enemy_big_soldier.json", 1.4f, 1.1f},
    {EnemyTypes::Robot, "Robot", "robot.json", "enemy_robot", "enemy_robot.json", 1.2f, 1.0f},
}};

const KindLook* LookOf(EnemyTypes kind) {
  for (const KindLook& look : kLooks)
    if (look.kind == kind) return &look;
  return nullptr;
}

SoundLibrary& Sounds(Scene& scene) { return scene.engine().System<AudioMixer>().sounds(); }

// The scale is set on the child and not on the parent, so a parent's collider and its other
// children keep their size.
GameObject& SpriteChild(GameObject& parent, const char* name, const char* sprite, Vec3 scale, int order) {
  GameObject& child = parent.CreateChild(name);
  child.transform().localScale = scale;
  child.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
  return child;
}

// The last child of a shot: a hot spark that stays a moment where the shot ended.
void AddSpark(GameObject& shot, float size) {
  GameObject& spark = SpriteChild(shot, "Impact", "particle_dot", Vec3(size, size, 1.0f), kShotSortingOrder + 1);
  spark.GetComponent<SpriteRenderer>()->color = Vec4(1.0f, 0.85f, 0.3f, 1.0f);
}

// The enemy component of a kind, with its kind's own fields.
GroundEnemyAIBase& AddBehaviour(EnemyTypes kind, GameObject& enemy) {
  // The class made here steers the rest of the build, which asks for it with dynamic_cast. Soldior
  // and kinds without a case get the plain base class.
  switch (kind) {
    case EnemyTypes::Assult: return enemy.AddComponent<AssultEnemyAI>();
    case EnemyTypes::Sniper: return enemy.AddComponent<SniperEnemyAI>();
    case EnemyTypes::Big: return enemy.AddComponent<BigSoldierAI>();
    case EnemyTypes::Robot: return enemy.AddComponent<RobotEnemyAI>();
    default: return enemy.AddComponent<GroundEnemyAIBase>();
  }
}

// Takes only the walking and shooting values; the projectile and missile values are read where the
// shots are built.
void ApplyTunables(GroundEnemyAIBase& enemy, EnemyTypes kind, const EnemyTunables& tunables) {
  // The big soldier's walk comes from its animation's steps, not from a fixed speed.
  if (kind != EnemyTypes::Big) enemy.runSpeed = tunables.runSpeed;
  enemy.shootDelay = tunables.shootDelay;
  enemy.maxDistanceToWalk = tunables.maxDistanceToWalk;
  enemy.difficulty = tunables.difficulty;
  enemy.reverseMult = tunables.reverseMult;
}

// The sniper's sight and its beam: children shown in turn; the beam's own animation puts
// it back under the sniper, hidden, once it has shown long enough.
void AddSniperParts(Scene& scene, GameObject& enemy, SniperEnemyAI& sniper) {
  GameObject& sight = SpriteChild(enemy, "Sight", "sniper_beam", Vec3(kBeamWidth * 0.5f, kBeamLength, 1.0f), 1);
  sight.GetComponent<SpriteRenderer>()->color = Vec4(1.0f, 0.2f, 0.2f, 0.35f);
  // Moves the sight along its length so that it is not centred on the sniper. The offset is held
  // in SniperEnemyAI, so a change to kBeamLength must be matched there.
  sight.transform().localPosition = Vec3(0.0f, SniperEnemyAI::kBeamHalfLength, 0.0f);
  sight.SetActive(false);
  sniper.aimPrefab = sight;
  sniper.aimSound = Sounds(scene).Get("sniper_aim");

  GameObject& beam = enemy.CreateChild("Beam");
  beam.tag = "Sniper Bullet";
  // The collider sits on the beam object, whose scale is left alone, and takes its size from the
  // constants, while the picture is a scaled child.
  BoxCollider2D& ray = beam.AddComponent<BoxCollider2D>();
  ray.isTrigger = true;
  ray.size = Vec2(kBeamWidth, kBeamLength);
  SpriteChild(beam, "Ray", "sniper_beam", Vec3(kBeamWidth, kBeamLength, 1.0f), kShotSortingOrder);
  beam.AddComponent<SniperBullet>();
  AnimationCustomEvents& relay = beam.AddComponent<AnimationCustomEvents>();
  relay.objectToDeactive = beam;
  relay.newParent = enemy;
  beam.AddComponent<Animator>(AnimatorAsset("projectile_sniper_beam.json"));
  beam.SetActive(false);
  // Unlike the bullets, bombs and missiles, the beam is a child of the enemy and not a template of
  // its own, so it is part of the sniper template.
  sniper.bulletPrefab = beam;
}

void AddRobotParts(Scene& scene, GameObject& enemy, RobotEnemyAI& robot, const EnemyTunables& tunables) {
  robot.missilePrefab = BuildMissileTemplate(scene, tunables);
  // Four points 0.3 apart, symmetric about the middle. The loop below counts to 4 by hand, so a
  // point added here needs it changed too.
  constexpr float kLaunchX[] = {-0.45f, -0.15f, 0.15f, 0.45f};
  for (int i = 0; i < 4; ++i) {
    GameObject& point = enemy.CreateChild("Launch Point " + std::to_string(i));
    point.transform().localPosition = Vec3(kLaunchX[i], 0.9f, 0.0f);
    robot.missilesSpawnPoints.emplace_back(point);
  }
}

}  // namespace

// `scale` grows hit circle, picture and spark together: at 1.6 the radius is 0.15 x 1.6 = 0.24 and
// the picture 0.8 x 1.6 = 1.28. The tag also names the template, as in "Bullet Shot".
GameObject& BuildBulletTemplate(Scene& scene, const char* tag, float speed, float scale) {
  auto bullet = GameObject::CreateTemplate(std::string(tag) + " Shot");
  bullet->tag = tag;
  bullet->AddComponent<CircleCollider2D>().isTrigger = true;
  bullet->GetComponent<CircleCollider2D>()->radius = 0.15f * scale;
  bullet->AddComponent<ProjectileBase>().bulletSpeed = speed;
  // Drawn well above its hit circle's size: a shot must read on a phone at the camera's widest.
  SpriteChild(*bullet, "Body", "bullet", Vec3(0.8f * scale, 0.8f * scale, 1.0f), kShotSortingOrder);
  // Added after the body, because the spark has to be the last child.
  AddSpark(*bullet, 0.12f * scale);
  // The scene takes over the template here and `bullet` must not be used afterwards; callers hold
  // the returned reference.
  return scene.AddTemplate(std::move(bullet));
}

// Fixed in size and given no tunables. It shares the tag "Big Bullet" with the big soldier's shot,
// and has a hidden Bang child in place of the spark.
GameObject& BuildBombTemplate(Scene& scene) {
  auto bomb = GameObject::CreateTemplate("Bomb Shot");
  bomb->tag = "Big Bullet";
  bomb->AddComponent<CircleCollider2D>().isTrigger = true;
  bomb->GetComponent<CircleCollider2D>()->radius = 0.25f;
  Rigidbody2D& body = bomb->AddComponent<Rigidbody2D>();
  body.freezeRotation = true;
  GameObject& sprite = SpriteChild(*bomb, "Body", "bomb", Vec3(0.5f, 0.5f, 1.0f), kShotSortingOrder);
  GameObject& bang = SpriteChild(*bomb, "Bang", "particle_dot", Vec3(2.5f, 2.5f, 1.0f), kShotSortingOrder);
  bang.GetComponent<SpriteRenderer>()->color = Vec4(1.0f, 0.55f, 0.1f, 0.8f);
  bang.SetActive(false);
  ExplodingMissile& missile = bomb->AddComponent<ExplodingMissile>();
  missile.bulletSprite = sprite;
  missile.bangEffect = bang;
  missile.myRigidBody2D = body;
  missile.explosionSound = Sounds(scene).Get("explosion");
  return scene.AddTemplate(std::move(bomb));
}

GameObject& BuildMissileTemplate(Scene& scene, const EnemyTunables& tunables) {
  auto missile = GameObject::CreateTemplate("Missile Shot");
  missile->tag = "Rocket";
  missile->AddComponent<CircleCollider2D>().isTrigger = true;
  missile->GetComponent<CircleCollider2D>()->radius = 0.2f;
  MissileMovment& movement = missile->AddComponent<MissileMovment>();
  // The values are copied into the template, so later changes to `tunables` do not reach missiles
  // built from it.
  movement.RotateSpeed = tunables.missileRotateSpeed;
  movement.negativeXrate = tunables.missileNegativeXrate;
  movement.positiveXrate = tunables.missilePositiveXrate;
  movement.maxFollowRate = tunables.missileMaxFollowRate;
  movement.steering = tunables.missile;
  movement.bulletSpeed = tunables.bulletSpeed;
  SpriteChild(*missile, "Body", "missile", Vec3(0.6f, 0.85f, 1.0f), kShotSortingOrder);  // wide enough to read
  AddSpark(*missile, 0.2f);
  return scene.AddTemplate(std::move(missile));
}

GameObject& BuildGroundEnemyTemplate(Scene& scene, EnemyTypes kind, const EnemyTunables& tunables) {
  // A kind without a row borrows the Soldior look and name, yet keeps its own value in enemyType
  // below.
  const KindLook& look = LookOf(kind) ? *LookOf(kind) : kLooks[0];
  auto enemy = GameObject::CreateTemplate(look.name);
  enemy->tag = "Enemy";
  enemy->transform().localScale = Vec3(look.scale, look.scale, 1.0f);
  enemy->AddComponent<SpriteRenderer>(look.sprite).sortingOrder = kEnemySortingOrder;
  enemy->AddComponent<CircleCollider2D>().isTrigger = true;
  enemy->GetComponent<CircleCollider2D>()->radius = kEnemyRadius;
  AudioSource& voice = enemy->AddComponent<AudioSource>();
  voice.playOnAwake = false;
  voice.outputGroup = "Game SFX";
  GameObject& muzzle = enemy->CreateChild("Muzzle");
  // The height is in the enemy's local frame, not in world units.
  muzzle.transform().localPosition = Vec3(0.0f, look.muzzleHeight, 0.0f);

  Animator& animator = enemy->AddComponent<Animator>(AnimatorAsset(look.controller));
  GroundEnemyAIBase& behaviour = AddBehaviour(kind, *enemy);
  ApplyTunables(behaviour, kind, tunables);
  behaviour.enemyType = kind;
  behaviour.enemyAnimator = animator;
  behaviour.bulletSpawnPoint = muzzle;
  behaviour.myAudioSource = voice;
  SoundLibrary& sounds = Sounds(scene);
  behaviour.attackSounds = {sounds.Get(kind == EnemyTypes::Robot ? "explosion" : "gunshot")};
  behaviour.walkSounds = {sounds.Get("footstep_1"), sounds.Get("footstep_2")};
  behaviour.danceSound = sounds.Get("soldier_dance");

  enemy->AddComponent<EnemyAnimFlip>();
  enemy->AddComponent<EnemyAnimSounds>().enemyBaseClass = behaviour;

  // The class decides before the tunables do: a sniper has its beam and a robot its missiles
  // whatever `projectile` says. Other kinds get bombs when it is "bomb" and bullets for any other
  // text.
  if (auto* sniper = dynamic_cast<SniperEnemyAI*>(&behaviour)) {
    AddSniperParts(scene, *enemy, *sniper);
  } else if (auto* robot = dynamic_cast<RobotEnemyAI*>(&behaviour)) {
    AddRobotParts(scene, *enemy, *robot, tunables);
  } else if (tunables.projectile == "bomb") {
    behaviour.bulletPrefab = BuildBombTemplate(scene);
  } else {
    const bool big = kind == EnemyTypes::Big;
    behaviour.bulletPrefab = BuildBulletTemplate(scene, big ? "Big Bullet" : "Bullet", tunables.bulletSpeed, big ? 1.6f : 1.0f);
  }
  // Kept apart from the chain above because the big soldier needs both a shot and this controller;
  // ApplyTunables leaves its runSpeed alone.
  if (auto* bigSoldier = dynamic_cast<BigSoldierAI*>(&behaviour))
    enemy->AddComponent<WalkSpeedController>().AIScript = *bigSoldier;
  return scene.AddTemplate(std::move(enemy));
}

void BuildGroundEnemyTemplates(Scene& scene, std::vector<Ref<GameObject>>& enemyPrefabs,
                               const std::filesystem::path& tunablesFolder) {
  for (const KindLook& look : kLooks) {
    // The enumeration value is the index, so a prefab is found by its kind. The vector only grows:
    // with 2 entries, a kind of value 4 makes it 5 long, and places without a row here are not
    // filled.
    const auto slot = static_cast<size_t>(look.kind);
    if (slot >= enemyPrefabs.size()) enemyPrefabs.resize(slot + 1);
    const EnemyTunables tunables = LoadEnemyTunables(tunablesFolder / look.tunables);
    enemyPrefabs[slot] = BuildGroundEnemyTemplate(scene, look.kind, tunables);
  }
}

}  // namespace qm
