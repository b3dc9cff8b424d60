#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <chrono>
#include <memory>

#include "platform/navigation/generic_route.h"
#include "platform/navigation/route.h"
#include "platform/navigation/route_page.h"

namespace kestrix::platform {

// The shared page route of the application's screens: the page on the gradient background,
// fading in over 400 ms when pushed and out over 400 ms when popped; opaque, no barrier
// colour, covered routes kept alive.
inline constexpr std::chrono::milliseconds kPageRouteTransition{400};

// The gradient background the page route draws behind its page.
QUrl pageRouteBackground();

// The page route with an untyped result; `name` and `arguments` become its settings.
std::unique_ptr<Route> getRoute(RoutePage page, const QString& name, const QVariant& arguments = {});

// The same route with a result of type T.
template <typename T>
GenericRoute<T> getGenericRoute(RoutePage page, const QString& name, const QVariant& arguments = {}) {
  return GenericRoute<T>(getRoute(std::move(page), name, arguments));
}

}  // namespace kestrix::platform
