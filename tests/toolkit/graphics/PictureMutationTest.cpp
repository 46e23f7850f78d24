// Thousands of damaged copies of the real picture block, each read and drawn:
// every one ends in a picture, an empty box or one of the stated failures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "rtl/Exceptions.h"
#include "tests/toolkit/graphics/PictureData.h"
#include "toolkit/graphics/TJPEGImage.h"
#include "toolkit/graphics/TPicture.h"

namespace picture_test {
namespace {

enum class Outcome { Picture, EmptyBox, ReadFailure, DrawFailure };

// Counts how the blocks of one test ended, so that the test can show at its end that its damage
// really reached the outcomes it is meant to cover.
struct Tally {
    int picture = 0, emptyBox = 0, readFailure = 0, drawFailure = 0;
    void Add(Outcome o) {
        switch (o) {
            case Outcome::Picture:
                ++picture;
                break;
            case Outcome::EmptyBox:
                ++emptyBox;
                break;
            case Outcome::ReadFailure:
                ++readFailure;
                break;
            case Outcome::DrawFailure:
                ++drawFailure;
                break;
        }
    }
};

bool IsJpegError(const std::string& message) {
    const std::string_view prefix = "JPEG error #";
    // A message that is only the prefix is refused here, because all_of accepts an empty range.
    // "JPEG error #53" passes, "JPEG error #" and "JPEG error #-1" do not.
    if (message.size() <= prefix.size() || !message.starts_with(prefix)) return false;
    return std::all_of(message.begin() + static_cast<long>(prefix.size()), message.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Reads and draws one block as the window would; fails the test on anything
// but the stated outcomes.
Outcome ReadAndDraw(const Bytes& block) {
    toolkit::TPicture picture;
    try {
        // Only the two stated exception types are caught. Anything else leaves the function and
        // fails the test.
        picture.ReadData(block);
    } catch (const rtl::EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
        return Outcome::ReadFailure;
    } catch (const rtl::EJPEG& e) {
        EXPECT_TRUE(IsJpegError(e.Message())) << e.Message();
        return Outcome::ReadFailure;
    }
    auto* jpeg = dynamic_cast<toolkit::TJPEGImage*>(picture.Graphic());
    // A damaged class name makes reading succeed without a graphic, and the cast of a null pointer
    // is null as well.
    if (jpeg == nullptr) return Outcome::EmptyBox;

    QImage canvas(160, 160, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The size comes from the header, which may be damaged, so it can be far larger than the
    // canvas. The painter then clips to the canvas.
    const QRect dest(0, 0, jpeg->Width(), jpeg->Height());
    Outcome outcome = Outcome::Picture;
    try {
        jpeg->Draw(painter, dest);
    } catch (const rtl::EJPEG& e) {
        EXPECT_TRUE(IsJpegError(e.Message())) << e.Message();
        outcome = Outcome::DrawFailure;
    }
    // Later paints draw whatever was decoded, without decoding again.
    EXPECT_NO_THROW(jpeg->Draw(painter, dest));
    // The count is 0 for an empty stream, which is never decoded, and must not pass 1 even after a
    // failed first Draw.
    EXPECT_LE(jpeg->DecodeCount(), 1);
    return outcome;
}

class PictureMutation : public ::testing::Test {
  protected:
    // Keeps TJPEGImage registered for the whole test. Without it each readable block would end as
    // an empty box.
    toolkit::JpegSupport support_;
    // Must stay above the block, since members are initialised in the order of their declaration
    // and the block is built from this stream.
    const Bytes& stream_ = Illustration();
    const Bytes block_ = MakeBlock("TJPEGImage", stream_);
    // The stream starts after the length byte, the name and the length.
    static constexpr std::size_t kStreamAt = 1 + 10 + 4;
    // The seed is fixed and each test gets a new fixture, so a failing iteration number can be
    // reproduced by running the test again.
    std::mt19937 random_{20261222};

    // Gives 0 to n - 1. Zero must not be passed, because n - 1 would wrap round to the largest
    // value.
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    // Draws an int and narrows it, because the standard distribution is not defined for 8-bit
    // types.
    std::uint8_t AnyByte() {
        return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random_));
    }
};

TEST_F(PictureMutation, CutsAtEverySegmentBoundary) {
    Tally tally;
    for (std::size_t offset : SegmentOffsets(stream_)) {
        // The four cuts fall before the marker, between its two bytes, right after it and one byte
        // further on.
        for (std::size_t cut : {offset, offset + 1, offset + 2, offset + 3}) {
            // A cut at the full size is allowed and leaves the stream whole. Only the cut one past
            // EOI is skipped.
            if (cut > stream_.size()) continue;
            SCOPED_TRACE(cut);
            // The block cut there, and a block whose length still counts the
            // bytes cut off.
            const Bytes cutStream(stream_.begin(), stream_.begin() + static_cast<long>(cut));
            // Here the declared length matches the shortened stream, so the JPEG code meets the
            // cut. In the second block the length promises more than is there, which is a stream
            // read error.
            tally.Add(ReadAndDraw(MakeBlock("TJPEGImage", cutStream)));
            tally.Add(ReadAndDraw(
                Bytes(block_.begin(), block_.begin() + static_cast<long>(kStreamAt + cut))));
        }
    }
    EXPECT_GT(tally.readFailure, 0);
    EXPECT_GT(tally.drawFailure, 0);
}

TEST_F(PictureMutation, FlippedBytesInTheHeaders) {
    // The range starts at the block's first byte, so damage can also hit the class name and the
    // stream length. That is where the empty boxes expected below can come from.
    const std::size_t headerEnd = kStreamAt + ScanDataOffset(stream_);
    Tally tally;
    for (int i = 0; i < 2000; ++i) {
        Bytes block = block_;
        const int flips = 1 + static_cast<int>(Below(3));
        for (int f = 0; f < flips; ++f) {
            const std::size_t at = Below(headerEnd);
            // Half of the changes flip a single bit, a near miss of the right value, and the rest
            // put in a random byte.
            if (Below(2) == 0) {
                block[at] ^= static_cast<std::uint8_t>(1u << Below(8));
            } else {
                block[at] = AnyByte();
            }
        }
        SCOPED_TRACE(i);
        tally.Add(ReadAndDraw(block));
        // Stops at the first bad block, whose number the trace gives, instead of repeating the
        // failure for the rest.
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GT(tally.picture, 0);
    EXPECT_GT(tally.emptyBox, 0);
    EXPECT_GT(tally.readFailure, 0);
    EXPECT_GT(tally.drawFailure, 0);
}

TEST_F(PictureMutation, FlippedBytesInTheEntropyCodedData) {
    const std::size_t dataStart = kStreamAt + ScanDataOffset(stream_);
    Tally tally;
    for (int i = 0; i < 1500; ++i) {
        Bytes block = block_;
        const int flips = 1 + static_cast<int>(Below(8));
        for (int f = 0; f < flips; ++f) {
            // Everything before the first entropy-coded byte stays intact, while the restart
            // markers and EOI can be hit.
            const std::size_t at = dataStart + Below(block.size() - dataStart);
            // One change in four is a random byte, which may form a new marker. The others flip
            // one bit.
            block[at] =
                Below(4) == 0 ? AnyByte() : block[at] ^ static_cast<std::uint8_t>(1u << Below(8));
        }
        SCOPED_TRACE(i);
        tally.Add(ReadAndDraw(block));
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GT(tally.picture, 0);
}

}  // namespace
}  // namespace picture_test
