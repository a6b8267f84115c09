// -----------------------------------------------------------------------------
// File: FontConfigurationLoad.h
// -----------------------------------------------------------------------------
//
// Reads the system's font configuration on another thread while the application
// is being made (its display connection, its platform), so that the font database
// Qt loads for the first window finds it read. That reading is the longest step of
// start-up where Qt's fonts come from fontconfig; elsewhere this does nothing.

#ifndef APP_STARTUP_FONTCONFIGURATIONLOAD_H_
#define APP_STARTUP_FONTCONFIGURATIONLOAD_H_

#include <future>

class FontConfigurationLoad {
 public:
  // Starts the reading; made before the QApplication.
  FontConfigurationLoad();
  FontConfigurationLoad(const FontConfigurationLoad&) = delete;
  FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;
  ~FontConfigurationLoad();

  // Returns when the reading is done; called before anything asks Qt for a font.
  void Wait();

 private:
  std::future<void> done_;
};

#endif  // APP_STARTUP_FONTCONFIGURATIONLOAD_H_
