// FieldTemplates: how the aircraft, the box, the trees, the wind and the clouds are put
// together: each a root with its behaviour and animator, a drawn body, and its zones.
#include "enemies/FieldTemplates.h"

#include <string>

#include "enemies/air/AirForceEnemyAI.h"
#include "enemies/air/AirPlaneRocket.h"
#include "enemies/clouds/CloudAIBase.h"
#include "enemies/loot/LootScript.h"
#include "enemies/relays/AnimationCustomEvents.h"
#include "enemies/trees/TreeEnemyAI.h"
#include "enemies/trees/TreeZones.h"
#include "enemies/trees/VacuumScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace qm {
namespace {

// Bodies take these orders as they are, while details laid on a body add one: a rocket's impact
// spark gets 4, the vacuum tree's suction 2 and a cloud's bolt 3. Changing one constant therefore
// moves its details too, and may bring them level with another group.
constexpr int kTreeSortingOrder = 1;
constexpr int kSkySortingOrder = 2;
constexpr int kShotSortingOrder = 3;
constexpr int kBoxSortingOrder = 3;

// Looks the library up through the scene's engine, so an AudioMixer must be among the engine's
// systems before any template with sounds is built.
SoundLibrary& Sounds(Scene& scene) { return scene.engine().System<AudioMixer>().sounds(); }

// The sprite goes on a child that carries its own scale. Colliders sit on the root or on separate
// zone children, so stretching or mirroring a drawing leaves their sizes in the parent's units.
// The child is returned so that callers can tint it.
GameObject& Body(GameObject& parent, const char* name, const char* sprite, Vec3 at, Vec3 scale, int order) {
  GameObject& child = parent.CreateChild(name);
  child.transform().localPosition = at;
  child.transform().localScale = scale;
  child.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
  return child;
}

CircleCollider2D& Circle(GameObject& object, float radius, bool trigger = true) {
  CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
  circle.radius = radius;
  circle.isTrigger = trigger;
  return circle;
}

// Triggers are the default here as in Circle(); the cloud's body zone is the one caller that asks
// for a solid box.
BoxCollider2D& Box(GameObject& object, Vec2 size, Vec2 offset = Vec2(0.0f), bool trigger = true) {
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.size = size;
  box.offset = offset;
  box.isTrigger = trigger;
  return box;
}

// A voice starts silent, waiting for a script to play it. The aircraft's engine drone overrides
// that after this call.
AudioSource& Voice(GameObject& object) {
  AudioSource& voice = object.AddComponent<AudioSource>();
  voice.playOnAwake = false;
  voice.outputGroup = "Game SFX";
  return voice;
}

// A zone is a child with its own position and active flag, so a single detection area can be
// switched without touching the root or its siblings.
GameObject& Zone(GameObject& parent, const char* name, Vec3 at, bool active) {
  GameObject& zone = parent.CreateChild(name);
  zone.transform().localPosition = at;
  zone.SetActive(active);
  return zone;
}

// ---- aircraft ----

AircraftTunables LoadAircraft(const std::filesystem::path& folder) { return LoadAircraftTunables(folder / "aircraft.json"); }

// The rocket is fully assembled before it is moved into the scene, because the local handle must
// not be used after the move. The other builders keep the same order and hand back the reference
// that AddTemplate returns.
GameObject& BuildRocketTemplate(Scene& scene, const AircraftTunables& tunables) {
  auto rocket = GameObject::CreateTemplate("Aircraft Rocket");
  rocket->tag = "Rocket";
  Circle(*rocket, 0.22f);
  AirPlaneRocket& flight = rocket->AddComponent<AirPlaneRocket>();
  flight.bulletSpeed = tunables.rocketSpeed;
  flight.RotateSpeed = tunables.rocketRotateSpeed;
  flight.maxFollowRate = tunables.rocketMaxFollowRate;
  flight.steering = tunables.rocket;
  Body(*rocket, "Body", "missile", Vec3(0.0f), Vec3(0.4f, 0.8f, 1.0f), kShotSortingOrder);
  // The spark shares the missile's centre and is drawn one order higher; its tint turns the plain
  // dot orange.
  GameObject& spark = Body(*rocket, "Impact", "particle_dot", Vec3(0.0f), Vec3(0.25f, 0.25f, 1.0f), kShotSortingOrder + 1);
  spark.GetComponent<SpriteRenderer>()->color = Vec4(1.0f, 0.6f, 0.2f, 1.0f);
  return scene.AddTemplate(std::move(rocket));
}

GameObject& BuildAircraft(Scene& scene, const std::filesystem::path& folder) {
  const AircraftTunables tunables = LoadAircraft(folder);
  auto plane = GameObject::CreateTemplate("AirPlane");
  plane->tag = "Enemy";
  // The box is on the root, so the body's negative x scale below mirrors only the drawing and not
  // the hit zone or the rocket points.
  Box(*plane, Vec2(3.0f, 1.1f));
  // The drawing flies right; the aircraft crosses right to left.
  Body(*plane, "Body", "enemy_aircraft", Vec3(0.0f), Vec3(-3.4f, 2.1f, 1.0f), kSkySortingOrder);
  AudioSource& drone = Voice(*plane);
  drone.clip = Sounds(scene).Get("engine_drone");
  drone.loop = true;
  // Undoes the default set by Voice(): the drone loops from the moment the aircraft wakes.
  drone.playOnAwake = true;
  drone.volume = 0.5f;
  Animator& animator = plane->AddComponent<Animator>(AnimatorAsset("aircraft.json"));
  // The animator reference taken above is still used after this component is added. The builders
  // rely on AddComponent leaving earlier components where they are.
  AirForceEnemyAI& ai = plane->AddComponent<AirForceEnemyAI>();
  ai.enemyType = EnemyTypes::AirPlane;
  ai.enemyAnimator = animator;
  ai.speed = tunables.speed;
  // The aircraft crosses right to left, so point 0 at -0.4 is the forward one and point 1 at 0.6
  // the rear one. Both hang 0.6 below the centre. The loop's bound must match this array's length.
  const float pointsX[] = {-0.4f, 0.6f};
  for (int i = 0; i < 2; ++i) {
    GameObject& point = plane->CreateChild("Rocket Point " + std::to_string(i));
    point.transform().localPosition = Vec3(pointsX[i], -0.6f, 0.0f);
    ai.rocketSpawnPoints.emplace_back(point);
  }
  SoundLibrary& sounds = Sounds(scene);
  ai.attackSounds = {sounds.Get("rocket_launch"), sounds.Get("rocket_launch_2")};
  ai.walkSounds = {sounds.Get("box_drop")};
  // Building the aircraft also registers its rocket and its mystery box. The box builder takes the
  // folder rather than these tunables and reads aircraft.json again, which lets it be called on
  // its own.
  ai.bulletPrefab = BuildRocketTemplate(scene, tunables);
  ai.mysteryBoxPrefab = BuildMysteryBoxTemplate(scene, folder);
  return scene.AddTemplate(std::move(plane));
}

// ---- trees ----

template <typename Detector, typename Tree>
GameObject& TreeZone(GameObject& tree, Tree& ai, const char* name, Vec3 at, typename Detector::TriggerType role,
                     bool active) {
  // The role's type comes from the detector, so passing a role of the other tree's detector does
  // not compile. Each zone reports to the tree through the reference set here.
  GameObject& zone = Zone(tree, name, at, active);
  Detector& detector = zone.template AddComponent<Detector>();
  detector.triggerType = role;
  detector.tree = ai;
  return zone;
}

// Takes the trees' common base so that both kinds share it; sounds of one kind only, such as the
// snore or the suction, are set by that kind's builder.
void TreeSounds(Scene& scene, TreeEnemyAIBase& ai, const char* attack) {
  SoundLibrary& sounds = Sounds(scene);
  ai.attackSounds = {sounds.Get(attack)};
  ai.eatingSound = sounds.Get("tree_gulp");
}

GameObject& BuildCannibalTree(Scene& scene, const std::filesystem::path& folder) {
  const TreeTunables t = LoadTreeTunables(folder / "cannibal_tree.json");
  auto tree = GameObject::CreateTemplate("CanibalTree");
  tree->tag = "Enemy";
  // The drawing's trunk foot sits just under the ground line; its mouth at a soldier's height.
  const float lift = t.size * 0.73f;
  // With the default size of 4 the body's centre is at 2.92 and the mouth at 2.92 - 1.32 = 1.6.
  // Positions follow the size, but the zones' radii and the mouth's box come straight from the
  // file, so a resized tree needs those retuned as well.
  const Vec3 mouth(0.0f, lift - t.size * 0.33f, 0.0f);
  Body(*tree, "Body", "enemy_cannibal_tree", Vec3(0.0f, lift, 0.0f), Vec3(t.size, t.size, 1.0f), kTreeSortingOrder);
  Animator& animator = tree->AddComponent<Animator>(AnimatorAsset("cannibal_tree.json"));
  TreeCanibalEnemyAI& ai = tree->AddComponent<TreeCanibalEnemyAI>();
  ai.enemyType = EnemyTypes::CanibalTree;
  ai.enemyAnimator = animator;
  TreeSounds(scene, ai, "tree_bite");
  ai.sleepSound = Sounds(scene).Get("tree_snore");
  TreeColliderEvents& relay = tree->AddComponent<TreeColliderEvents>();
  using Role = TreeCanibalCollisionDetection::TriggerType;
  // Only the wake-up zone starts active; the attack and eating zones stay off until they are
  // switched on.
  GameObject& wake = TreeZone<TreeCanibalCollisionDetection>(*tree, ai, "WakeUp Zone", Vec3(0.0f, lift, 0.0f), Role::Wakeup, true);
  Circle(wake, t.wakeRadius);
  GameObject& attack = TreeZone<TreeCanibalCollisionDetection>(*tree, ai, "Attack Zone", mouth + Vec3(0, 0.6f, 0), Role::Attack, false);
  Circle(attack, t.attackRadius);
  GameObject& eat = TreeZone<TreeCanibalCollisionDetection>(*tree, ai, "Eating Zone", mouth, Role::Eat, false);
  Box(eat, Vec2(t.mouthWidth, t.mouthHeight));
  // The behaviour reaches the zones through the relay: the relay holds the three objects, and the
  // behaviour holds the relay. A new zone has to be linked here too.
  relay.WakeUpCollider = wake;
  relay.AttackCollider = attack;
  relay.EatingCollider = eat;
  ai.colliders = relay;
  return scene.AddTemplate(std::move(tree));
}

GameObject& BuildVacuumTree(Scene& scene, const std::filesystem::path& folder) {
  const TreeTunables t = LoadTreeTunables(folder / "vacuum_tree.json");
  auto tree = GameObject::CreateTemplate("VacuumTree");
  tree->tag = "Enemy";
  const float lift = t.size * 0.49f;
  // At the default size of 4 the body's centre is at 1.96 and the mouth at 1.96 - 1.2 = 0.76,
  // lower than the cannibal tree's. The suction drawing and zone sit a fixed 1.6 and 1.0 above it,
  // whatever the size.
  const Vec3 mouth(0.0f, lift - t.size * 0.3f, 0.0f);
  Body(*tree, "Body", "enemy_vacuum_tree", Vec3(0.0f, lift, 0.0f), Vec3(t.size, t.size, 1.0f), kTreeSortingOrder);
  GameObject& air = Body(*tree, "Suction", "wind_gust", mouth + Vec3(0, 1.6f, 0), Vec3(2.6f, 2.6f, 1.0f), kTreeSortingOrder + 1);
  // Zero alpha keeps the gust invisible until something raises it.
  air.GetComponent<SpriteRenderer>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  Animator& animator = tree->AddComponent<Animator>(AnimatorAsset("vacuum_tree.json"));
  TreeVacuumEnemyAIBase& ai = tree->AddComponent<TreeVacuumEnemyAIBase>();
  ai.enemyType = EnemyTypes::VacuumTree;
  ai.enemyAnimator = animator;
  TreeSounds(scene, ai, "tree_bite");
  ai.vacuumSound = Sounds(scene).Get("vacuum_suck");
  VacuumColliderEvents& relay = tree->AddComponent<VacuumColliderEvents>();
  using Role = TreeVacuumColliderDetection::TriggerType;
  // The aim zone plays the part that the wake-up zone has in the cannibal tree: it is the only one
  // active from the start.
  GameObject& aim = TreeZone<TreeVacuumColliderDetection>(*tree, ai, "Aim Zone", Vec3(0.0f, lift, 0.0f), Role::Aim, true);
  Circle(aim, t.aimRadius);
  GameObject& suction = TreeZone<TreeVacuumColliderDetection>(*tree, ai, "Vacuum Zone", mouth + Vec3(0, 1.0f, 0), Role::Vacuum, false);
  Circle(suction, t.suctionRadius);
  // This zone has two components: the detector tells the tree who is inside, and VacuumScript runs
  // in its Vacuum mode. The wind uses the same script in Wind mode.
  suction.AddComponent<VacuumScript>().zoneType = ZoneType::Vacuum;
  GameObject& eat = TreeZone<TreeVacuumColliderDetection>(*tree, ai, "Eat Zone", mouth, Role::Eat, false);
  Circle(eat, t.mouthRadius);
  relay.vacuumCollider = suction;
  relay.toAimCollider = aim;
  relay.eatCollider = eat;
  ai.colliders = relay;
  return scene.AddTemplate(std::move(tree));
}

// ---- wind ----

GameObject& BuildWind(Scene& scene, const std::filesystem::path& folder) {
  const WindTunables t = LoadWindTunables(folder / "wind.json");
  auto wind = GameObject::CreateTemplate("wind");
  wind->tag = "Enemy";
  // The zone is centred on the root: the default 22 by 9 reaches 11 to each side and 4.5 up and
  // down. The streaks below have fixed places and do not spread when the file changes the zone.
  Box(*wind, Vec2(t.length, t.width));
  // Streaks of air across the zone, blown along by the animation.
  const Vec3 streaks[] = {{-6.0f, 2.8f, 0}, {1.0f, 1.2f, 0}, {-2.0f, -0.6f, 0}, {5.0f, -2.4f, 0}, {-8.0f, -1.6f, 0}, {7.0f, 3.0f, 0}};
  // The bound must match the number of streaks. The temporary name string lives until the Body()
  // call has ended, which is what makes passing its c_str() valid.
  for (int i = 0; i < 6; ++i)
    Body(*wind, ("Streak " + std::to_string(i)).c_str(), "wind_gust", streaks[i], Vec3(3.0f, 1.5f, 1.0f), kSkySortingOrder);
  AudioSource& voice = Voice(*wind);
  Animator& animator = wind->AddComponent<Animator>(AnimatorAsset("wind_zone.json"));
  VacuumScript& zone = wind->AddComponent<VacuumScript>();
  zone.zoneType = ZoneType::Wind;
  zone.lifeTime = t.lifeTime;
  zone.myAnimator = animator;
  zone.myAudioSource = voice;
  zone.windSound = Sounds(scene).Get("wind_gust");
  WindEnemyAI& ai = wind->AddComponent<WindEnemyAI>();
  ai.enemyType = EnemyTypes::wind;
  ai.enemyAnimator = animator;
  wind->AddComponent<AnimationCustomEvents>();
  return scene.AddTemplate(std::move(wind));
}

// ---- clouds ----

const char* CloudFile(EnemyTypes kind) {
  // Anything but the second and third cloud falls through to the first cloud's file.
  if (kind == EnemyTypes::Cloud02) return "cloud02.json";
  if (kind == EnemyTypes::Cloud03) return "cloud03.json";
  return "cloud01.json";
}

GameObject& Bolt(GameObject& cloud, CloudAIBase& ai, const char* name, CloudColliderManager::TriggerType role,
                 const CloudTunables& t, float width) {
  // The strike hangs from a quarter of the cloud's size below its centre. With size 3.6 and
  // boltLength 10.5 the top is at -0.9, the zone's centre at -0.9 - 5.25 = -6.15 and its foot at
  // -11.4. Placing the centre half a length down keeps the top fixed when the length is tuned.
  const float top = -t.size * 0.25f;
  GameObject& zone = Zone(cloud, name, Vec3(0.0f, top - t.boltLength * 0.5f, 0.0f), false);
  zone.tag = "Thunder";
  Box(zone, Vec2(width, t.boltLength));
  CloudColliderManager& manager = zone.AddComponent<CloudColliderManager>();
  manager.triggerType = role;
  manager.cloud = ai;
  // The drawing is a quarter of a unit wide and two units long; its zig-zag a little wider than the zone.
  Body(zone, "Bolt", "lightning", Vec3(0.0f), Vec3(width * 5.0f, t.boltLength * 0.5f, 1.0f), kSkySortingOrder + 1);
  // For a width of 0.9 the drawing's scale is 4.5, which makes it 1.125 wide; the length scale of
  // 5.25 gives exactly 10.5. The drawing is the zone's child, so it belongs to the strike and not
  // to the cloud's body.
  return zone;
}

GameObject& BuildCloud(Scene& scene, EnemyTypes kind, const std::filesystem::path& folder) {
  const CloudTunables t = LoadCloudTunables(folder / CloudFile(kind));
  static const char* const kNames[] = {"Cloud01", "Cloud02", "Cloud03"};
  // The name's index is the distance from Cloud01, so Cloud03 gives 2. This holds only for the
  // three cloud kinds, with their enumerators consecutive and in this order.
  auto cloud = GameObject::CreateTemplate(kNames[static_cast<int>(kind) - static_cast<int>(EnemyTypes::Cloud01)]);
  cloud->tag = "Enemy";
  Body(*cloud, "Body", "enemy_thunder_cloud", Vec3(0.0f), Vec3(t.size, t.size, 1.0f), kSkySortingOrder);
  Animator& animator = cloud->AddComponent<Animator>(AnimatorAsset("thunder_cloud.json"));
  CloudAIBase& ai = cloud->AddComponent<CloudAIBase>();
  ai.enemyType = kind;
  ai.enemyAnimator = animator;
  ai.thunderTimer = t.thunderTimer;
  ai.maxThunder = t.maxThunder;
  SoundLibrary& sounds = Sounds(scene);
  ai.attackSounds = {sounds.Get("thunder"), sounds.Get("thunder_2"), sounds.Get("thunder_long")};
  CloudClloiderEvents& relay = cloud->AddComponent<CloudClloiderEvents>();
  // The link runs the other way from the trees: here the relay holds the behaviour as well as the
  // zones.
  relay.cloud = ai;
  GameObject& body = Zone(*cloud, "Body Zone", Vec3(0.0f, 0.1f * t.size, 0.0f), true);
  // At size 3.6 this is a solid box of 2.88 by 1.44, raised by 0.36, so it spans -0.36 to 1.08 and
  // ends above the bolts' top at -0.9.
  Box(body, Vec2(t.size * 0.8f, t.size * 0.4f), Vec2(0.0f), false);
  CloudColliderManager& bump = body.AddComponent<CloudColliderManager>();
  bump.cloud = ai;
  relay.cloudBodyCollider = body;
  // Both strikes share the length and the top edge; only the role and the width differ.
  relay.thunderCollider = Bolt(*cloud, ai, "Thunder Zone", CloudColliderManager::TriggerType::Thunder, t, t.boltWidth);
  relay.longThunderCollider =
      Bolt(*cloud, ai, "Long Thunder Zone", CloudColliderManager::TriggerType::LongThunder, t, t.longBoltWidth);
  return scene.AddTemplate(std::move(cloud));
}

}  // namespace

