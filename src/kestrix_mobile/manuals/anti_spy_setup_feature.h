#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/manuals/areas_cubit.h"
#include "platform/async/clock.h"

class QQuickItem;

namespace kestrix::core {
class DashboardRepo;
}
namespace kestrix::platform {
class FileCache;
class Navigator;
}  // namespace kestrix::platform
namespace kestrix::shared_ui {
class PendingAction;
class PendingFilePath;
}  // namespace kestrix::shared_ui

namespace kestrix::mobile {

// The way into the setup guides and what their screens ask: the tutorial once, the areas
// page, an area's page and a recommendation's steps page, and marking a recommendation
// done with its feedback (the praise bar, then the area's or the general completion popup,
// closing the pages behind). In QML the tile and the pages reach it as `feature`; an area
// or recommendation is named by its index in `areas`.
class AntiSpySetupFeature : public QObject {
  Q_OBJECT
  // The areas as the screens show them: {name, heading, description, picture, finished,
  // total, done, recommendations: [{id, name, description, steps, done}]}.
  Q_PROPERTY(QVariantList areas READ areas NOTIFY changed)
  Q_PROPERTY(int finishedAreas READ finishedAreas NOTIFY changed)
  // Finished recommendations over all of them (0 without any).
  Q_PROPERTY(double finishedShare READ finishedShare NOTIFY changed)
  Q_PROPERTY(bool allDone READ allDone NOTIFY changed)

 public:
  static const QString areasRoute;
  static const QString areaRoute;
  static const QString stepsRoute;
  // How long the Done / Undo button rests disabled after a tap.
  static constexpr std::chrono::milliseconds kButtonRest{300};
  // How long the praise bar shows (unless closed before).
  static constexpr std::chrono::milliseconds kPraiseShown{3000};
  using UsaCheck = std::function<QCoro::Task<bool>()>;

  // The tutorial's video is the one at `tutorialVideoUrl`, played from its copy in `videos`.
  AntiSpySetupFeature(AreasCubit& cubit, core::DashboardRepo& dashboard, UsaCheck isUserInUsa,
                      QUrl tutorialVideoUrl, platform::FileCache& videos,
                      platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  QVariantList areas() const;
  int finishedAreas() const { return cubit_.repo().getFinishedAreasCount(); }
  double finishedShare() const;
  bool allDone() const { return cubit_.isAllDone(); }

  // The tutorial when not yet seen (marked seen once finished), then the areas page until
  // it closes. The push action "open_recommendation_page" opens it too.
  QCoro::Task<> show(platform::Navigator& navigator, QObject* texts);
  Q_INVOKABLE void open(QQuickItem* from, QObject* texts);
  // The info button: the tutorial without "Set up now"; its result changes nothing.
  Q_INVOKABLE void showHelp(QQuickItem* from, QObject* texts);
  Q_INVOKABLE void openArea(QQuickItem* from, int area, QObject* texts);
  Q_INVOKABLE void openRecommendation(QQuickItem* from, int area, int recommendation, QObject* texts);
  // The steps page's Done / Undo: drives the page's `doneButtonState` and `isButtonUndo`,
  // shows the praise bar in the overlay layer of the page's navigator for kPraiseShown (it
  // stays when the steps page closes meanwhile, and goes with the area page that opened it),
  // closes the page and shows the
  // completion popup as the marking asks; a finished area closes the page's `opener` (the
  // item that opened it, the area page) too. The page and its navigator are held weakly: when
  // they go away meanwhile, the sequence stops. A failed marking enables the button again
  // and is reported.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* markAsDone(QQuickItem* page, int area, int recommendation);
  QCoro::Task<> markAsDone(QQuickItem* page, Area area, Recommendation recommendation);
  // The local copy of the tutorial's video, fetched through the file cache (the stored copy
  // answers when the tutorial-video host cannot be reached), for the Video widget; owned by
  // `owner`.
  Q_INVOKABLE kestrix::shared_ui::PendingFilePath* tutorialVideo(QObject* owner);
  // Whether the user is in the United States (the support button's rule); false on failure.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* isUserInUsa();

  static QUrl areasPageUrl();
  static QUrl areaPageUrl();
  static QUrl stepsPageUrl();
  static QUrl tutorialUrl();
  static QUrl allDonePageUrl();
  static QUrl praiseBarUrl();

 signals:
  void changed();

 private:
  // The tutorial's initial properties: the flag of its "Set up now", the feature (for its
  // video) and the texts.
  QVariantMap tutorialProperties(bool openFeaturePageButton, QObject* texts);
  // The popup the marking earned, if any: true when one was shown.
  QCoro::Task<bool> showFinishDialog(platform::Navigator& navigator, const Area& area, QObject* texts);
  // The bar closes after kPraiseShown, by its button, or when `areaPage` (if any) leaves.
  void showPraise(platform::Navigator& navigator, const QVariant& texts, QQuickItem* areaPage);

  AreasCubit& cubit_;
  core::DashboardRepo& dashboard_;
  UsaCheck isUserInUsa_;
  QUrl tutorialVideoUrl_;
  platform::FileCache& videos_;
  platform::Clock& clock_;
};

}  // namespace kestrix::mobile
