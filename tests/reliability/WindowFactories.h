#pragma once

// The names a reliability test that still includes this header knows the window fixture's
// logged factories by. New tests include WindowFixture.h.

#include "WindowFixture.h"
#include "app/UnitMenu.h"

namespace Reliability {

using TestSupport::Created;
using TestSupport::loggedTable;

}  // namespace Reliability
