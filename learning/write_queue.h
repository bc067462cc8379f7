#pragma once
// Writes that must not hold up the caller (the window's thread): jobs run one after
// another, in the order posted, on a thread of the queue's own that starts with the first
// job. Nothing posted is dropped: the destructor runs what is left before it returns.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tarvelo::learning {

class WriteQueue {
 public:
  WriteQueue() = default;
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void Post(std::function<void()> job);
  // Waits until every job posted so far has run.
  void Drain();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;  // a job is running
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace tarvelo::learning
