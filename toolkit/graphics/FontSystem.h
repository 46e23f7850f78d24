// The system's font configuration, loaded ahead of the first font. On Linux
// fontconfig reads and parses its configuration files the first time a font
// is looked up, the largest single cost of a start; loaded on a thread of its
// own, it is ready by the time start-up has connected to the display. Where
// nothing is to be loaded ahead, this does nothing.
#pragma once

namespace toolkit {

class FontSystemWarmUp {
  public:
    // Starts loading, unless no thread can be had: then the first font loads it.
    FontSystemWarmUp();
    ~FontSystemWarmUp();
    FontSystemWarmUp(const FontSystemWarmUp&) = delete;
    FontSystemWarmUp& operator=(const FontSystemWarmUp&) = delete;

    // Returns once the configuration is loaded: before the first font lookup.
    void Wait();

  private:
    struct Loading;
    Loading* loading_ = nullptr;
};

}  // namespace toolkit
