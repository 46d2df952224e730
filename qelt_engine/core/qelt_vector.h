// The platform's vector and rectangle under the names the engine and the game use.
#pragma once

#include "platform/hge_vector.h"

namespace qelt_engine {

using platform::hgeRect;
using platform::hgeVector;
using platform::InvSqrt;

}  // namespace qelt_engine
