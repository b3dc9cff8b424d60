/*
 * Creates the virtual-location holder with an empty start state.
 */
#include "kestrix_mobile/location/location_cubit.h"

namespace kestrix::mobile {

LocationCubit::LocationCubit(QObject* parent) : Cubit(LocationState{}, parent) {}

}  // namespace kestrix::mobile
