// A picture format: knows its size, reads its data from a picture block and
// draws itself.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

class QPainter;
class QRect;

namespace toolkit {

class TGraphic {
  public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Paints into `dest`, which has the graphic's own size. May throw an
    // rtl::Exception (a format that decodes lazily fails here).
    virtual void Draw(QPainter& canvas, const QRect& dest) = 0;
    // Reads the graphic's own part of a picture block: everything after the
    // class name. Throws rtl::EReadError "Stream read error" when the data ends
    // early, or the format's own failure.
    virtual void ReadData(std::span<const std::uint8_t> data) = 0;

    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  protected:
    void Changed() const {
        if (onChange_) onChange_();
    }

  private:
    std::function<void()> onChange_;
};

}  // namespace toolkit
