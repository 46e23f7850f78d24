// The JPEG graphic over libjpeg.
#pragma once

#include "toolkit/TGraphic.h"

namespace toolkit {

// Registers TJPEGImage for "jpeg" and "jpg" ("JPEG Image File") while it
// lives; start-up holds one until shut-down.
class JpegSupport {
public:
    JpegSupport();
    ~JpegSupport();
    JpegSupport(const JpegSupport&) = delete;
    JpegSupport& operator=(const JpegSupport&) = delete;
};

}  // namespace toolkit
