/*
 * Connects the setup-guide screens to the areas cubit and its repo. The properties rebuild plain
 * maps from repo data on every read, and changed fires on cubit state changes and on score
 * updates, so QML reads them again. Navigation calls find the item's navigator, check indices
 * against a fresh getAreas list, and push a route whose arguments carry this feature and the
 * texts; openArea and openRecommendation also track an analytics event. Marking done runs as a
 * coroutine that holds the page, navigator and feature weakly, checks them again after awaits, and
 * drives the button, praise bar, page removal and finish popup in that order.
 */
#include "kestrix_mobile/manuals/anti_spy_setup_feature.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/manuals/manuals_finish_popup_content.h"
#include "kestrix_mobile/manuals/manuals_images.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/navigation/route.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/dialogs/kit_dialogs.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/tutorial/tutorial_sheet.h"
#include "shared_ui/video/cached_video_path.h"
#include "shared_ui/video/pending_file_path.h"

namespace kestrix::mobile {
namespace {

constexpr auto kFeature = core::FeatureType::antiSpySetup;

QVariant textsArgument(QObject* texts) { return QVariant::fromValue(texts); }

// What every guide page is given, besides its own route arguments: the feature and the texts.
QVariantMap pageArguments(QObject* feature, QObject* texts) {
  return {{QStringLiteral("feature"), QVariant::fromValue(feature)}, {QStringLiteral("texts"), textsArgument(texts)}};
}

// A missing description becomes an empty string, so every map carries a string there.
QVariantMap recommendationMap(const Recommendation& recommendation, bool done) {
  return {{QStringLiteral("id"), recommendation.id},
          {QStringLiteral("name"), recommendation.name},
          {QStringLiteral("description"), recommendation.description.value_or(QString())},
          {QStringLiteral("steps"), recommendation.steps},
          {QStringLiteral("done"), done}};
}

void setButton(QQuickItem* page, shared_ui::ButtonState state) {
  // A null page is skipped; the state goes to QML as its integer value.
  if (page) page->setProperty("doneButtonState", int(state));
}

}  // namespace

const QString AntiSpySetupFeature::areasRoute = QStringLiteral("Recommendations");
const QString AntiSpySetupFeature::areaRoute = QStringLiteral("Area");
const QString AntiSpySetupFeature::stepsRoute = QStringLiteral("Category");

QUrl AntiSpySetupFeature::areasPageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/AntiSpySetupPage.qml")); }
QUrl AntiSpySetupFeature::areaPageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/ManualCategoriesPage.qml")); }
QUrl AntiSpySetupFeature::praiseBarUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/PraiseBar.qml")); }
QUrl AntiSpySetupFeature::stepsPageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/ManualStepsPage.qml")); }
QUrl AntiSpySetupFeature::tutorialUrl() {
  return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/AntiSpySetupRootTutorialPage.qml"));
}
QUrl AntiSpySetupFeature::allDonePageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/Manuals/AllDonePage.qml")); }

AntiSpySetupFeature::AntiSpySetupFeature(AreasCubit& cubit, core::DashboardRepo& dashboard, UsaCheck isUserInUsa,
                                         QUrl tutorialVideoUrl, platform::FileCache& videos, platform::Clock& clock,
                                         QObject* parent)
    : QObject(parent),
      cubit_(cubit),
      dashboard_(dashboard),
      isUserInUsa_(std::move(isUserInUsa)),
      tutorialVideoUrl_(std::move(tutorialVideoUrl)),
      videos_(videos),
      clock_(clock) {
  connect(&cubit_, &AreasCubit::stateChanged, this, &AntiSpySetupFeature::changed);
  // The score value is ignored: only the notification matters, since the properties read the repo
  // again.
  cubit_.repo().listenScore(this, [this](double) { emit changed(); });
}

QVariantList AntiSpySetupFeature::areas() const {
  const AntiSpySetupRepo& repo = cubit_.repo();
  QVariantList list;
  // Each area's done count, total and done flag come from the repo at read time; the picture is
  // looked up by the area's name.
  for (const Area& area : repo.getAreas()) {
    QVariantList recommendations;
    for (const Recommendation& recommendation : area.recommendations) {
      recommendations.append(recommendationMap(recommendation, repo.isRecommendationFinished(recommendation)));
    }
    list.append(QVariantMap{{QStringLiteral("name"), area.name},
                            {QStringLiteral("heading"), area.heading()},
                            {QStringLiteral("description"), area.description},
                            {QStringLiteral("picture"), manualsImages().value(area.name)},
                            {QStringLiteral("finished"), repo.recommendationsFinishedLength(area)},
                            {QStringLiteral("total"), int(area.recommendations.size())},
                            {QStringLiteral("done"), repo.isAreaFinished(area)},
                            {QStringLiteral("recommendations"), recommendations}});
  }
  return list;
}

double AntiSpySetupFeature::finishedShare() const {
  const qsizetype total = cubit_.repo().getTotalRecommendations().size();
  // Guards against dividing by zero: 3 finished of 12 gives 0.25, and no recommendations give 0.
  return total == 0 ? 0.0 : double(cubit_.repo().getFinishedRecommendationsCount()) / double(total);
}

QCoro::Task<> AntiSpySetupFeature::show(platform::Navigator& navigator, QObject* texts) {
  // Both are guarded because each await may outlive the navigator or this feature.
  QPointer<platform::Navigator> guard(&navigator);
  QPointer<AntiSpySetupFeature> self(this);
  if (!dashboard_.isInfoPopupShown(kFeature)) {
    const bool finished = co_await shared_ui::showTutorialSheet(navigator, tutorialUrl(), tutorialProperties(true, texts));
    if (!self || !guard) co_return;
    // Only a finished tutorial is marked shown, so a dismissed one shows again on the next
    // opening.
    if (finished) co_await dashboard_.setInfoPopupShown(kFeature);
    if (!self || !guard) co_return;
  }
  // The areas page is pushed whether the tutorial was skipped, finished or dismissed.
  co_await navigator.push(platform::getRoute(areasPageUrl(), areasRoute, pageArguments(this, texts)));
}

QVariantMap AntiSpySetupFeature::tutorialProperties(bool openFeaturePageButton, QObject* texts) {
  return {{QStringLiteral("openFeaturePageButton"), openFeaturePageButton},
          {QStringLiteral("feature"), QVariant::fromValue(static_cast<QObject*>(this))},
          {QStringLiteral("texts"), textsArgument(texts)}};
}

shared_ui::PendingFilePath* AntiSpySetupFeature::tutorialVideo(QObject* owner) {
  return new shared_ui::PendingFilePath(shared_ui::cachedVideoPath(videos_, tutorialVideoUrl_), owner);
}

void AntiSpySetupFeature::open(QQuickItem* from, QObject* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  // An item without a navigator opens nothing.
  if (!navigator) return;
  detach(show(*navigator, texts), QStringLiteral("opening the setup guides"));
}

void AntiSpySetupFeature::showHelp(QQuickItem* from, QObject* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  if (!navigator) return;
  detach(shared_ui::showTutorialSheet(*navigator, tutorialUrl(), tutorialProperties(false, texts)),
         QStringLiteral("setup guide tutorial"));
  // The event is tracked as soon as the sheet is requested, without waiting for it to close.
  platform::trackEvent(QStringLiteral("AntiSpySetupInstructionClicked"), nlohmann::ordered_json());
}

void AntiSpySetupFeature::openArea(QQuickItem* from, int area, QObject* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  const QList<Area> all = cubit_.repo().getAreas();
  // Indices follow the current getAreas order; a missing navigator or an out-of-range index opens
  // nothing and tracks nothing.
  if (!navigator || area < 0 || area >= all.size()) return;
  const QString name = all[area].name;
  platform::trackEvent(QStringLiteral("AreaClicked"), {{"areaName", name.toStdString()}});
  QVariantMap arguments = pageArguments(this, texts);
  arguments.insert(QStringLiteral("areaName"), name);
  arguments.insert(QStringLiteral("areaIndex"), area);
  detach(navigator->push(platform::getRoute(areaPageUrl(), areaRoute, arguments)),
         QStringLiteral("opening a guide area"));
}

void AntiSpySetupFeature::openRecommendation(QQuickItem* from, int area, int recommendation, QObject* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  const QList<Area> all = cubit_.repo().getAreas();
  if (!navigator || area < 0 || area >= all.size()) return;
  if (recommendation < 0 || recommendation >= all[area].recommendations.size()) return;
  const QString areaName = all[area].name;
  const QString name = all[area].recommendations[recommendation].name;
  platform::trackEvent(QStringLiteral("CategoryClicked"),
                       {{"categoryName", name.toStdString()}, {"areaName", areaName.toStdString()}});
  QVariantMap arguments = pageArguments(this, texts);
  arguments.insert(QStringLiteral("categoryName"), name);
  arguments.insert(QStringLiteral("areaName"), areaName);
  arguments.insert(QStringLiteral("areaIndex"), area);
  arguments.insert(QStringLiteral("recommendationIndex"), recommendation);
  // markAsDone reads this back from the steps page to aim the praise bar at it and to close it
  // once its area is finished.
  arguments.insert(QStringLiteral("opener"), QVariant::fromValue(static_cast<QObject*>(from)));
  detach(navigator->push(platform::getRoute(stepsPageUrl(), stepsRoute, arguments)), QStringLiteral("opening a guide"));
}

shared_ui::PendingAction* AntiSpySetupFeature::markAsDone(QQuickItem* page, int area, int recommendation) {
  const QList<Area> all = cubit_.repo().getAreas();
  if (area < 0 || area >= all.size() || recommendation < 0 || recommendation >= all[area].recommendations.size()) {
    // Bad indices still yield a PendingAction, one whose task finishes at once, so QML can wait on
    // it the same way.
    return shared_ui::PendingAction::start([]() -> QCoro::Task<> { co_return; }());
  }
  // Area and recommendation are passed by value, so the coroutine frame keeps its own copies after
  // `all` goes out of scope.
  return shared_ui::PendingAction::start(markAsDone(page, all[area], all[area].recommendations[recommendation]));
}

QCoro::Task<> AntiSpySetupFeature::markAsDone(QQuickItem* pageItem, Area area, Recommendation recommendation) {
  QPointer<QQuickItem> page(pageItem);
  QPointer<platform::Navigator> navigator(page ? platform::Navigator::of(page) : nullptr);
  QPointer<AntiSpySetupFeature> self(this);
  // Read before the first await, while the page is surely still there.
  const QVariant texts = page ? page->property("texts") : QVariant();
  // The page that opened the steps page (the area page): the praise is about it, and it
  // closes too once its area is done.
  QPointer<QQuickItem> opener(page ? page->property("opener").value<QQuickItem*>() : nullptr);
  setButton(page, shared_ui::ButtonState::progress);
  bool isDone = false;
  try {
    // On failure the button is enabled again and the exception captured; nothing else changes.
    isDone = co_await cubit_.markAsDone(recommendation);
  } catch (...) {
    setButton(page, shared_ui::ButtonState::enabled);
    core::captureException(std::current_exception(), QStringLiteral("Marking a guide done failed"));
    co_return;
  }
  if (!self) co_return;
  // Praise only when this marking finished neither its area nor everything, since those cases get
  // the finish popup instead.
  if (isDone && !cubit_.isAllDone() && !cubit_.isAreaFinished(area) && page && navigator) {
    showPraise(*navigator, texts, opener);
  }
  // The button rests disabled for kButtonRest, with isButtonUndo telling the page whether it now
  // offers Undo.
  setButton(page, shared_ui::ButtonState::disabled);
  if (page) page->setProperty("isButtonUndo", isDone);
  co_await clock_.sleep(kButtonRest);
  if (!self) co_return;
  setButton(page, shared_ui::ButtonState::enabled);
  // Undoing a mark (isDone false) stops here with the button enabled, so the page stays open.
  if (!isDone) co_return;
  // The steps page closes; when it is no longer there (left by the user meanwhile), nothing
  // else closes in its place.
  if (!navigator || !page) co_return;
  platform::Route* route = navigator->routeOf(page);
  if (!route) co_return;
  navigator->removeRoute(route);
  // Read before the popup's await, so closing the opener depends on the state right after the
  // marking.
  const bool areaFinished = cubit_.isAreaFinished(area);
  co_await showFinishDialog(*navigator, area, texts.value<QObject*>());
  // For a finished area the opener is removed only after the popup closes, and only if its route
  // is still there.
  if (!self || !navigator || !opener || !areaFinished) co_return;
  if (platform::Route* openerRoute = navigator->routeOf(opener)) navigator->removeRoute(openerRoute);
}

void AntiSpySetupFeature::showPraise(platform::Navigator& navigator, const QVariant& texts, QQuickItem* areaPage) {
  // Held weakly so that the timer and the history handler notice a bar already closed by its
  // button.
  QPointer<QQuickItem> bar = navigator.showOverlay(praiseBarUrl(), {{QStringLiteral("texts"), texts}});
  if (!bar) return;
  QPointer<platform::Navigator> owner(&navigator);
  // The close is skipped when the navigator or the bar is already gone.
  clock_.singleShot(kPraiseShown, bar, [owner, bar] {
    if (owner && bar) owner->closeOverlay(bar);
  });
  if (!areaPage) return;
  // Leaving the area page the praise is about takes the bar with it.
  QPointer<QQuickItem> area(areaPage);
  // With the bar as context the connection goes with the bar; the bar closes once the area page is
  // destroyed or its route leaves the history.
  connect(&navigator, &platform::Navigator::historyChanged, bar, [owner, bar, area] {
    if (owner && bar && (!area || !owner->routeOf(area))) owner->closeOverlay(bar);
  });
}

QCoro::Task<bool> AntiSpySetupFeature::showFinishDialog(platform::Navigator& navigator, const Area& area,
                                                        QObject* texts) {
  QVariantMap properties{{QStringLiteral("texts"), QVariant::fromValue(texts)}};
  // Everything done wins: the general popup shows without an area's picture or texts.
  if (cubit_.isAllDone()) {
    properties.insert(QStringLiteral("general"), true);
    co_await shared_ui::KitDialogs::showRoundedModalBottomSheet(navigator, allDonePageUrl(), properties);
    co_return true;
  }
  // No popup unless this area is finished; false tells the caller that none was shown.
  if (!cubit_.isAreaFinished(area)) co_return false;
  // The header, subheader and picture are looked up by the area's name.
  const ManualsFinishPopupContent content = manualsFinishPopup().value(area.name);
  properties.insert(QStringLiteral("picture"), manualsImages().value(area.name));
  properties.insert(QStringLiteral("header"), content.header);
  properties.insert(QStringLiteral("subheader"), content.subheader);
  properties.insert(QStringLiteral("category"), area.name);
  co_await shared_ui::KitDialogs::showRoundedModalBottomSheet(navigator, allDonePageUrl(), properties);
  co_return true;
}

shared_ui::PendingAction* AntiSpySetupFeature::isUserInUsa() {
  // The check is taken as a parameter rather than captured, because a coroutine frame keeps copies
  // of parameters but not of a lambda's captures.
  return shared_ui::PendingAction::start([](UsaCheck check) -> QCoro::Task<QVariant> {
    try {
      const bool inUsa = co_await check();
      co_return QVariant(inUsa);
    } catch (...) {
      // Any exception from the check answers false.
      co_return QVariant(false);
    }
  }(isUserInUsa_));
}

}  // namespace kestrix::mobile
