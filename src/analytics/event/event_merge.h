#pragma once

#include "analytics/event/address.h"
#include "analytics/event/company.h"
#include "analytics/event/context.h"
#include "analytics/event/context_device.h"
#include "analytics/event/context_screen.h"
#include "analytics/event/user_traits.h"

namespace kestrix::analytics {

// Merging a newer record with an older one into a new record; neither input changes.

// app, library, locale, network, os, timezone and traits are the newer ones; device and
// screen are merged; instanceId is the newer or else the older; custom is empty.
Context mergeContext(const Context& newer, const Context& older);
// manufacturer, model, name and type are the newer ones; id, the advertising fields and the
// token are the newer or else the older; custom is empty.
ContextDevice mergeContextDevice(const ContextDevice& newer, const ContextDevice& older);
// height and width are the newer ones, density the newer or else the older; custom is empty.
ContextScreen mergeContextScreen(const ContextScreen& newer, const ContextScreen& older);
// Addresses and companies merged when both have one, else whichever is present; every
// other field the newer or else the older; custom is the newer map when not empty, else
// the older map (whole maps, never combined).
UserTraits mergeUserTraits(const UserTraits& newer, const UserTraits& older);
// Each field the newer or else the older; custom is empty.
Company mergeCompany(const Company& newer, const Company& older);
Address mergeAddress(const Address& newer, const Address& older);

}  // namespace kestrix::analytics
