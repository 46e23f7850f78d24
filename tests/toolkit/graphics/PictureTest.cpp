// Reading picture blocks: the class named in the block is looked up among the
// registered graphic classes and reads the rest.
#include <gtest/gtest.h>
#include <jerror.h>

#include <cstdio>
#include <optional>
#include <string>

#include "rtl/Exceptions.h"
#include "tests/toolkit/graphics/PictureData.h"
#include "toolkit/graphics/GraphicClasses.h"
#include "toolkit/graphics/TJPEGImage.h"
#include "toolkit/graphics/TPicture.h"

namespace picture_test {
namespace {

using toolkit::TJPEGImage;
using toolkit::TPicture;

// Builds the expected text from libjpeg's own error codes, so the tests do not depend on their
// numeric values.
std::string JpegError(int code) { return "JPEG error #" + std::to_string(code); }

TEST(JpegSupport, RegistersBothExtensionsWhileItLives) {
    {
        // The inner scope ends the object's life before the last two checks, which see the
        // registry after it has gone.
        toolkit::JpegSupport support;
        const auto formats = toolkit::RegisteredFileFormats();
        // Must stop the test on failure, since the next lines index both entries.
        ASSERT_EQ(formats.size(), 2u);
        EXPECT_EQ(formats[0].extension, "jpeg");
        EXPECT_EQ(formats[1].extension, "jpg");
        for (const auto& f : formats) {
            EXPECT_EQ(f.description, "JPEG Image File");
            EXPECT_EQ(f.className, "TJPEGImage");
        }
        EXPECT_NE(dynamic_cast<TJPEGImage*>(toolkit::CreateGraphic("TJPEGImage").get()), nullptr);
    }
    EXPECT_TRUE(toolkit::RegisteredFileFormats().empty());
    EXPECT_EQ(toolkit::CreateGraphic("TJPEGImage"), nullptr);
}

class PictureBlock : public ::testing::Test {
  protected:
    PictureBlock() {
        // Counts change reports. Tests that load a picture first set the count back to 0 before
        // the read they are about.
        picture_.OnChange = [this] { ++changes_; };
    }

