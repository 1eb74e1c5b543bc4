/*
 * Turns the engine's scenes into draw lists and hands them to the quad renderer. Collect first
 * walks the object trees and canvases once into flat lists, then replays those lists for each
 * camera, projecting sprites, particles and world canvases, and finally adds the screen canvases
 * and labels. Impl holds the lists, the frame and the counters between calls, and each Collect
 * resets them before refilling. Draw runs Collect, clears the window and submits the camera
 * pictures ahead of the screen list.
 */
#include "platform/render/SceneRenderer.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/draw/QuadRenderer.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/localisation/Localization.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/CanvasQuads.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ScreenTrim.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldProjection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/window/Window.h"

namespace qm {
namespace {

// With no camera the picture is the ink of the window's bars, not a blinding white.
const Vec4 kNoCameraColour{0.094f, 0.086f, 0.078f, 1.0f};

// A sprite found by Gather, with its world corners worked out once so that each camera can reuse
// them. The pointers are borrowed and read only within the Collect that gathered them.
struct WorldSprite {
  const SpriteRenderer* renderer = nullptr;
  const Sprite* sprite = nullptr;
  std::array<Vec3, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
  Vec3 centre{0.0f};
};

struct WorldParticles {
  const ParticleSystem* system = nullptr;
  const Sprite* sprite = nullptr;
};

struct CanvasContent {
  Canvas* canvas = nullptr;
  std::vector<CanvasGraphic> graphics;
};

// Adds a world rectangle (corners bottom-left, bottom-right, top-right, top-left) drawn as
// `look`. One reaching behind the camera is cut into pieces and those in front are drawn,
// so a floor running past the camera still shows up to it.
bool AddWorldQuad(const WorldProjection& view, const std::array<Vec3, 4>& world, const Quad& look, DrawList& out) {
  ScreenCorners seen;
  Quad quad = look;
  switch (view.Project(world, seen)) {
    case Sighting::Unseen: return false;
    case Sighting::Seen:
      quad.corners = seen.position;
      quad.w = seen.w;
      return AddVisible(quad, out);
    case Sighting::ReachesBehind: break;
  }
  // An 8 by 8 grid. For i = 2 the piece spans 0.25 to 0.375 of the width; neighbours take their
  // shared edge from the same fractions, so the pieces meet.
  constexpr int kPieces = 8;
  // Two edges from the bottom-left corner span the whole grid, so this path relies on the shape
  // being a parallelogram; world[2] is not read.
  const Vec3 across = world[1] - world[0], up = world[3] - world[0];
  bool added = false;
  for (int j = 0; j < kPieces; ++j) {
    for (int i = 0; i < kPieces; ++i) {
      const Vec2 lo(static_cast<float>(i) / kPieces, static_cast<float>(j) / kPieces);
      const Vec2 hi(static_cast<float>(i + 1) / kPieces, static_cast<float>(j + 1) / kPieces);
      const std::array<Vec3, 4> piece{world[0] + across * lo.x + up * lo.y, world[0] + across * hi.x + up * lo.y,
                                      world[0] + across * hi.x + up * hi.y, world[0] + across * lo.x + up * hi.y};
      // A piece that itself reaches behind the camera is dropped rather than cut again, so the
      // visible part ends on a piece border.
      if (view.Project(piece, seen) != Sighting::Seen) continue;
      // Cut from look, not from quad, whose region may already hold an earlier piece's part.
      quad.region = RegionOfPart(look, lo, hi);
      quad.corners = seen.position;
      quad.w = seen.w;
      // AddVisible stands first so that it still runs once added is true; the other order would
      // stop after the first visible piece.
      added = AddVisible(quad, out) || added;
    }
  }
  return added;
}

}  // namespace

struct SceneRenderer::Impl {
  Impl(SpriteAtlas& a, TextRenderer& t) : atlas(a), canvasQuads(t) {}

  void Gather(const GameObject& object);
  void GatherCanvases(Engine& engine);
  void DrawCamera(const Camera& camera, CameraPicture& picture);
  void AddSprites(const WorldProjection& view, CameraPicture& picture);
  void AddParticles(const WorldProjection& view, CameraPicture& picture);
  void AddWorldCanvases(const WorldProjection& view, CameraPicture& picture);
  // The camera's own picture for the world's bands, the screen above it for the others.
  DrawList& ListFor(DrawLayer layer, CameraPicture& picture) {
    // frame.screen is drawn after the camera pictures and without their effects, so layers sent
    // there escape the camera's vignette.
    return OverThePicture(layer) ? frame.screen : picture.quads;
  }
  void AddScreen(Engine& engine);

