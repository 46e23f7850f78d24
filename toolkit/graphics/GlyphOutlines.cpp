/*
 * Decodes TrueType glyphs from the glyf and loca tables and finds composites that would cost too
 * much to walk. GlyphRange turns a glyph's index into a byte range, and ReadGlyph decodes that
 * range through a Reader, which throws Damaged when the data runs out; ReadGlyph catches it and
 * returns nothing. TangledGlyphs first asks GlyphsInOrder whether the ranges can be relied on,
 * then collects the components of all composites and walks them depth first without recursion.
 */
#include "toolkit/graphics/GlyphOutlines.h"

#include <algorithm>
#include <cstddef>

#include "toolkit/graphics/FontFile.h"

namespace toolkit {

namespace {

// Data that ends before a value it promises.
struct Damaged {};

// The bytes of one glyph in order, through the table's bounds-checked fields,
// and never past the glyph's end.
class Reader {
  public:
    // The end is cut to the table's size, so a range that reaches past the table is treated as
    // short data.
    Reader(const QByteArray& data, qsizetype at, qsizetype end)
        : data_(data), at_(at), end_(std::min(end, data.size())) {}
    std::uint8_t U8() {
        Need(1);
        return ReadU8(data_, at_++);
    }
    std::uint16_t U16() {
        Need(2);
        const std::uint16_t value = ReadU16(data_, at_);
        at_ += 2;
        return value;
    }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    void Skip(qsizetype count) {
        Need(count);
        at_ += count;
    }

  private:
    void Need(qsizetype count) const {
        // Without this test a truncated glyph would decode as zeros, since ReadU8 and ReadU16 give
        // 0 outside the table.
        if (!Spans(end_, at_, count)) throw Damaged{};
    }
    // Held by reference: the table must outlive the reader.
    const QByteArray& data_;
    qsizetype at_;
    qsizetype end_;
};

// One coordinate axis of a simple glyph's points, stored as deltas.
void ReadAxis(Reader& in, std::vector<GlyphPoint>& points, const std::vector<std::uint8_t>& flags,
              std::uint8_t shortBit, std::uint8_t sameOrPositiveBit, long GlyphPoint::*axis) {
    // The running position from the origin: deltas of 50, -20 and 0 give 50, 30 and 30. A point
    // with only the second bit set reads nothing and repeats the last value.
    long value = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (flags[i] & shortBit) {
            const long delta = in.U8();
            value += (flags[i] & sameOrPositiveBit) ? delta : -delta;
        } else if (!(flags[i] & sameOrPositiveBit)) {
            value += in.S16();
        }
        points[i].*axis = value;
    }
}

void ReadSimple(Reader& in, Glyph& glyph) {
    for (int c = 0; c < glyph.contours; ++c) glyph.contourEnds.push_back(in.U16());
    // Contour ends are point numbers from 0, so ends of 3 and 7 mean 8 points.
    const int count = glyph.contours == 0 ? 0 : glyph.contourEnds.back() + 1;
    in.Skip(in.U16());  // the instructions
    std::vector<std::uint8_t> flags;
    while (static_cast<int>(flags.size()) < count) {
        const std::uint8_t flag = in.U8();
        int repeat = 1;
        // The byte after the flag counts further copies: 3 makes four points in all.
        if (flag & kGlyphRepeat) repeat += in.U8();
        for (int i = 0; i < repeat; ++i) flags.push_back(flag);
    }
    // A repeat may run past the last point; the flags would then not match the points.
    if (static_cast<int>(flags.size()) != count) throw Damaged{};
    glyph.points.resize(flags.size());
    // All x deltas are stored ahead of the y deltas, so the two calls cannot change places.
    ReadAxis(in, glyph.points, flags, kGlyphXShort, kGlyphXSameOrPositive, &GlyphPoint::x);
    ReadAxis(in, glyph.points, flags, kGlyphYShort, kGlyphYSameOrPositive, &GlyphPoint::y);
    // The full flags were needed to read both axes; only now can the encoding bits be dropped.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        glyph.points[i].flags = flags[i] & (kGlyphOnCurve | kGlyphOverlapSimple);
    }
}

