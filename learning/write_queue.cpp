/*
 * Jobs wait in a deque under one mutex; Run, on a thread started by the first Post, pops them in
 * order and runs each with the mutex released. busy_ lets Drain wait for the running job too, and
 * the destructor's ending_ stops Run only once the deque is empty.
 */
#include "learning/write_queue.h"

#include <utility>

namespace tarvelo::learning {

WriteQueue::~WriteQueue() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WriteQueue::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread(&WriteQueue::Run, this);
  }
  changed_.notify_all();
}

void WriteQueue::Drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WriteQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || ending_; });
    if (jobs_.empty()) return;  // ending, and nothing is left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    // Run unlocked so Post and Drain are not held up while the job works.
    job();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace tarvelo::learning
