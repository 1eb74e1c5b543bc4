/*
 * Run publishes a job under the mutex, raises the round number and wakes the helpers, then works
 * band 0 itself and waits until `busy_` falls to zero. Helpers sleep between rounds and live until
 * the destructor stops and joins them.
 */
#include "platform/draw/software/BandWorkers.h"

#include <algorithm>

namespace qm {

BandWorkers::BandWorkers(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, kMostThreads);
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this, i] { Help(i); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void BandWorkers::Band(int index, int rows, const std::function<void(int, int)>& work) const {
  const int bands = threads();
  // Neighbouring bands share a bound, so no row is missed or done twice: 10 rows over 4 threads
  // split at 0, 2, 5, 7, 10. With fewer rows than threads some bands are empty.
  const int first = rows * index / bands, end = rows * (index + 1) / bands;
  if (first < end) work(first, end);
}

void BandWorkers::Run(int rows, const std::function<void(int, int)>& work) {
  if (rows <= 0) return;
  if (helpers_.empty()) {
    work(0, rows);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_ = &work;
    rows_ = rows;
    busy_ = static_cast<int>(helpers_.size());
    ++round_;
  }
  wake_.notify_all();
  Band(0, rows, work);
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void BandWorkers::Help(int index) {
  unsigned seen = 0;
  for (;;) {
    const std::function<void(int, int)>* work = nullptr;
    int rows = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing rounds catches a job published before this helper began to wait.
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      work = work_;
      rows = rows_;
    }
    Band(index, rows, *work);
    std::lock_guard<std::mutex> lock(mutex_);
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace qm
