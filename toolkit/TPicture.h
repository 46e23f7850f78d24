// Holds at most one graphic, created from a picture block by class name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "toolkit/TGraphic.h"

namespace toolkit {

class TPicture {
public:
    // A picture block: class-name length (one byte), the class name, then the
    // graphic's own data. A class that is not registered leaves the picture
    // empty, silently. Failures of the graphic's reading propagate.
    void ReadData(std::span<const std::uint8_t> block);

    TGraphic* Graphic() const { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Called when the graphic is replaced or changes; the owning box sets it.
    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace toolkit
