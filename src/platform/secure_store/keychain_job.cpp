#include "platform/secure_store/keychain_job.h"

#include <QTimer>
#include <coroutine>
#include <memory>

namespace kestrix::platform {

namespace {

struct JobWait {
  std::coroutine_handle<> waiter;
  std::optional<KeychainJobResult> result;
  bool resumed = false;
};

// Connects before starting, so a job that finishes inside start() is not missed, and
// resumes the waiter once, whichever of the job and the timer comes first.
class JobAwaiter {
 public:
  JobAwaiter(QKeychain::Job* job, std::optional<std::chrono::milliseconds> timeout,
             std::shared_ptr<JobWait> wait)
      : job_(job), timeout_(timeout), wait_(std::move(wait)) {}

  bool await_ready() const noexcept { return false; }

  void await_suspend(std::coroutine_handle<> waiter) {
    wait_->waiter = waiter;
    QObject::connect(job_, &QKeychain::Job::finished, job_,
                     [wait = wait_](QKeychain::Job* job) {
                       if (wait->resumed) return;
                       wait->resumed = true;
                       KeychainJobResult result{job->error(), job->errorString(), {}};
                       if (auto* readJob = qobject_cast<QKeychain::ReadPasswordJob*>(job)) {
                         result.text = readJob->textData();
                       }
                       wait->result = std::move(result);
                       wait->waiter.resume();
                     });
    if (timeout_) {
      QTimer::singleShot(*timeout_, job_, [wait = wait_] {
        if (wait->resumed) return;
        wait->resumed = true;
        wait->waiter.resume();
      });
    }
    // Nothing of this awaiter is touched after start(): the waiter may already have resumed.
    job_->start();
  }

  void await_resume() const noexcept {}

 private:
  QKeychain::Job* job_;
  std::optional<std::chrono::milliseconds> timeout_;
  std::shared_ptr<JobWait> wait_;
};

}  // namespace

QCoro::Task<std::optional<KeychainJobResult>> runKeychainJob(
    QKeychain::Job* job, std::optional<std::chrono::milliseconds> timeout) {
  job->setAutoDelete(true);
  auto wait = std::make_shared<JobWait>();
  co_await JobAwaiter(job, timeout, wait);
  co_return std::move(wait->result);
}

}  // namespace kestrix::platform
