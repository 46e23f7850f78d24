/*
 * Gives Windows an empty body for the start-up call both platforms share.
 */
#include "toolkit/application/ProcessSetup.h"

namespace toolkit {

void SetUpProcess() {}

}  // namespace toolkit
