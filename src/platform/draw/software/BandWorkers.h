// BandWorkers: a few threads of the picture's own that share drawing by horizontal bands of
// rows. Each band is worked whole by one thread with the same arithmetic as any other
// split, so the picture comes out the same whatever the number of threads.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

class BandWorkers {
 public:
  // `threads` in all, the caller's included; 0 takes one per core, up to kMostThreads.
  explicit BandWorkers(int threads = 0);
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;
  ~BandWorkers();

  static constexpr int kMostThreads = 4;
  int threads() const { return static_cast<int>(helpers_.size()) + 1; }

  // Calls work(first row, end row) once for each band of [0, rows), the bands in turn on the
  // threads; returns when all are done. Not to be called from inside `work`.
  void Run(int rows, const std::function<void(int, int)>& work);

 private:
  void Help(int index);
  void Band(int index, int rows, const std::function<void(int, int)>& work) const;

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int, int)>* work_ = nullptr;
  int rows_ = 0;
  unsigned round_ = 0;  // a new Run each time it goes up
  int busy_ = 0;        // helpers still working on this round
  bool stopping_ = false;
};

}  // namespace qm
