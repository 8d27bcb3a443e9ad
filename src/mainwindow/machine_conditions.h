// Whether a button's conditions hold on the machine the run time describes.
#pragma once

#include "menufile/conditions.h"
#include "platform/platform.h"

namespace pennon {

// Every condition holds, and every term could be read. Asks the run time only: nothing is run.
bool ConditionsHold(const ConditionList& list, RunTime& runTime);

}  // namespace pennon
