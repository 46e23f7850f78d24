/*
 * Sets malloc's arena limit to one, before Qt creates its threads.
 */
#include <malloc.h>

#include "toolkit/application/ProcessSetup.h"

namespace toolkit {

void SetUpProcess() { mallopt(M_ARENA_MAX, 1); }

}  // namespace toolkit
