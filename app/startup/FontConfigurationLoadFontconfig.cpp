// Where Qt takes its fonts from fontconfig (Linux and other Unix systems).
#include <fontconfig/fontconfig.h>

#include "startup/FontConfigurationLoad.h"

// Where no thread can be started, the reading is done at Wait(), as Qt would do it.
// fontconfig is thread-safe; Qt's own FcInit then finds the configuration loaded.
FontConfigurationLoad::FontConfigurationLoad()
    : done_(std::async(std::launch::async | std::launch::deferred, [] { FcInit(); })) {}

FontConfigurationLoad::~FontConfigurationLoad() {
  Wait();
}

void FontConfigurationLoad::Wait() {
  if (done_.valid()) done_.get();
}