  SpriteAtlas& atlas;
  CanvasQuads canvasQuads;
  RenderFrame frame;
  Stats stats;
  std::vector<WorldSprite> sprites;
  std::vector<WorldParticles> particles;
  std::vector<CanvasContent> worldCanvases;
  std::vector<CanvasContent> screenCanvases;
};

// Walks an object and its children depth first, adding to sprites and particles; Collect clears
// both lists beforehand. Returning at an inactive object skips its whole subtree, so children need
// no check of their parents.
void SceneRenderer::Impl::Gather(const GameObject& object) {
  if (!object.activeSelf()) return;
  for (const SpriteRenderer* renderer : object.GetComponents<SpriteRenderer>()) {
    if (!renderer->enabled() || renderer->sprite.empty()) continue;
    const Sprite* sprite = atlas.Get(renderer->sprite);
    if (!sprite) continue;
    const Vec2 half = WorldSize(*sprite) * 0.5f;
    const glm::mat4 toWorld = object.transform().localToWorldMatrix();
    WorldSprite item{renderer, sprite, {}, Vec3(toWorld[3])};
    // A 64 x 128 sprite measures 0.25 x 0.5 world units, so its local corners lie 0.125 to either
    // side and 0.25 up and down. The w of 1 below lets the matrix's translation apply.
    const Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (size_t i = 0; i < 4; ++i) item.corners[i] = Vec3(toWorld * Vec4(local[i], 0.0f, 1.0f));
    sprites.push_back(item);
  }
  for (const ParticleSystem* system : object.GetComponents<ParticleSystem>()) {
    if (!system->enabled() || system->particleCount() == 0) continue;
    if (const Sprite* sprite = atlas.Get(system->sprite)) particles.push_back({system, sprite});
  }
  for (const auto& child : object.children()) Gather(*child);
}

void SceneRenderer::Impl::GatherCanvases(Engine& engine) {
  worldCanvases.clear();
  screenCanvases.clear();
  auto* registry = engine.FindSystem<CanvasRegistry>();
  if (!registry) return;
  for (Canvas* canvas : registry->worldCanvasesInDrawOrder()) {
    // The graphics are read straight into the element already in the vector, and the reference is
    // finished with before the next emplace_back can move that element.
    CanvasContent& content = worldCanvases.emplace_back(CanvasContent{canvas, {}});
    ReadCanvasGraphics(*canvas, atlas, content.graphics);
  }
  for (Canvas* canvas : registry->overlaysInDrawOrder()) {
    CanvasContent& content = screenCanvases.emplace_back(CanvasContent{canvas, {}});
    ReadCanvasGraphics(*canvas, atlas, content.graphics);
  }
}

void SceneRenderer::Impl::AddSprites(const WorldProjection& view, CameraPicture& picture) {
  for (const WorldSprite& item : sprites) {
    DrawList& out = ListFor(item.renderer->drawLayer, picture);
    Quad quad;
    quad.band = static_cast<int>(item.renderer->drawLayer);
    quad.region = item.sprite->region;
    quad.color = item.renderer->color;
    quad.flipX = item.renderer->flipX;
    quad.flipY = item.renderer->flipY;
    quad.sortingOrder = item.renderer->sortingOrder;
    // One depth, taken at the centre, so a tilted sprite sorts as a whole and the pieces
    // AddWorldQuad may cut it into share it.
    quad.depth = view.Depth(item.centre);
    if (AddWorldQuad(view, item.corners, quad, out)) ++stats.sprites;
  }
}

void SceneRenderer::Impl::AddParticles(const WorldProjection& view, CameraPicture& picture) {
  const Vec3 right = view.right(), up = view.up();
  for (const WorldParticles& item : particles) {
    const ParticleSystem& system = *item.system;
    DrawList& out = ListFor(system.drawLayer, picture);
    // Width over height; a drawing without height counts as square, which avoids a division by
    // zero.
    const float aspect = item.sprite->size.y > 0.0f ? item.sprite->size.x / item.sprite->size.y : 1.0f;
    for (const ParticleSystem::Particle& particle : system.particles()) {
      const Vec3 centre = system.WorldPosition(particle);
      const float size = system.SizeOf(particle);
      const float turn = particle.rotation * kDegToRad;
      // The half extents are the camera's axes turned by the particle's angle: at 0 degrees across
      // follows right and along follows up, at 90 across follows up and along follows -right. Size
      // sets the height, so size 0.2 with aspect 2 gives half extents of 0.2 and 0.1.
      const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * (size * aspect * 0.5f);
      const Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * (size * 0.5f);
      const std::array<Vec3, 4> corners{centre - across - along, centre + across - along, centre + across + along,
                                        centre - across + along};
      ScreenCorners seen;
      // Unlike a sprite, a particle reaching behind the camera is dropped whole instead of being
      // cut.
      if (view.Project(corners, seen) != Sighting::Seen) continue;
      Quad quad;
      quad.region = item.sprite->region;
      quad.corners = seen.position;
      quad.w = seen.w;
      quad.color = system.ColorOf(particle);
      quad.blend = system.additive ? BlendMode::Additive : BlendMode::Alpha;
      quad.band = static_cast<int>(system.drawLayer);
      quad.sortingOrder = system.sortingOrder;
      quad.depth = view.Depth(centre);
      if (!AddVisible(quad, out)) continue;
      ++stats.particles;
    }
  }
}

void SceneRenderer::Impl::AddWorldCanvases(const WorldProjection& view, CameraPicture& picture) {
  const CanvasSpace space = CanvasSpace::World(view);
  for (const CanvasContent& content : worldCanvases) {
    const DrawLayer layer = content.canvas->effectiveLayer();
    DrawList& out = ListFor(layer, picture);
    CanvasPlacement placement{kWorldCanvasLayer, static_cast<int>(layer), content.canvas->sortingOrder,
                              view.Depth(content.canvas->gameObject().transform().position())};
    for (const CanvasGraphic& graphic : content.graphics)
      stats.canvasGraphics += canvasQuads.Add(graphic, space, placement, out) ? 1 : 0;
  }
}

void SceneRenderer::Impl::DrawCamera(const Camera& camera, CameraPicture& picture) {
  const WorldProjection view(camera);
  AddSprites(view, picture);
  AddParticles(view, picture);
  AddWorldCanvases(view, picture);
  picture.effects = EffectsOf(camera);
  ++stats.cameras;
}

void SceneRenderer::Impl::AddScreen(Engine& engine) {
  const Vec2 screen(static_cast<float>(engine.input.screenWidth()), static_cast<float>(engine.input.screenHeight()));
  const CanvasSpace space = CanvasSpace::Screen(screen);
  for (const CanvasContent& content : screenCanvases) {
    const CanvasPlacement placement{kScreenCanvasLayer, static_cast<int>(content.canvas->effectiveLayer()),
                                    content.canvas->sortingOrder, 0.0f};
    for (const CanvasGraphic& graphic : content.graphics)
      stats.canvasGraphics += canvasQuads.Add(graphic, space, placement, frame.screen) ? 1 : 0;
  }
  if (const auto* labels = engine.FindSystem<OverlayLabels>())
    for (const OverlayLabel& label : labels->labels()) stats.labels += canvasQuads.AddLabel(label, screen, frame.screen) ? 1 : 0;
}

SceneRenderer::SceneRenderer(SpriteAtlas& atlas, TextRenderer& text) : impl_(std::make_unique<Impl>(atlas, text)) {}

SceneRenderer::~SceneRenderer() = default;

Vec2 SceneRenderer::WorldSize(const Sprite& sprite) { return sprite.size / kSvgUnitsPerWorldUnit; }

const SceneRenderer::Stats& SceneRenderer::lastStats() const { return impl_->stats; }

const RenderFrame& SceneRenderer::Collect(Engine& engine) {
  Impl& m = *impl_;
  m.frame.Clear();
  m.stats = Stats{};
  // Last frame's entries point at components that may be gone by now, so they go before Gather
  // adds new ones.
  m.sprites.clear();
  m.particles.clear();
  const auto* localization = engine.FindSystem<Localization>();
  m.canvasQuads.SetLanguage(localization ? localization->currentLanguage() : std::string(kDefaultLanguage));
  for (const auto& root : engine.activeScene().roots()) m.Gather(*root);
  for (const auto& root : engine.persistentScene().roots()) m.Gather(*root);
  m.GatherCanvases(engine);
  const std::vector<Camera*> cameras = Camera::allCameras(engine);
  m.frame.clearColor = cameras.empty() ? kNoCameraColour : cameras.front()->backgroundColor;
  // NextCamera may grow the vector and move earlier pictures, so DrawCamera finishes with its
  // reference before the next one is asked for.
  for (const Camera* camera : cameras) m.DrawCamera(*camera, m.frame.NextCamera());
  m.AddScreen(engine);
  return m.frame;
}

void SceneRenderer::Draw(Engine& engine, Window& window, QuadRenderer& quads) {
  const RenderFrame& frame = Collect(engine);
  window.BeginFrame(frame.clearColor);
  quads.StartsOnClear(frame.clearColor);
  // Stops at cameraCount because the vector may still hold pictures from a frame that had more
  // cameras.
  for (size_t i = 0; i < frame.cameraCount; ++i) quads.Draw(frame.cameras[i].quads, frame.cameras[i].effects);
  quads.Draw(frame.screen);
}

}  // namespace qm
