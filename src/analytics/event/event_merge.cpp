/*
 * Combines a newer record with an older one field by field into a fresh record. Optional fields
 * take the newer value when it is set and otherwise fall back to the older. Nested addresses and
 * companies are merged only when both sides have one. Plain fields come from the newer record.
 * mergeContext hands the device and screen to their own merges, and mergeUserTraits does the same
 * with address and company.
 */
#include "analytics/event/event_merge.h"

namespace kestrix::analytics {
namespace {

// An engaged newer optional wins even when it holds empty text or false; only an absent one falls
// back to the older.
template <typename T>
std::optional<T> newerOrOlder(const std::optional<T>& newer, const std::optional<T>& older) {
  return newer ? newer : older;
}

// When only one side is set, it is returned unchanged. For example, a newer address with just a
// city and no older address keeps just that city.
template <typename T, typename Merge>
std::optional<T> mergeBoth(const std::optional<T>& newer, const std::optional<T>& older,
                           Merge merge) {
  if (newer && older) return merge(*newer, *older);
  return newer ? newer : older;
}

}  // namespace

Context mergeContext(const Context& newer, const Context& older) {
  // Default-constructed, so custom starts as an empty object and neither input's custom keys carry
  // over.
  Context merged;
  merged.app = newer.app;
  merged.device = mergeContextDevice(newer.device, older.device);
  merged.library = newer.library;
  merged.locale = newer.locale;
  merged.network = newer.network;
  merged.os = newer.os;
  merged.screen = mergeContextScreen(newer.screen, older.screen);
  merged.timezone = newer.timezone;
  // Traits are taken whole from the newer context; mergeUserTraits is not applied here.
  merged.traits = newer.traits;
  merged.instanceId = newerOrOlder(newer.instanceId, older.instanceId);
  return merged;
}

ContextDevice mergeContextDevice(const ContextDevice& newer, const ContextDevice& older) {
  ContextDevice merged;
  merged.id = newerOrOlder(newer.id, older.id);
  merged.manufacturer = newer.manufacturer;
  merged.model = newer.model;
  merged.name = newer.name;
  merged.type = newer.type;
  merged.adTrackingEnabled = newerOrOlder(newer.adTrackingEnabled, older.adTrackingEnabled);
  merged.advertisingId = newerOrOlder(newer.advertisingId, older.advertisingId);
  merged.trackingStatus = newerOrOlder(newer.trackingStatus, older.trackingStatus);
  merged.token = newerOrOlder(newer.token, older.token);
  return merged;
}

ContextScreen mergeContextScreen(const ContextScreen& newer, const ContextScreen& older) {
  ContextScreen merged;
  // Height and width are plain integers with no absent state, so a newer zero still replaces an
  // older value.
  merged.height = newer.height;
  merged.width = newer.width;
  merged.density = newerOrOlder(newer.density, older.density);
  return merged;
}

UserTraits mergeUserTraits(const UserTraits& newer, const UserTraits& older) {
  UserTraits merged;
  merged.address = mergeBoth(newer.address, older.address, mergeAddress);
  merged.company = mergeBoth(newer.company, older.company, mergeCompany);
  merged.age = newerOrOlder(newer.age, older.age);
  merged.avatar = newerOrOlder(newer.avatar, older.avatar);
  merged.birthday = newerOrOlder(newer.birthday, older.birthday);
  merged.createdAt = newerOrOlder(newer.createdAt, older.createdAt);
  merged.description = newerOrOlder(newer.description, older.description);
  merged.email = newerOrOlder(newer.email, older.email);
  merged.firstName = newerOrOlder(newer.firstName, older.firstName);
  merged.gender = newerOrOlder(newer.gender, older.gender);
  merged.id = newerOrOlder(newer.id, older.id);
  merged.lastName = newerOrOlder(newer.lastName, older.lastName);
  merged.name = newerOrOlder(newer.name, older.name);
  merged.phone = newerOrOlder(newer.phone, older.phone);
  merged.title = newerOrOlder(newer.title, older.title);
  merged.username = newerOrOlder(newer.username, older.username);
  merged.website = newerOrOlder(newer.website, older.website);
  // The whole map is chosen: a newer custom {a:1} with an older {b:2} gives {a:1}, and only an
  // empty newer map lets the older one through.
  merged.custom = newer.custom.empty() ? older.custom : newer.custom;
  return merged;
}

Company mergeCompany(const Company& newer, const Company& older) {
  Company merged;
  merged.name = newerOrOlder(newer.name, older.name);
  merged.id = newerOrOlder(newer.id, older.id);
  merged.industry = newerOrOlder(newer.industry, older.industry);
  merged.employeeCount = newerOrOlder(newer.employeeCount, older.employeeCount);
  merged.plan = newerOrOlder(newer.plan, older.plan);
  return merged;
}

Address mergeAddress(const Address& newer, const Address& older) {
  Address merged;
  merged.city = newerOrOlder(newer.city, older.city);
  merged.country = newerOrOlder(newer.country, older.country);
  merged.postalCode = newerOrOlder(newer.postalCode, older.postalCode);
  merged.state = newerOrOlder(newer.state, older.state);
  merged.street = newerOrOlder(newer.street, older.street);
  return merged;
}

}  // namespace kestrix::analytics
