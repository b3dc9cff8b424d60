#pragma once

#include <QStringList>
#include <chrono>
#include <exception>
#include <optional>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "platform/storage/record_store.h"

// A feature repository whose score and facts the test sets. Its scan waits `scanTime` on
// the repository's clock, then fails with `scanFailure` when set, else runs the base scan;
// `journal` (when given) gets "start <title>" and "end <title>".
class FakeFeatureRepo : public kestrix::core::BaseDashboardRepo {
 public:
  using Json = nlohmann::ordered_json;

  FakeFeatureRepo(kestrix::core::FeatureType type, kestrix::platform::Box<kestrix::core::BaseDashboardSettings> box,
                  kestrix::platform::Clock& clock, double score = 40.0)
      : BaseDashboardRepo(std::move(box), clock), score(score), type_(type) {}

  kestrix::core::FeatureType featureType() const override { return type_; }
  double getScore() const override { return score; }
  Json getAdditionalChatData() const override { return facts; }

  QCoro::Task<> scan() override {
    const QString title = kestrix::core::featureTypeTitle(type_);
    if (journal) journal->append(QStringLiteral("start ") + title);
    if (scanTime.count() > 0) co_await clock().sleep(scanTime);
    if (journal) journal->append(QStringLiteral("end ") + title);
    if (scanFailure) std::rethrow_exception(scanFailure);
    co_await BaseDashboardRepo::scan();
  }

  double score;
  Json facts = Json::object();
  std::chrono::milliseconds scanTime{0};
  std::exception_ptr scanFailure;
  QStringList* journal = nullptr;

 private:
  kestrix::core::FeatureType type_;
};

// Opens the box `name` of `store` at once (the store's tasks complete without the event
// loop). QCoro::waitFor needs a default-constructible result, which Box is not.
template <typename T>
kestrix::platform::Box<T> openBoxNow(kestrix::platform::RecordStore& store, const QString& name) {
  std::optional<kestrix::platform::Box<T>> box;
  QCoro::waitFor([&]() -> QCoro::Task<> { box.emplace(co_await store.openBox<T>(name)); }());
  return box.value();
}
