#pragma once

#include "kestrix_mobile/location/location_state.h"
#include "platform/state/cubit.h"

namespace kestrix::mobile {

// The virtual-location feature's state holder, one for the process, with an empty state
// and no operations: the feature has no screen that reads it yet.
class LocationCubit : public platform::Cubit<LocationState> {
  Q_OBJECT

 public:
  explicit LocationCubit(QObject* parent = nullptr);
};

}  // namespace kestrix::mobile
