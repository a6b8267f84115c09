// Where Qt takes its fonts from the system's own font service (Windows, macOS),
// there is no configuration to read ahead.
#include "startup/FontConfigurationLoad.h"

FontConfigurationLoad::FontConfigurationLoad() = default;

FontConfigurationLoad::~FontConfigurationLoad() = default;

void FontConfigurationLoad::Wait() {}
