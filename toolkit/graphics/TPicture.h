// Holds at most one graphic, created from a picture block by class name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "toolkit/graphics/TGraphic.h"

namespace toolkit {

class TPicture {
  public:
    TPicture() = default;
    // The graphic reports its changes to this picture.
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // A picture block: class-name length (one byte), the class name, then the
    // graphic's own data. A class that is not registered leaves the picture
    // empty, silently. Failures of the graphic's reading propagate, and the
    // picture then keeps what it had.
    void ReadData(std::span<const std::uint8_t> block);

    TGraphic* Graphic() const { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Called when the graphic is replaced or changes; the owning box sets it.
    std::function<void()> OnChange;

  private:
    void Changed() const;

    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace toolkit
