#include "toolkit/graphics/FontSystem.h"

namespace toolkit {

// Windows has its fonts ready before any program starts.
struct FontSystemWarmUp::Loading {};

FontSystemWarmUp::FontSystemWarmUp() = default;

FontSystemWarmUp::~FontSystemWarmUp() = default;

void FontSystemWarmUp::Wait() {}

}  // namespace toolkit
