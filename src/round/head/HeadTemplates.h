// HeadTemplates: the round's head-side objects. The nine head templates (one per
// CharacterNames value, each with its own tunables from assets/round/heads.json), the ten
// follower templates, the energy bar with its hearts, and the follower's arrival beside
// the head. Scenes call these and find the templates by name.
#pragma once

#include <string>

#include "core/Enumerations.h"

namespace qm {

class EnergyBarController;
class FollowerController;
class GameObject;
class ItemManager;
class PlayerControllerBase;
class Scene;

// "Head_Alien" ... "Head_Yokozu"; "Follower_Alien" ... "Follower_Dumb".
std::string HeadTemplateName(CharacterNames head);
std::string FollowerTemplateName(FollowerNames follower);

void BuildHeadTemplates(Scene& scene);
// "Preview_Alien" ... : the heads the menus show, with their item anchors but no flight.
std::string PreviewHeadTemplateName(CharacterNames head);
void BuildPreviewHeadTemplates(Scene& scene, int sortingOrder);
void BuildFollowerTemplates(Scene& scene);

// The scene's item manager, holding the follower templates built above.
ItemManager& CreateItemManager(Scene& scene);

// The hearts beside the head: a world-space canvas of its own, hidden until the first hit.
EnergyBarController& CreateEnergyBar(Scene& scene);

// Brings the selected follower (a FollowerNames value, -1 for none) in one unit right of and
// above the head, sets it trailing the head and applies its modifiers to the head. Null
// when no follower is selected or its template is missing (logged).
FollowerController* SpawnFollower(Scene& scene, PlayerControllerBase& head, int selectedFollower);

}  // namespace qm