// Each component takes at least six bytes, so a damaged list whose flags always promise another
// one runs out of data and throws instead of looping forever. Instructions after the last
// component are left unread.
void ReadComposite(Reader& in, Glyph& glyph) {
    std::uint16_t flags = 0;
    do {
        GlyphComponent component;
        component.flags = flags = in.U16();
        component.glyph = in.U16();
        const bool xy = flags & kComponentArgsAreXY;
        if (flags & kComponentArgsAreWords) {
            // The same bits mean different things: 0xFFFF is an offset of -1 but point number
            // 65535.
            component.first = xy ? long(in.S16()) : long(in.U16());
            component.second = xy ? long(in.S16()) : long(in.U16());
        } else {
            component.first = xy ? long(static_cast<std::int8_t>(in.U8())) : long(in.U8());
            component.second = xy ? long(static_cast<std::int8_t>(in.U8())) : long(in.U8());
        }
        int words = 0;
        if (flags & kComponentHaveScale) words = 1;
        if (flags & kComponentHaveXYScale) words = 2;
        if (flags & kComponentHaveTwoByTwo) words = 4;
        for (int i = 0; i < words; ++i) component.transform.push_back(in.U16());
        glyph.components.push_back(std::move(component));
    } while (flags & kComponentMoreComponents);
}

}  // namespace

std::optional<std::pair<qsizetype, qsizetype>> GlyphRange(const QByteArray& glyf,
                                                          const QByteArray& loca, bool longOffsets,
                                                          qsizetype glyph) {
    const qsizetype entry = longOffsets ? 4 : 2;
    // loca has one entry more than it has glyphs, as each glyph ends where the next begins: 12
    // bytes of short offsets are 6 entries and place glyphs 0 to 4.
    if (glyph < 0 || glyph >= loca.size() / entry - 1) return std::nullopt;
    const qsizetype at = glyph * entry;
    auto offset = [&](qsizetype where) {
        // The short format stores half the offset: 150 stands for byte 300.
        return longOffsets ? qsizetype(ReadU32(loca, where)) : qsizetype(ReadU16(loca, where)) * 2;
    };
    const qsizetype begin = offset(at);
    const qsizetype end = offset(at + entry);
    if (end < begin || end > glyf.size()) return std::nullopt;
    return std::pair{begin, end};
}

