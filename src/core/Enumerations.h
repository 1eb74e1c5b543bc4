// The game's shared enumerations. Values are saved and compared as integers, so the
// order of every list is part of the save format: append, never reorder.
#pragma once

namespace qm {

// The playable heads.
enum class CharacterNames { Alien, Angel, Cezar, Cowboy, Mozart, Robot, Vampire, Viking, Yokozu };

// The followers that fly beside the head.
enum class FollowerNames { Alien, Happy, Pirate, Ghost, Cool, Devil, Cute, Poop, Kiss, Dumb };

enum class CurrencyName { Eraser, BrindleCoin, SpinnerTicket };

// Enemy kinds; also the index of the level manager's enemy templates.
enum class EnemyTypes {
  Soldior,
  Assult,
  Sniper,
  Big,
  Robot,
  CanibalTree,
  VacuumTree,
  AirPlane,
  wind,
  Cloud01,
  Cloud02,
  Cloud03
};

enum class DeathType { EatenDeath, BulletHitDeath };

// Set on the head by the zone objects it flies through.
enum class ZoneType { Normal, Vacuum, Wind };

// The side the head faces.
enum class Direction { right, left };

// A random loot entry; also the spinner's prizes.
enum class LootItemType { Eraser, Score, Ticket, CharacterItems, Null };

// Cosmetic slots; each head uses its own subset.
enum class ItemTypes {
  Hat,
  Ear,
  Glass,
  Cape,
  BowTie,
  topAccesories,
  buttomAccesories,
  faceAccesories,
  Halo,
  Hair,
  mustache,
  HeadBand,
  OutFit,
  AlienShip,
  HatAddOn,
  Beard,
  SingleAnten,
  DoubleAnten
};

// The saved float settings.
enum class SettingSections { SFX, Music, Graphics };

// Hazards whose catalogue page pops up the first time they are met.
enum class CatalogueObjects { AirPlane, Cloud, Tree, Invert };

enum class MainMenuMusicState { Normal, LowPass, MuteMaster, MuteMusic, MuteSFX, Stop };

// The store or advert channel a build is made for; it picks the outside services.
enum class TargetAppstore {
  Appstore,
  GooglePlay,
  CafeBazaar,
  Amazon,
  Charkhoone,
  DaridEzer_iOS,
  DaridEzer_Android
};

}  // namespace qm
