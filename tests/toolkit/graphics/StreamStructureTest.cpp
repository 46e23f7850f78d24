// The committed illustration, read segment by segment: the window's picture
// block carries exactly this baseline stream.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/graphics/PictureData.h"

namespace picture_test {
namespace {

struct Segment {
    std::uint8_t marker;
    Bytes payload;  // after the length field
};

// Reads two bytes with the high one first, as JPEG stores them: 0x00 0x48 gives 72. Reading past
// the end throws instead of returning a stray value.
int Word(const Bytes& b, std::size_t at) { return b.at(at) << 8 | b.at(at + 1); }

class StreamStructure : public ::testing::Test {
  protected:
    // Splits the stream into its segments before each test. A failed assertion here keeps the test
    // body from running, so the tests can count on a complete list that ends with SOS.
    void SetUp() override {
        const Bytes& s = Illustration();
        ASSERT_GE(s.size(), 4u);
        ASSERT_EQ(s[0], 0xFF);
        ASSERT_EQ(s[1], 0xD8);  // SOI
        std::size_t pos = 2;
        for (;;) {
            ASSERT_LE(pos + 4, s.size());
            ASSERT_EQ(s[pos], 0xFF) << "at " << pos;
            const std::uint8_t marker = s[pos + 1];
            const std::size_t length = static_cast<std::size_t>(Word(s, pos + 2));
            // The length includes its own two bytes. A smaller value would put the payload's end
            // before its start.
            ASSERT_GE(length, 2u);
            ASSERT_LE(pos + 2 + length, s.size());
            // The payload leaves out the marker and the length field, so a length of 16 gives 14
            // bytes.
            segments_.push_back({marker, Bytes(s.begin() + static_cast<long>(pos + 4),
                                               s.begin() + static_cast<long>(pos + 2 + length))});
            // Moves past the segment before the check for SOS, so that the data kept below starts
            // right behind the SOS segment.
            pos += 2 + length;
            if (marker == 0xDA) break;
        }
        data_ = Bytes(s.begin() + static_cast<long>(pos), s.end());
    }

    // Takes the position in the stream, from 0 for APP0 to 6 for SOS, and throws if there are
    // fewer segments.
    const Bytes& Payload(std::size_t order) const { return segments_.at(order).payload; }

