#include "toolkit/graphics/StrokeWeight.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/graphics/CharacterMap.h"
#include "toolkit/graphics/FontFile.h"
#include "toolkit/graphics/GlyphOutlines.h"

namespace toolkit {

namespace {

// Letters made of stems and bowls, in both alphabets of the window's texts.
const QString kSampleLetters = QStringLiteral("HIlnoНИнио");
// A real bold face covers half as much again; a face whose strokes are the
// regular ones covers the same, give or take a few redrawn letters.
constexpr double kHeavierRatio = 1.15;
// The components that the walk may read for all the letters together, as
// a damaged face's composites may join any number (GlyphOutlines.h).
constexpr int kComponentBudget = kMaxComponentReads;

// The area inside a closed polygon, by the shoelace formula: positive for one
// direction of travel, negative for the other.
double SignedArea(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// The same ink from a face's TrueType tables: each contour's exact area, its
// curves quadratic, in square ems.
class Outlines {
  public:
    explicit Outlines(const FontFile& file) : characters_(Table(file, "cmap")) {
        glyf_ = Table(file, "glyf");
        loca_ = Table(file, "loca");
        const QByteArray head = Table(file, "head");
        unitsPerEm_ = ReadU16(head, kHeadUnitsPerEm);
        longOffsets_ = ReadU16(head, kHeadIndexToLocFormat) != 0;
    }

    bool Valid() const { return !glyf_.isEmpty() && !loca_.isEmpty() && unitsPerEm_ > 0; }

    // None when the letters' composites nest or join beyond the walk's bounds.
    std::optional<double> InkArea() const {
        Walk walk;
        double area = 0;
        for (const char32_t c : kSampleLetters.toUcs4()) {
            const std::uint32_t glyph = characters_.GlyphOf(c);
            if (glyph == 0) continue;
            const std::optional<double> letter = Area(glyph, walk);
            if (!letter) return std::nullopt;
            area += std::abs(*letter);
        }
        return area / (double(unitsPerEm_) * unitsPerEm_);
    }

  private:
    static QByteArray Table(const FontFile& file, const char* tag) {
        const QByteArray* found = file.Table(tag);
        return found ? *found : QByteArray();
    }

    struct Point {
        double x, y;
        bool onCurve;
    };

    static double Cross(const Point& a, const Point& b) { return a.x * b.y - b.x * a.y; }

    // How deep the measure is in a letter's composites, and what it may
    // still spend on components: a damaged face can make a letter of copies
    // of itself, or of many copies of glyphs made of many copies again.
    struct Walk {
        int depth = 0;
        int componentsLeft = kComponentBudget;
        // The areas of the glyphs read that are not composites: simple,
        // empty or damaged ones, read once however often they are components.
        std::map<std::uint32_t, double> leaves;
    };

    // The signed area of a glyph, in square font units; 0 for one whose data
    // is damaged; none for one whose components nest or join beyond the
    // walk's bounds, as those of a glyph that is its own component do.
    std::optional<double> Area(std::uint32_t index, Walk& walk) const {
        if (walk.depth > kMaxComponentDepth) return std::nullopt;
        if (const auto known = walk.leaves.find(index); known != walk.leaves.end()) {
            return known->second;
        }
        const auto range = GlyphRange(glyf_, loca_, longOffsets_, index);
        if (!range || range->first == range->second) return walk.leaves[index] = 0;
        const std::optional<Glyph> glyph = ReadGlyph(glyf_, range->first, range->second);
        if (!glyph) return walk.leaves[index] = 0;
        if (glyph->contours >= 0) return walk.leaves[index] = SimpleArea(*glyph);
        walk.componentsLeft -= static_cast<int>(glyph->components.size());
        if (walk.componentsLeft < 0) return std::nullopt;
        ++walk.depth;
        const std::optional<double> area = CompositeArea(*glyph, walk);
        --walk.depth;
        return area;
    }

    static double SimpleArea(const Glyph& glyph) {
        std::vector<Point> outline;
        for (const GlyphPoint& point : glyph.points) {
            outline.push_back(
                {double(point.x), double(point.y), (point.flags & kGlyphOnCurve) != 0});
        }
        const int points = static_cast<int>(outline.size());
        double area = 0;
        int first = 0;
        for (const int last : glyph.contourEnds) {
            if (last < first || last >= points) return 0;
            area += ContourArea(outline, first, last);
            first = last + 1;
        }
        return area;
    }

    // By Green's theorem: a line from a to b adds a × b, a quadratic curve
    // from a over c to b adds (2(a × c) + 2(c × b) + a × b) / 3; half their sum.
    static double ContourArea(const std::vector<Point>& outline, int first, int last) {
        const int n = last - first + 1;
        auto mid = [](const Point& a, const Point& b) {
            return Point{(a.x + b.x) / 2, (a.y + b.y) / 2, true};
        };
        // The contour from a point on it round to that point again; one of
        // control points alone starts between its first two.
        std::vector<Point> round;
        int start = first;
        while (start <= last && !outline[start].onCurve) ++start;
        if (start <= last) {
            for (int i = 0; i <= n; ++i) round.push_back(outline[first + (start - first + i) % n]);
        } else {
            if (n < 2) return 0;
            const Point origin = mid(outline[first], outline[first + 1]);
            round.push_back(origin);
            for (int i = 1; i <= n; ++i) round.push_back(outline[first + i % n]);
            round.push_back(origin);
        }
        // Between two control points lies an implied point on the curve.
        std::vector<Point> path;
        for (std::size_t i = 0; i < round.size(); ++i) {
            if (i > 0 && !round[i].onCurve && !round[i - 1].onCurve) {
                path.push_back(mid(round[i - 1], round[i]));
            }
            path.push_back(round[i]);
        }
        double twice = 0;
        for (std::size_t i = 0; i + 1 < path.size();) {
            if (path[i + 1].onCurve || i + 2 >= path.size()) {
                twice += Cross(path[i], path[i + 1]);
                i += 1;
            } else {
                const Point &a = path[i], &c = path[i + 1], &b = path[i + 2];
                twice += (2 * Cross(a, c) + 2 * Cross(c, b) + Cross(a, b)) / 3;
                i += 2;
            }
        }
        return twice / 2;
    }

    // Components scaled by their transforms: a mirrored one counts the other way.
    std::optional<double> CompositeArea(const Glyph& glyph, Walk& walk) const {
        auto f2dot14 = [](std::uint16_t word) { return static_cast<std::int16_t>(word) / 16384.0; };
        double area = 0;
        for (const GlyphComponent& component : glyph.components) {
            const std::vector<std::uint16_t>& t = component.transform;
            double determinant = 1;
            if (t.size() == 1) determinant = f2dot14(t[0]) * f2dot14(t[0]);
            if (t.size() == 2) determinant = f2dot14(t[0]) * f2dot14(t[1]);
            if (t.size() == 4)
                determinant = f2dot14(t[0]) * f2dot14(t[3]) - f2dot14(t[1]) * f2dot14(t[2]);
            const std::optional<double> part = Area(component.glyph, walk);
            if (!part) return std::nullopt;
            area += determinant * *part;
        }
        return area;
    }

    CharacterMap characters_;
    QByteArray glyf_, loca_;
    int unitsPerEm_ = 0;
    bool longOffsets_ = false;
};

}  // namespace

// Outer contours run one way and the counters of letters the other, so the
// signed areas of all contours add up to the ink.
double InkArea(const QRawFont& face) {
    double area = 0;
    for (const quint32 glyph : face.glyphIndexesForString(kSampleLetters)) {
        if (glyph == 0) continue;  // a letter the face lacks
        double letter = 0;
        for (const QPolygonF& contour : face.pathForGlyph(glyph).toSubpathPolygons()) {
            letter += SignedArea(contour);
        }
        area += std::abs(letter);
    }
    const double pixels = face.pixelSize();
    return pixels > 0 ? area / (pixels * pixels) : 0;
}

std::optional<double> InkArea(const FontFile& face) {
    const Outlines outlines(face);
    return outlines.Valid() ? outlines.InkArea() : std::nullopt;
}

bool HasHeavierStrokes(const QRawFont& face, const QRawFont& regular) {
    return InkArea(face) > kHeavierRatio * InkArea(regular);
}

std::optional<bool> HasHeavierStrokes(const FontFile& face, const FontFile& regular) {
    const std::optional<double> faceArea = InkArea(face);
    const std::optional<double> regularArea = InkArea(regular);
    if (!faceArea || !regularArea) return std::nullopt;
    return *faceArea > kHeavierRatio * *regularArea;
}

}  // namespace toolkit
