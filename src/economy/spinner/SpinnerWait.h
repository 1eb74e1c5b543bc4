// SpinnerWait: one spin per waiting period, counted from the saved last spin time. The wait
// is remote tuning ("Spinner_wait_seconds", three hours unless tuned); a rewarded video moves
// the saved time back by three hours.
//
// The player's clock is not to be trusted. A saved spin time later than now means the clock
// was set back after a spin; it is taken as a spin made just now (and saved so), which gives
// a full wait rather than a negative countdown or a free spin. A saved time that cannot be
// read counts as long past (see DataStorage), so the spinner is free once and then saves a
// real time again.
//
// A spin's prize is saved with its time in one transaction when the strip starts, and paid
// (and forgotten, again together) when the strip stops; a prize still saved on the next start
// was never paid, and is paid then.
#pragma once

namespace qm {

class LootItemsClass;

class SpinnerWait {
 public:
  static constexpr int kDefaultWaitSeconds = 10800;
  static constexpr int kSkipHours = 3;

  // The tuned wait, never below zero.
  static int WaitSeconds();
  // Whole seconds left before the next spin, 0 (ready) to `waitSeconds`.
  static int SecondsRemaining(int waitSeconds);
  // The spin starts now and will pay `prize`.
  static void RecordSpin(const LootItemsClass& prize);
  // Pays `prize` and forgets the saved one, together.
  static void PayPrize(const LootItemsClass& prize);
  // On start-up: the prize of a spin the game stopped during; true when one was paid.
  static bool PayUnpaidPrize();
  // A watched video: the saved time moves three hours before now.
  static void Skip();
};

}  // namespace qm