std::optional<Glyph> ReadGlyph(const QByteArray& glyf, qsizetype begin, qsizetype end) {
    try {
        Reader in(glyf, begin, end);
        Glyph glyph;
        glyph.contours = in.S16();
        for (std::int16_t& bound : glyph.bounds) bound = in.S16();
        if (glyph.contours >= 0) {
            ReadSimple(in, glyph);
        } else {
            ReadComposite(in, glyph);
        }
        return glyph;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

bool GlyphsInOrder(const QByteArray& glyf, const QByteArray& loca, bool longOffsets) {
    const qsizetype entry = longOffsets ? 4 : 2;
    qsizetype previous = 0;
    // Leftover bytes too few for an entry are ignored, and an empty loca counts as in order.
    for (qsizetype at = 0; at + entry <= loca.size(); at += entry) {
        const qsizetype offset =
            longOffsets ? qsizetype(ReadU32(loca, at)) : qsizetype(ReadU16(loca, at)) * 2;
        // Equal offsets are allowed: they belong to a glyph without an outline.
        if (offset < previous || offset > glyf.size()) return false;
        previous = offset;
    }
    return true;
}

std::vector<bool> TangledGlyphs(const QByteArray& glyf, const QByteArray& loca, bool longOffsets,
                                int glyphCount) {
    const auto all = static_cast<std::size_t>(std::max(glyphCount, 0));
    // With overlapping ranges, reading each glyph once could still mean reading the same bytes
    // many times over, so nothing is read at all.
    if (!GlyphsInOrder(glyf, loca, longOffsets)) return std::vector<bool>(all, true);
    std::vector<bool> tangled(all, false);
    // Only the glyphs that loca places can have outlines.
    const qsizetype entry = longOffsets ? 4 : 2;
    // Glyphs past this count keep their false.
    const std::size_t count = std::min(
        tangled.size(), static_cast<std::size_t>(std::max<qsizetype>(loca.size() / entry - 1, 0)));
    // Each composite's components, read once, all in one list: glyph g's are
    // components[first[g], first[g + 1]).
    std::vector<std::uint16_t> components;
    std::vector<std::size_t> first(count + 1, 0);
    for (std::size_t g = 0; g < count; ++g) {
        first[g] = components.size();
        const auto range = GlyphRange(glyf, loca, longOffsets, qsizetype(g));
        // The first word is the contour count, so simple glyphs are passed over without decoding
        // them. For an empty range it belongs to other data, but ReadGlyph then returns nothing. A
        // composite that cannot be read ends up without components and is treated like a simple
        // glyph.
        if (!range || static_cast<std::int16_t>(ReadU16(glyf, range->first)) >= 0) continue;
        if (const std::optional<Glyph> glyph = ReadGlyph(glyf, range->first, range->second)) {
            for (const GlyphComponent& component : glyph->components)
                components.push_back(component.glyph);
        }
    }
    first[count] = components.size();
    if (components.empty()) return tangled;
    // Depth first, on a stack of its own: the glyphs read to draw each and
    // how deep its composites go, both counted only up to past the bounds.
    constexpr int kPast = kMaxComponentReads + 1;
    // Open marks the glyphs on the current path, Done those whose numbers are final and can be
    // reused by other composites.
    enum class State : std::uint8_t { New, Open, Done };
    std::vector<State> state(count, State::New);
    // Each glyph counts itself as one read.
    std::vector<int> reads(count, 1);
    std::vector<int> depth(count, 0);
    std::vector<std::pair<std::size_t, std::size_t>> stack;  // glyph, its next component
    for (std::size_t root = 0; root < count; ++root) {
        if (state[root] != State::New || first[root] == first[root + 1]) continue;
        stack.assign(1, {root, first[root]});
        state[root] = State::Open;
        while (!stack.empty()) {
            // References into the top entry, so `next` keeps its place while a component is
            // walked. Adding to the stack may move the entries, which is why the loop goes round
            // and takes them afresh after that.
            auto& [glyph, next] = stack.back();
            if (next < first[glyph + 1]) {
                const std::size_t child = components[next++];
                if (child >= count || first[child] == first[child + 1]) continue;  // simple
                if (state[child] == State::Open) {
                    // The mark reaches the other glyphs of the loop as each one finishes and takes
                    // over its components' marks.
                    tangled[glyph] = true;  // a component of itself
                } else if (state[child] == State::New) {
                    state[child] = State::Open;
                    stack.emplace_back(child, first[child]);
                }
                continue;
            }
            // All composites among the components are Done by now, save those still open, for
            // which this glyph is already marked. Two simple components give 1 + 1 + 1 = 3 reads
            // and depth 1; a glyph that uses this one twice gets 1 + 3 + 3 = 7 reads and depth 2.
            for (std::size_t c = first[glyph]; c < first[glyph + 1]; ++c) {
                const std::size_t child = components[c];
                if (child >= count) continue;  // no glyph: nothing drawn
                tangled[glyph] = tangled[glyph] || tangled[child];
                // Capped at each step, as copies of copies multiply and would soon overflow an
                // int; one past the bound is enough to fail the test below.
                reads[glyph] = std::min(kPast, reads[glyph] + reads[child]);
                depth[glyph] = std::max(depth[glyph], std::min(kPast, depth[child] + 1));
            }
            if (reads[glyph] > kMaxComponentReads || depth[glyph] > kMaxComponentDepth)
                tangled[glyph] = true;
            state[glyph] = State::Done;
            stack.pop_back();
        }
    }
    return tangled;
}

}  // namespace toolkit
