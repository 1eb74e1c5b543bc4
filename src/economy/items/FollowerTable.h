// FollowerTable: what each follower does to the head it flies with (hearts, regeneration
// time, speed), how its card describes that, and which sprite draws it. Read from
// assets/round/followers.json; a broken file is reported with its name and the built-in
// table (the same values as the shipped file) is used instead, so a round never starts
// with followers that silently do nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// One change to a float tunable of the head.
struct StatChange {
  enum class Op { None, MinusSeconds, Times, MinusFraction, PlusFraction };
  Op op = Op::None;
  float amount = 0.0f;
  bool logged = true;  // the head writes the old and new value to the log

  bool changes() const { return op != Op::None; }
  float Apply(float value) const;
};

// A line of a follower card: which phrase, and the text that fills its placeholder.
struct FollowerDescriptionLine {
  enum class Kind { Regeneration, Heart, Speed };
  Kind kind = Kind::Heart;
  std::string value;  // "-28%", "+1", ...
};

struct FollowerEntry {
  std::string name;    // the saved-state name, in FollowerNames order
  std::string sprite;  // what the follower template draws
  int extraHearts = 0;
  StatChange regeneration;
  StatChange speed;
  std::vector<FollowerDescriptionLine> description;
};

// The translated phrase of a card line and the placeholder its value replaces.
struct FollowerPhrase {
  std::string phrase;
  std::string placeholder;
};

class FollowerTable {
 public:
  static FollowerTable BuiltIn();
  // The table in `file`; the built-in one (and an error naming the file) when it is unusable.
  static FollowerTable Load(const std::filesystem::path& file);
  // assets/round/followers.json, read on first use.
  static const FollowerTable& Game();

  // The entry of a FollowerNames value; null outside the ten followers.
  const FollowerEntry* Find(int follower) const;
  const std::vector<FollowerEntry>& entries() const { return entries_; }
  const FollowerPhrase& Phrase(FollowerDescriptionLine::Kind kind) const;

 private:
  friend class FollowerTableReader;
  std::vector<FollowerEntry> entries_;
  FollowerPhrase phrases_[3];
};

}  // namespace qm