    // Declared before the picture, so the class is registered before the picture exists and until
    // after it is destroyed.
    toolkit::JpegSupport support_;
    TPicture picture_;
    int changes_ = 0;
};

TEST_F(PictureBlock, TheIllustrationKeepsItsStreamAndSizeWithoutDecoding) {
    picture_.ReadData(MakeBlock("TJPEGImage", Illustration()));
    auto* jpeg = dynamic_cast<TJPEGImage*>(picture_.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(picture_.Width(), 142);
    EXPECT_EQ(picture_.Height(), 149);
    EXPECT_EQ(jpeg->Stream(), Illustration());
    // A count of 0 and a null bitmap show that the width and height above were taken from the
    // header alone.
    EXPECT_EQ(jpeg->DecodeCount(), 0);
    EXPECT_TRUE(jpeg->Bitmap().isNull());
    EXPECT_EQ(changes_, 1);
}

TEST_F(PictureBlock, BytesAfterTheStreamAreNotPartOfIt) {
    Bytes block = MakeBlock("TJPEGImage", Illustration());
    // The added bytes look like another EOI and a stray zero. The stream has to end where the
    // declared length says, not where a marker appears.
    block.insert(block.end(), {0xFF, 0xD9, 0x00});
    picture_.ReadData(block);
    auto* jpeg = dynamic_cast<TJPEGImage*>(picture_.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Stream(), Illustration());
}

TEST_F(PictureBlock, AnUnregisteredClassNameGivesAnEmptyPictureSilently) {
    // The names differ from the registered one by case, a trailing space or altogether. The last
    // has no letters, so its block starts with a zero byte.
    for (const char* name :
         {"tjpegimage", "TJpegImage", "TJPEGIMAGE", "TJPEGImage ", "TBitmap", ""}) {
        SCOPED_TRACE(name);
        // Loads a real picture each time, so the null graphic afterwards shows that the old one
        // was dropped and not that none was ever there.
        picture_.ReadData(MakeBlock("TJPEGImage", Illustration()));
        ASSERT_NE(picture_.Graphic(), nullptr);
        changes_ = 0;
        EXPECT_NO_THROW(picture_.ReadData(MakeBlock(name, Illustration())));
        EXPECT_EQ(picture_.Graphic(), nullptr);
        EXPECT_EQ(picture_.Width(), 0);
        EXPECT_EQ(picture_.Height(), 0);
        EXPECT_EQ(changes_, 1);
    }
}

TEST_F(PictureBlock, AnEmptyStreamGivesAGraphicWithoutPixels) {
    // The name is registered, so a graphic is made even though the declared length is 0. This
    // differs from an unknown name, which leaves no graphic.
    picture_.ReadData(MakeBlock("TJPEGImage", Bytes{}));
    auto* jpeg = dynamic_cast<TJPEGImage*>(picture_.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width(), 0);
    EXPECT_EQ(jpeg->Height(), 0);
}

struct Failure {
    const char* what;
    Bytes block;
    bool readError;  // EReadError, else EJPEG
    std::string message;
};

std::vector<Failure> Failures() {
    const Bytes& s = Illustration();
    Bytes notJpeg = s;
    // Changes the second byte of SOI, so the stream no longer begins with the marker each JPEG
    // needs.
    notJpeg[1] = 0xD9;
    // The first 200 bytes hold everything up to DRI and end 5 bytes into the Huffman segment,
    // which starts at byte 195.
    const Bytes cutInFrame(s.begin(), s.begin() + 200);
    // Cut before SOF0 (the fourth segment) and before DHT (the sixth), then EOI.
    const auto endedAt = [&](std::size_t segment) {
        // Entry 0 is SOI, so entry 4 is SOF0 and entry 6 is DHT. Cutting at 4 keeps the
        // quantisation tables but no frame, and cutting at 6 keeps the frame.
        Bytes cut(s.begin(), s.begin() + static_cast<long>(SegmentOffsets(s).at(segment)));
        cut.insert(cut.end(), {0xFF, 0xD9});
        return cut;
    };
    // Byte 0 is the name's length, bytes 1 to 10 the name and bytes 11 to 14 the stream length.
    // The first 13 bytes therefore end after two bytes of the length, and the first 6 after five
    // letters of the name.
    const Bytes full = MakeBlock("TJPEGImage", s);
    return {
        {"stream longer than the block", MakeBlock("TJPEGImage", std::int32_t(s.size() + 1), s),
         true, "Stream read error"},
        {"negative stream length", MakeBlock("TJPEGImage", -1, s), true, "Stream read error"},
        {"block ends in the length", Bytes(full.begin(), full.begin() + 13), true,
         "Stream read error"},
        {"block ends in the class name", Bytes(full.begin(), full.begin() + 6), true,
         "Stream read error"},
        {"empty block", Bytes{}, true, "Stream read error"},
        {"stream without SOI", MakeBlock("TJPEGImage", notJpeg), false, JpegError(JERR_NO_SOI)},
        {"stream cut inside its header", MakeBlock("TJPEGImage", cutInFrame), false,
         JpegError(JERR_INPUT_EOF)},
        {"tables but no frame", MakeBlock("TJPEGImage", endedAt(4)), false,
         JpegError(JERR_NO_IMAGE)},
        {"frame but no scan", MakeBlock("TJPEGImage", endedAt(6)), false,
         JpegError(JERR_SOF_NO_SOS)},
    };
}

TEST_F(PictureBlock, FailuresOfReadingKeepThePreviousGraphic) {
    for (const Failure& f : Failures()) {
        SCOPED_TRACE(f.what);
        // Loads a good picture anew for each case, so every failure has its own graphic to leave
        // in place.
        picture_.ReadData(MakeBlock("TJPEGImage", Illustration()));
        const toolkit::TGraphic* before = picture_.Graphic();
        changes_ = 0;
        // Stays without a value if nothing is thrown, and then differs from every expected
        // message.
        std::optional<std::string> message;
        try {
            picture_.ReadData(f.block);
        } catch (const rtl::EReadError& e) {
            EXPECT_TRUE(f.readError) << e.Message();
            EXPECT_STREQ(e.ClassName(), "EReadError");
            message = e.Message();
        } catch (const rtl::EJPEG& e) {
            EXPECT_FALSE(f.readError) << e.Message();
            EXPECT_STREQ(e.ClassName(), "EJPEG");
            message = e.Message();
        }
        EXPECT_EQ(message, f.message);
        // The same address means that the old graphic was kept, not replaced by an equal one.
        EXPECT_EQ(picture_.Graphic(), before);
        EXPECT_EQ(changes_, 0);
    }
}

}  // namespace
}  // namespace picture_test
