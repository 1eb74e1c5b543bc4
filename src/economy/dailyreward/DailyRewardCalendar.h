// DailyRewardCalendar: the seven steps of the daily reward (coins or erasers, each with its
// amount) and paying a step: the reward, the next step and the collection time are saved
// together, so a crash can neither pay twice nor lose the step, and a day already collected
// pays nothing more.
#pragma once

#include <array>
#include <string>

#include "core/Enumerations.h"
#include "core/LocalTime.h"

namespace qm {

struct DailyRewardStep {
  int value = 0;
  std::string type;  // "Coin" or "Eraser"
};

class DailyRewardCalendar {
 public:
  static constexpr int kSteps = 7;

  std::array<DailyRewardStep, kSteps> steps{{{600, "Coin"},
                                             {200, "Eraser"},
                                             {2000, "Coin"},
                                             {500, "Eraser"},
                                             {9000, "Coin"},
                                             {1000, "Eraser"},
                                             {25000, "Coin"}}};

  // "Eraser" pays erasers; anything else, and a day outside the calendar, pays coins.
  CurrencyName GetDayRewardType(int day) const;
  // The step's amount; 0 outside the calendar.
  int GetDayRewardAmount(int day) const;

  // The step to offer: the saved one, a saved step past the last taken as the first again.
  static int CurrentStep();
  // Today's day of the year is past that of the last collection (the year is ignored, as
  // the saved day has always been read): a clock set back, or the days after New Year,
  // bring no new day.
  static bool NewDay();
  // The first local midnight from which NewDay() holds; now when it holds already.
  static LocalTime NextDayStarts();
  // Pays `multiplier` times the step, saves the next step and now as the collection time,
  // in one change of the save. Only on a new day, or when `welcomeGift` (a fresh install's
  // reward before its first new day); otherwise nothing is paid or saved and it says false.
  bool Pay(int day, int multiplier, bool welcomeGift = false) const;
};

}  // namespace qm
