#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/channels/event_stream.h"
#include "platform/uni_links/uni_links.h"

namespace kestrix::mobile {

// Starts the universal-link intake: hands the launching link (or none) to handleUri, then
// subscribes to later links, each handed to handleUri. A platform error of the launching-link
// request is reported as "GetInitialUriError" and the subscription is made all the same; any
// other failure of that request propagates and nothing is subscribed. Errors on the stream
// are reported as "ListenUriStreamError" and the subscription stays. The answered stream is
// the subscription: keep it for the life of the process, and destroy it before the
// messenger.
QCoro::Task<std::unique_ptr<platform::EventStream>> initUniLinks(platform::UniLinks links);

}  // namespace kestrix::mobile