    std::vector<Segment> segments_;
    Bytes data_;  // entropy-coded data and EOI
};

TEST_F(StreamStructure, SegmentsComeInTheWindowsOrder) {
    std::vector<int> markers;
    for (const Segment& s : segments_) markers.push_back(s.marker);
    // APP0, APP14, DQT, SOF0, DRI, DHT, SOS: each table kind in one segment.
    EXPECT_EQ(markers, (std::vector<int>{0xE0, 0xEE, 0xDB, 0xC0, 0xDD, 0xC4, 0xDA}));
}

TEST_F(StreamStructure, Jfif102At72DotsPerInchWithoutThumbnail) {
    const Bytes& app0 = Payload(0);
    ASSERT_EQ(app0.size(), 14u);
    // The explicit size of 5 keeps the closing zero byte, which a plain C string would lose.
    EXPECT_EQ(std::string(app0.begin(), app0.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(app0[5], 1);
    EXPECT_EQ(app0[6], 2);
    EXPECT_EQ(app0[7], 1);  // dots per inch
    EXPECT_EQ(Word(app0, 8), 72);
    EXPECT_EQ(Word(app0, 10), 72);
    EXPECT_EQ(app0[12], 0);
    EXPECT_EQ(app0[13], 0);
}

TEST_F(StreamStructure, AdobeMarkerSaysYCbCr) {
    const Bytes& app14 = Payload(1);
    ASSERT_EQ(app14.size(), 12u);
    EXPECT_EQ(std::string(app14.begin(), app14.begin() + 5), "Adobe");
    EXPECT_EQ(Word(app14, 5), 100);
    EXPECT_EQ(Word(app14, 7), 0);
    EXPECT_EQ(Word(app14, 9), 0);
    EXPECT_EQ(app14[11], 1);
}

TEST_F(StreamStructure, OneQuantisationSegmentWithTwo8BitTables) {
    const Bytes& dqt = Payload(2);
    // Each table is one byte for precision and number followed by 64 values, so the second starts
    // at byte 65.
    ASSERT_EQ(dqt.size(), 2u * 65);
    EXPECT_EQ(dqt[0], 0x00);   // 8-bit, table 0
    EXPECT_EQ(dqt[65], 0x01);  // 8-bit, table 1
}

TEST_F(StreamStructure, BaselineFrame142By149WithThreeFullResolutionComponents) {
    const Bytes& sof = Payload(3);
    ASSERT_EQ(sof.size(), 15u);
    EXPECT_EQ(sof[0], 8);
    // The frame header gives the height before the width.
    EXPECT_EQ(Word(sof, 1), 149);
    EXPECT_EQ(Word(sof, 3), 142);
    ASSERT_EQ(sof[5], 3);
    // Each row holds the component's number, its sampling factors and its quantisation table. 0x11
    // means one by one, so no component is stored at reduced resolution.
    const int expected[3][3] = {{1, 0x11, 0}, {2, 0x11, 1}, {3, 0x11, 1}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(sof[6 + 3 * c], expected[c][0]);
        EXPECT_EQ(sof[7 + 3 * c], expected[c][1]);
        EXPECT_EQ(sof[8 + 3 * c], expected[c][2]);
    }
}

TEST_F(StreamStructure, RestartIntervalIsOneMcuRow) {
    const Bytes& dri = Payload(4);
    ASSERT_EQ(dri.size(), 2u);
    // At one-by-one sampling an MCU covers 8 by 8 pixels, and 142 pixels need 17.75 of them,
    // rounded up to 18.
    EXPECT_EQ(Word(dri, 0), 18);
}

TEST_F(StreamStructure, OneHuffmanSegmentWithStandardSizedTablesInOrder) {
    const Bytes& dht = Payload(5);
    struct Table {
        int classAndId, codes;
    };
    // The high half of the first number is 0 for DC and 1 for AC, the low half is the table's
    // number.
    const Table expected[] = {{0x00, 12}, {0x01, 12}, {0x10, 162}, {0x11, 162}};
    std::size_t pos = 0;
    for (const Table& t : expected) {
        SCOPED_TRACE(t.classAndId);
        ASSERT_LE(pos + 17, dht.size());
        EXPECT_EQ(dht[pos], t.classAndId);
        int codes = 0;
        // Sixteen bytes tell how many codes there are of each length, and one symbol per code
        // follows. A table with 12 codes thus takes 29 bytes and one with 162 takes 179.
        for (std::size_t i = 1; i <= 16; ++i) codes += dht[pos + i];
        EXPECT_EQ(codes, t.codes);
        pos += 17 + static_cast<std::size_t>(codes);
    }
    // All four tables together must fill the segment exactly, 416 bytes, with nothing left over.
    EXPECT_EQ(pos, dht.size());
}

TEST_F(StreamStructure, OneInterleavedSequentialScan) {
    const Bytes& sos = Payload(6);
    // Three components, each with its number and its DC and AC tables, then coefficients 0 to 63
    // without successive approximation: the whole picture in one scan.
    EXPECT_EQ(sos, (Bytes{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
}

TEST_F(StreamStructure, EighteenRestartMarkersInTurnThenEoi) {
    std::vector<int> markers;
    for (std::size_t i = 0; i + 1 < data_.size(); ++i) {
        // A zero after 0xFF marks a data byte, so such pairs are passed over.
        if (data_[i] == 0xFF && data_[i + 1] != 0x00) markers.push_back(data_[i + 1]);
    }
    std::vector<int> expected;
    // 149 pixel rows make 19 rows of blocks with 18 markers between them. Their numbers run from
    // 0xD0 to 0xD7 and start again, so the last one is 0xD1.
    for (int i = 0; i < 18; ++i) expected.push_back(0xD0 + i % 8);
    expected.push_back(0xD9);
    EXPECT_EQ(markers, expected);
    ASSERT_GE(data_.size(), 2u);
    EXPECT_EQ(data_[data_.size() - 2], 0xFF);  // nothing after EOI
    EXPECT_EQ(data_.back(), 0xD9);
}

}  // namespace
}  // namespace picture_test
