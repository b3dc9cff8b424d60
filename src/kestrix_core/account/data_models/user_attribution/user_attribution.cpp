/*
 * Keeps install-attribution data from several sources in two record-store boxes and answers
 * questions from it. All state lives in one function-local static State. initialize() fills it and
 * marks it ready, close() resets it, and readers go through ready(), which throws until initialize
 * has finished. setAttr writes a source's map and then calls onAttributionReceived, which logs the
 * stored sources. Once appsflyer, geoMatching and identifyUser are all stored and the install is
 * not yet reported, it also sends one install event and sets the reported flag. Lookups walk a key
 * path into a source map and fall back to other sources only when remote flags allow.
 */
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"

#include <QSet>
#include <QStringDecoder>
#include <initializer_list>
#include <stdexcept>

#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/account/data_models/user_attribution/json_variant.h"
#include "kestrix_core/account/helpers/analytics_events.h"
#include "platform/email/email_syntax.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/http_response_check.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "kestrix_core/common/type_exception.h"
#include "platform/async/detach.h"

namespace kestrix::core {

// Changing either box name makes initialize open a different box, which no longer sees data stored
// under the old name.
const QString UserAttribution::kDataBoxName =
    QStringLiteral("attribution-box-8673d415-7ab8-4ce0-a65e-aa5fee58da9d");
const QString UserAttribution::kStateBoxName =
    QStringLiteral("attribution-box-state-8673d415-7ab8-4ce0-a65e-aa5fee58da9d");
const QString UserAttribution::kInstallReportedKey = QStringLiteral("install-already-reported");

namespace {

using Json = nlohmann::ordered_json;
using Type = UserAttributionType;
using Path = std::initializer_list<const char*>;

// close() replaces this with a default State, so nothing here outlives a close.
struct State {
  // Set only as the last step of initialize, after both boxes are open.
  bool initialized = false;
  platform::Box<QVariantMap> data;
  platform::Box<bool> reportState;
  // Nothing means no remote configuration, and every flagOn check then reads false.
  std::optional<AccountRemoteFlags> flags;
  // Defaults to true and stays true when the install-source query fails.
  bool isProduction = true;
  // Keys whose unusable value has been reported already.
  QSet<QString> reported;
};

State& state() {
  static State instance;
  return instance;
}

// Guards every read: before initialize() completes, or after close(), callers get
// std::logic_error.
State& ready() {
  if (!state().initialized) throw std::logic_error("UserAttribution has not been initialized.");
  return state();
}

// Takes a pointer to member so callers can name the flag. With no flags configured, every flag
// reads false.
bool flagOn(bool AccountRemoteFlags::*flag) {
  const auto& flags = state().flags;
  return flags && (*flags).*flag;
}

// Example: geoMatching with {"originUrlParams", "utm-campaign"} gives
// "geoMatching/originUrlParams/utm-campaign".
QString pathText(Type source, Path path) {
  QStringList parts{userAttributionTypeName(source)};
  for (const char* key : path) parts.append(QString::fromUtf8(key));
  return parts.join(u'/');
}

// Reports a source value that cannot be used, once per key and event. The report names
// the key, never the value (it may be an e-mail address).
void reportOnce(Type source, Path path, const QString& eventName, const QString& problem) {
  const QString key = pathText(source, path);
  // The dedup key is the path plus the event name, so one key can be reported once under each
  // event. close() empties the set.
  if (state().reported.contains(key + u' ' + eventName)) return;
  state().reported.insert(key + u' ' + eventName);
  captureExceptionWithEvent(
      std::make_exception_ptr(TypeException(QStringLiteral("Attribution value %1 %2").arg(key, problem))),
      eventName);
}

// The stored map of a source; a failed read is reported and counts as absent.
std::optional<QVariantMap> readSource(Type source) {
  State& current = ready();
  // Any read error is reported and treated as absent, so only ready() can throw from here.
  try {
    return current.data.get(userAttributionTypeName(source));
  } catch (...) {
    captureExceptionWithEvent(std::current_exception(), QStringLiteral("InternalGetAttrFailed"));
    return std::nullopt;
  }
}

// A text value found under `path` in a source.
struct Found {
  std::optional<QString> text;
  bool wrongKind = false;
};

// Walks the path from the source map one key at a time. Example: {"userData", "email"} needs
// userData to be a map and email a QString. A missing or null step gives an empty Found without a
// report. A non-map step, or an end value that is not text, sets wrongKind.
Found lookup(const std::optional<QVariantMap>& source, Path path) {
  if (!source) return {};
  QVariant value = *source;
  for (const char* key : path) {
    if (value.metaType() != QMetaType::fromType<QVariantMap>()) return {.wrongKind = true};
    value = value.toMap().value(QString::fromUtf8(key));
    if (!value.isValid() || value.isNull()) return {};
  }
  if (value.metaType() != QMetaType::fromType<QString>()) return {.wrongKind = true};
  return {.text = value.toString()};
}

// The text under `path`; a value of another kind counts as absent and is reported once.
std::optional<QString> text(Type source, Path path) {
  // A missing value is silent; only a value of the wrong kind is reported.
  const Found found = lookup(readSource(source), path);
  if (found.wrongKind) {
    reportOnce(source, path, QStringLiteral("AttributionValueNotText"), QStringLiteral("is not text"));
  }
  return found.text;
}

bool isPresentAndNotEmpty(Type source) {
  const std::optional<QVariantMap> map = readSource(source);
  return map && !map->isEmpty();
}

// Turns "" into nothing so getIteration moves on. It wraps only campaign and af_ad, so an empty
// iteration value is still returned as is.
std::optional<QString> nonEmpty(std::optional<QString> value) {
  if (value && value->isEmpty()) return std::nullopt;
  return value;
}

bool isEmail(const std::optional<QString>& value) { return value && platform::isValidEmail(*value); }

// The UTF-8 text of the Base64 value appsflyer "sid_user_base64", or nothing.
std::optional<QString> decodedSidUser() {
  const Path path{"sid_user_base64"};
  const QString event = QStringLiteral("GetEmailFromSidUserBase64Failed");
  const Found found = lookup(readSource(Type::appsflyer), path);
  if (found.wrongKind) reportOnce(Type::appsflyer, path, event, QStringLiteral("is not text"));
  if (!found.text) return std::nullopt;
  // The abort option makes bad input fail instead of skipping characters. toLatin1 turns
  // non-Latin-1 characters into '?', which is not Base64 and so fails decoding.
  const auto bytes = QByteArray::fromBase64Encoding(found.text->toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
  // The decoding result converts to false on failure.
  if (!bytes) {
    reportOnce(Type::appsflyer, path, event, QStringLiteral("is not Base64"));
    return std::nullopt;
  }
  // A fresh decoder for each call, so hasError reflects only this value.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8.decode(bytes.decoded);
  if (utf8.hasError()) {
    reportOnce(Type::appsflyer, path, event, QStringLiteral("is not UTF-8"));
    return std::nullopt;
  }
  return decoded;
}

// Uses the same fallback order as getMediaSource. When nothing is found it returns empty text,
// which becomes the install event's campaign name.
QString campaignName() {
  if (auto name = text(Type::appsflyer, {"campaign"})) return *name;
  if (flagOn(&AccountRemoteFlags::canUseGMService)) {
    if (auto name = text(Type::geoMatching, {"originUrlParams", "utm-campaign"})) return *name;
  }
  if (flagOn(&AccountRemoteFlags::canUseIdentifyService)) {
    if (auto name = text(Type::identifyUser, {"originUrlParams", "utm-campaign"})) return *name;
  }
  return QString();
}

Json mapJson(const std::optional<QVariantMap>& map) { return map ? variantToJson(*map) : Json(nullptr); }

Json textJson(const std::optional<QString>& value) {
  return value ? Json(value->toStdString()) : Json(nullptr);
}

// An already finished task, so setAttr stores an empty map for referrer.
QCoro::Task<std::optional<QVariantMap>> emptyMap() { co_return QVariantMap(); }

// The throw happens inside the task, so setAttr reports it as SetAttrFutureFailed and still stores
// an empty map for appsflyer.
QCoro::Task<std::optional<QVariantMap>> conversionMap(Json data) {
  if (!data.is_object()) throw TypeException(QStringLiteral("The conversion data is not a JSON object"));
  co_return jsonToVariant(data).toMap();
}

}  // namespace

QCoro::Task<> UserAttribution::initialize(platform::RecordStore& store,
                                          std::optional<AccountRemoteFlags> flags,
                                          InstallSourceQuery installSource) {
  // Resets any earlier state first, so a repeated call starts clean and readers throw until this
  // run finishes.
  close();
  State& current = state();
  current.flags = flags;
  std::exception_ptr failure;
  try {
    const InstallSource source = co_await installSource();
    current.isProduction = source == InstallSource::store;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) captureExceptionWithEvent(failure, QStringLiteral("InstallReferrerFailed"));
  // Each box is opened, or recreated if it cannot be opened, before initialized is set. A failure
  // here leaves initialize and leaves the state uninitialized.
  current.reportState = co_await openBoxAndRecreateIfNeed<bool>(store, kStateBoxName);
  current.data = co_await openBoxAndRecreateIfNeed<QVariantMap>(store, kDataBoxName);
  current.initialized = true;
}

void UserAttribution::close() { state() = State(); }

// Both stores run detached, and each ends in onAttributionReceived, so the report check runs after
// each one.
void UserAttribution::attribute() {
  if (isInstallReported()) return;
  detach(setAttr(Type::identifyUser, resolveIdentifyUserAttr()), QStringLiteral("Store identifyUser attribution"));
  detach(setAttr(Type::referrer, emptyMap()), QStringLiteral("Store referrer attribution"));
}

QCoro::Task<> UserAttribution::setAppsflyerAttr(nlohmann::ordered_json conversionData) {
  co_await setAttr(Type::appsflyer, conversionMap(std::move(conversionData)));
}

// A missing key reads as false.
bool UserAttribution::isInstallReported() { return ready().reportState.get(kInstallReportedKey, false); }

std::optional<QString> UserAttribution::getSid() {
  ready();
  if (auto sid = text(Type::appsflyer, {"sid"})) return sid;
  if (flagOn(&AccountRemoteFlags::canUseGMService)) {
    if (auto sid = text(Type::geoMatching, {"userData", "distinctId"})) return sid;
  }
  if (flagOn(&AccountRemoteFlags::canUseIdentifyService)) {
    if (auto sid = text(Type::identifyUser, {"userData", "distinctId"})) return sid;
  }
  return std::nullopt;
}

bool UserAttribution::isAttributed() {
  ready();
  // Only the exact text "Non-organic" counts. Any other af_status, or none, falls through to the
  // other sources.
  if (text(Type::appsflyer, {"af_status"}) == QStringLiteral("Non-organic")) return true;
  // For geoMatching and identifyUser, any non-empty stored map counts as attributed, whatever it
  // holds.
  if (flagOn(&AccountRemoteFlags::canUseGMService) && isPresentAndNotEmpty(Type::geoMatching)) return true;
  return flagOn(&AccountRemoteFlags::canUseIdentifyService) && isPresentAndNotEmpty(Type::identifyUser);
}

std::optional<QString> UserAttribution::getMediaSource() {
  ready();
  if (auto source = text(Type::appsflyer, {"media_source"})) return source;
  if (flagOn(&AccountRemoteFlags::canUseGMService)) {
    if (auto source = text(Type::geoMatching, {"originUrlParams", "utm-source"})) return source;
  }
  if (flagOn(&AccountRemoteFlags::canUseIdentifyService)) {
    if (auto source = text(Type::identifyUser, {"originUrlParams", "utm-source"})) return source;
  }
  return std::nullopt;
}

std::optional<QString> UserAttribution::getIteration() {
  ready();
  if (auto iteration = text(Type::appsflyer, {"iteration"})) return iteration;
  if (auto campaign = nonEmpty(text(Type::appsflyer, {"campaign"}))) return campaign;
  if (auto ad = nonEmpty(text(Type::appsflyer, {"af_ad"}))) return ad;
  if (flagOn(&AccountRemoteFlags::canUseGMService)) {
    if (auto iteration = text(Type::geoMatching, {"originUrlParams", "iteration"})) return iteration;
  }
  if (flagOn(&AccountRemoteFlags::canResolveIdentifyService)) {
    if (auto iteration = text(Type::identifyUser, {"originUrlParams", "iteration"})) return iteration;
  }
  return std::nullopt;
}

std::optional<QString> UserAttribution::getEmail() {
  ready();
  // Candidates in order: appsflyer sid_user; with can_use_gm_service, the decoded sid_user_base64
  // and then geoMatching userData.email; with can_use_identify_service, identifyUser
  // userData.email. Text that is not a valid address is skipped without a report.
  const Found sidUser = lookup(readSource(Type::appsflyer), {"sid_user"});
  if (sidUser.wrongKind) {
    reportOnce(Type::appsflyer, {"sid_user"}, QStringLiteral("GetEmailFromSidUserFailed"),
               QStringLiteral("is not text"));
  }
  if (isEmail(sidUser.text)) return sidUser.text;
  if (flagOn(&AccountRemoteFlags::canUseGMService)) {
    if (auto decoded = decodedSidUser(); isEmail(decoded)) return decoded;
    // A userData e-mail that is not text is skipped without a report.
    const Found geo = lookup(readSource(Type::geoMatching), {"userData", "email"});
    if (isEmail(geo.text)) return geo.text;
  }
  if (flagOn(&AccountRemoteFlags::canUseIdentifyService)) {
    const Found identified = lookup(readSource(Type::identifyUser), {"userData", "email"});
    if (isEmail(identified.text)) return identified.text;
  }
  return std::nullopt;
}

// A failed pending task still stores an empty map, so that source counts as present in the report
// check. A failed put is reported, and the check runs anyway.
QCoro::Task<> UserAttribution::setAttr(UserAttributionType type,
                                       QCoro::Task<std::optional<QVariantMap>> pending) {
  std::optional<QVariantMap> map;
  std::exception_ptr failure;
  try {
    map = co_await std::move(pending);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) captureExceptionWithEvent(failure, QStringLiteral("SetAttrFutureFailed"));
  failure = nullptr;
  try {
    // ready() is checked only after pending finishes, so a close() during the await is reported as
    // SetAttrFailed.
    platform::Box<QVariantMap> data = ready().data;
    const QString name = userAttributionTypeName(type);
    QVariantMap value = map.value_or(QVariantMap());
    co_await data.put(name, std::move(value));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) captureExceptionWithEvent(failure, QStringLiteral("SetAttrFailed"));
  co_await onAttributionReceived();
}

QCoro::Task<std::optional<QVariantMap>> UserAttribution::resolveIdentifyUserAttr() {
  const std::optional<AccountRemoteFlags> flags = state().flags;
  // The request is skipped only when flags are set and deny resolving. With no flags the service
  // is still asked, unlike flagOn, which treats no flags as off.
  if (flags && !flags->canResolveIdentifyService) co_return QVariantMap();
  std::exception_ptr failure;
  try {
    const std::shared_ptr<AuthApiClient> client = AuthApiClient::instance();
    const DeviceFacts facts = co_await client->deviceFacts();
    Json deviceData = Json::object();
    // Missing device facts become empty strings, except the system name, which defaults to
    // "Android".
    deviceData["os_name"] = facts.systemName.value_or(QStringLiteral("Android")).toStdString();
    deviceData["os_version"] = facts.systemVersion.value_or(QString()).toStdString();
    deviceData["device_model"] = facts.machine.value_or(QString()).toStdString();
    const QUrl url = client->identifyUrl();
    const platform::HttpHeaders headers{
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
    const QByteArray body = QByteArray::fromStdString(deviceData.dump());
    const auto response = co_await client->httpClient()->post(url, body, headers);
    // 404 is tracked as UserNotIdentified and stored as an empty map, with no error report.
    if (response.statusCode == 404) {
      Json properties = Json::object();
      properties["deviceData"] = deviceData;
      trackEvent(QStringLiteral("UserNotIdentified"), properties);
      co_return QVariantMap();
    }
    throwIfNotSuccess(response, url);
    co_return jsonToVariant(json_fields::parseObject(response.text(), "The identification answer")).toMap();
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached only on failure, because every success path returns inside the try.
  captureExceptionWithEvent(failure, QStringLiteral("ResolveIdentifyUserAttrFailed"));
  co_return QVariantMap();
}

QCoro::Task<> UserAttribution::onAttributionReceived() {
  std::exception_ptr failure;
  try {
    State& current = ready();
    // Reads the three sources once; referrer is stored but never read here.
    const std::optional<QVariantMap> af = readSource(Type::appsflyer);
    const std::optional<QVariantMap> gm = readSource(Type::geoMatching);
    const std::optional<QVariantMap> identified = readSource(Type::identifyUser);
    const bool configured = current.flags.has_value();
    // With no remote configuration, each flag is sent as JSON null rather than false.
    const auto flag = [&](bool AccountRemoteFlags::*member) {
      return configured ? Json((*current.flags).*member) : Json(nullptr);
    };
    const std::optional<QString> sid = getSid();

    // OnAttributionReceived is tracked on every call, even after the install was reported, with
    // the full source maps.
    Json received = Json::object();
    received["isProduction"] = current.isProduction;
    received["attributionVersion"] = std::string(kAttributionVersion);
    received["afAttrIsEmpty"] = !af || af->isEmpty();
    received["gmAttrIsEmpty"] = !gm || gm->isEmpty();
    received["identifyAttrIsEmpty"] = !identified || identified->isEmpty();
    received["sid"] = textJson(sid);
    received["remoteConfigSettedUp"] = configured;
    received["canUseIdentifyService"] = flag(&AccountRemoteFlags::canUseIdentifyService);
    received["canUseGMServiceKey"] = flag(&AccountRemoteFlags::canUseGMService);
    received["canResolveGMService"] = flag(&AccountRemoteFlags::canResolveGMService);
    received["canResolveIdentifyService"] = flag(&AccountRemoteFlags::canResolveIdentifyService);
    received["afAttr"] = mapJson(af);
    received["gmAttr"] = mapJson(gm);
    received["identifyUserAttr"] = mapJson(identified);
    trackEvent(QStringLiteral("OnAttributionReceived"), received);

    // The install event waits until appsflyer, geoMatching and identifyUser each have a stored
    // map; an empty stored map counts as present.
    if (isInstallReported() || !af || !gm || !identified) co_return;

    Json properties = Json::object();
    properties["attributionVersion"] = std::string(kAttributionVersion);
    properties["afAttr"] = mapJson(af);
    properties["gmAttr"] = mapJson(gm);
    properties["identifyUserAttr"] = mapJson(identified);
    // provider is set only when appsflyer holds data.
    if (!af->isEmpty()) properties["provider"] = "AppsFlyer";
    if (isAttributed()) {
      Json campaign = Json::object();
      campaign["source"] = getMediaSource().value_or(QString()).toStdString();
      campaign["name"] = campaignName().toStdString();
      properties["campaign"] = campaign;
      trackEvent(QStringLiteral("Install Attributed"), properties);
      // The sid goes to identifyUser only for attributed installs.
      if (sid) identifyUser(*sid);
    } else {
      trackEvent(QStringLiteral("Organic Install"), properties);
    }
    // The flag is written last, so a failure before it leaves the install unreported and a later
    // call sends the event again.
    co_await current.reportState.put(kInstallReportedKey, true);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) captureExceptionWithEvent(failure, QStringLiteral("MarkInstallAsAttributed"));
}

}  // namespace kestrix::core