GameObject& BuildMysteryBoxTemplate(Scene& scene, const std::filesystem::path& folder) {
  const AircraftTunables tunables = LoadAircraft(folder);
  auto box = GameObject::CreateTemplate("Mystery Box");
  box->tag = "LootBox";
  // The collider's reference is kept because the loot script is given its own collider below, next
  // to the animator.
  BoxCollider2D& collider = Box(*box, Vec2(1.0f, 1.0f));
  Body(*box, "Body", "mystery_box", Vec3(0.0f, 0.1f, 0.0f), Vec3(1.1f, 1.1f, 1.0f), kBoxSortingOrder);
  Animator& animator = box->AddComponent<Animator>(AnimatorAsset("mystery_box.json"));
  LootScript& loot = box->AddComponent<LootScript>();
  loot.lootAnimator = animator;
  loot.myCollider = collider;
  loot.speed = tunables.boxSinkSpeed;
  loot.collectSound = Sounds(scene).Get("box_open");
  box->AddComponent<AnimationCustomEvents>();
  return scene.AddTemplate(std::move(box));
}

GameObject& BuildFieldEnemyTemplate(Scene& scene, EnemyTypes kind, const std::filesystem::path& folder) {
  switch (kind) {
    case EnemyTypes::CanibalTree: return BuildCannibalTree(scene, folder);
    case EnemyTypes::VacuumTree: return BuildVacuumTree(scene, folder);
    case EnemyTypes::AirPlane: return BuildAircraft(scene, folder);
    case EnemyTypes::wind: return BuildWind(scene, folder);
    // Every kind not named above is built as a cloud, so callers must pass only field kinds; a
    // ground kind would also end up here.
    default: return BuildCloud(scene, kind, folder);
  }
}

void BuildFieldEnemyTemplates(Scene& scene, std::vector<Ref<GameObject>>& enemyPrefabs,
                              const std::filesystem::path& tunablesFolder) {
  // Walks the enumerators from CanibalTree to Cloud03 inclusive, which requires the field kinds to
  // be contiguous in EnemyTypes with no other kind between them. The casts rely on the same order.
  for (int kind = static_cast<int>(EnemyTypes::CanibalTree); kind <= static_cast<int>(EnemyTypes::Cloud03); ++kind) {
    const auto slot = static_cast<size_t>(kind);
    // The slot's index is the kind's value. A list that is too short grows just enough, leaving
    // the new slots before this one empty, while existing entries keep their places. The ground
    // builder, by contrast, expects the slots to be there already.
    if (slot >= enemyPrefabs.size()) enemyPrefabs.resize(slot + 1);
    enemyPrefabs[slot] = BuildFieldEnemyTemplate(scene, static_cast<EnemyTypes>(kind), tunablesFolder);
  }
}

}  // namespace qm
