/*
 * Draws a pot hanging over a campfire, as pixels or as SVG text. Scene turns a pixel size into a
 * list of layers in scene units, ordered from back to front; the size decides which details appear
 * and how thin a line may get. DrawScene scales a painter and paints the list, while SceneSvg
 * writes the same kind of list as path elements with their gradients. Shapes and colours are
 * therefore changed in Scene, and a new kind of brush would need support in the SVG half too.
 */
#include "tools/icon/IconScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace icon {
namespace {

// The illustration's colours, so that icon and window picture match.
const QColor kBarkDark(62, 36, 16);
const QColor kBark(118, 74, 36);
const QColor kBarkLight(168, 118, 66);
const QColor kWoodFace(226, 190, 136);
const QColor kWoodRing(170, 124, 70);
const QColor kSplitFace(205, 160, 104);
const QColor kIron(52, 52, 58);
const QColor kIronLight(150, 150, 160);
const QColor kSteam(150, 152, 158);
const QColor kGrassDark(38, 112, 30);
const QColor kGrassLight(128, 204, 72);

// Works on a copy, so the shared colour constants stay as they are.
QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// One painted shape: a path filled, or stroked with round ends when `pen` is
// above 0, with a colour or a gradient. The same list gives the pixels and the
// SVG, so the two cannot drift apart.
struct Layer {
    QPainterPath path;
    // A gradient's points are in scene units like the path, not relative to the shape, so moving a
    // path does not move its shading.
    QBrush brush;
    double pen = 0;
};

// The stops run from 0 at `from` to 1 at `to`; beyond the two points the end colours continue.
QLinearGradient Linear(QPointF from, QPointF to,
                       std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient gradient(from, to);
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    return gradient;
}

// Stop 0 lies at `focal`, stop 1 on the circle around `centre`. A focal point off the centre moves
// the bright spot aside.
QRadialGradient Radial(QPointF centre, double radius, QPointF focal,
                       std::initializer_list<std::pair<double, QColor>> stops) {
    QRadialGradient gradient(centre, radius, focal);
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    return gradient;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    return path;
}

QPainterPath Line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// Reflects a point in the scene's vertical middle line, so the left branch's coordinates also
// serve the right one.
QPointF Mirror(QPointF p) { return {kSceneUnits - p.x(), p.y()}; }

// The drawing for one size. `unit` is the width of a pixel in scene units;
// Stroke widens a line to at least `minPixels` pixels so it does not fade.
class Scene {
  public:
    // `size` must be above 0. The fewer the pixels, the larger unit_, and the wider the thinnest
    // stroke in scene units.
    explicit Scene(int size) : size_(size), unit_(double(kSceneUnits) / size) {}

    // The calls are in painting order, and a later shape covers an earlier one. The list is moved
    // out at the end, so a Scene is built once, as both callers do.
    std::vector<Layer> Build() {
        DrawGlow();
        // The back prongs come before the pole and the front prongs after it, which makes the pole
        // lie in the forks.
        for (bool right : {false, true}) DrawStemAndBackProng(right);
        DrawPole();
        for (bool right : {false, true}) DrawFrontProng(right);
        DrawHandle();
        // Two crossed logs go behind the flames and a third in front, so the fire seems to burn
        // between them.
        DrawLog({58, 238}, {184, 206}, 17);
        DrawLog({198, 238}, {72, 206}, 17);
        DrawFlames();
        DrawLog({82, 236}, {174, 236}, 18);
        if (size_ >= 128) DrawEmbers();
        DrawPot();
        // After the handle and the pole, since the loop covers the place where they meet.
        DrawHook();
        DrawSteam();
        // The middles of the two stems, which are 16 wide and start at 32 and 208.
        for (double x : {40.0, 216.0}) DrawTuft(x);
        return std::move(layers_);
    }

  private:
    // Leaves `pen` at 0, which marks the layer as filled.
    void Fill(const QPainterPath& path, const QBrush& brush) { layers_.push_back({path, brush}); }

    // With 8 scene units to a pixel, a width of 1.4 becomes 8 by default but 2.4 when minPixels is
    // 0.3. Passing 0 switches the lower limit off.
    void Stroke(const QPainterPath& path, const QBrush& brush, double width,
                double minPixels = 1.0) {
        layers_.push_back({path, brush, std::max(width, minPixels * unit_)});
    }

    // A round stick: dark edge, bark, and a thin light streak on its upper left.
    void Stick(QPointF from, QPointF to, double width) {
        const QPainterPath path = Line(from, to);
        // The wider stroke goes first, and the bark over it leaves 1.5 units of dark edge on
        // either side.
        Stroke(path, kBarkDark, width + 3);
        Stroke(path, kBark, width);
        if (size_ >= 64)
            Stroke(path.translated(-width * 0.22, -width * 0.1), kBarkLight, width * 0.28);
        // The cut end of the prong shows the pale wood.
        if (size_ >= 128) Fill(Ellipse(to, width * 0.36, width * 0.36), kWoodFace);
    }

    // The stops share one orange and differ only in alpha, so the glow fades without shifting
    // towards another colour.
    void DrawGlow() {
        const QPointF centre(128, 226);
        Fill(Ellipse(centre, 100, 52), Radial(centre, 100, centre,
                                              {{0.0, QColor(255, 150, 40, 120)},
                                               {0.5, QColor(255, 150, 40, 45)},
                                               {1.0, QColor(255, 150, 40, 0)}}));
    }

    // The upright branch stands with straight sides, on whole pixels at every
    // size (multiples of 16 units), so it stays sharp; its back prong goes on
    // from the fork.
    void DrawStemAndBackProng(bool right) {
        // Applied to single points, this lets one set of coordinates describe both branches.
        auto at = [right](QPointF p) { return right ? Mirror(p) : p; };
        Stick(at({40, 78}), at({22, 24}), 12);
        // Not passed through Mirror: reflecting a rectangle's left edge would give its right edge.
        // The gradient is not mirrored either, so both stems are lit from the left.
        const double left = right ? 208 : 32;
        QPainterPath stem;
        stem.addRect(QRectF(left, 72, 16, 176));
        Fill(stem, Linear(QPointF(left, 0), QPointF(left + 16, 0),
                          {{0.0, kBarkLight}, {0.45, kBark}, {1.0, kBarkDark}}));
        if (size_ >= 128) {
            // Knots in the bark.
            const double x = left + 8;
            Stroke(Curve({x - 3, 150}, {x - 1, 147}, {x + 2, 146}, {x + 4, 142}), kBarkDark, 2.2);
            Stroke(Curve({x + 2, 196}, {x, 193}, {x - 2, 192}, {x - 4, 188}), kBarkDark, 2.2);
        }
    }

    // Runs from y 80 up to 28 and so crosses the pole, which it must be painted after.
    void DrawFrontProng(bool right) {
        auto at = [right](QPointF p) { return right ? Mirror(p) : p; };
        Stick(at({40, 80}), at({60, 28}), 11);
    }

    // The pole lies in the forks between y 48 and 64: whole pixels at every size.
    void DrawPole() {
        QPainterPath pole;
        pole.addRoundedRect(QRectF(8, 48, 240, 16), 4, 4);
        Fill(pole, Linear(QPointF(0, 48), QPointF(0, 64),
                          {{0.0, kBarkLight}, {0.4, kBark}, {1.0, kBarkDark}}));
        if (size_ >= 128) {
            // Four grain lines, starting at x 76, 106, 136 and 166.
            for (double x = 76; x < 190; x += 30)
                Stroke(Line({x, 58}, {x + 12, 59.5}), WithAlpha(kBarkDark, 150), 1.6);
        }
        // The sawn ends show the wood.
        for (double x : {11.0, 245.0}) {
            Fill(Ellipse({x, 56}, 3.8, 7.6), kWoodFace);
            if (size_ >= 128) Stroke(Ellipse({x, 56}, 3.8, 7.6), kWoodRing, 1.4);
        }
    }

    // The wire handle, from the pot's ears up to the hook on the pole.
    void DrawHandle() {
        // Starts and ends at the centres of the ears that DrawPot paints, (66, 114) and (190,
        // 114), and peaks at y 64, the underside of the pole. Moving the pot means moving these
        // points too.
        QPainterPath wire(QPointF(66, 114));
        wire.cubicTo(QPointF(64, 78), QPointF(102, 64), QPointF(128, 64));
        wire.cubicTo(QPointF(154, 64), QPointF(192, 78), QPointF(190, 114));
        Stroke(wire, QColor(30, 30, 34), 4.0);
        // The low limit of 0.35 pixel keeps the highlight from growing over the dark wire in small
        // icons.
        if (size_ >= 64) Stroke(wire.translated(-0.9, -0.9), QColor(170, 170, 180, 150), 1.4, 0.35);
    }

    // Where the handle hangs: a loop of wire round the pole.
    void DrawHook() {
        QPainterPath loop;
        // From y 45 to 67, so it reaches past the pole on both sides and overlaps the top of the
        // handle at 64.
        loop.addRoundedRect(QRectF(122, 45, 12, 22), 4, 4);
        Fill(loop, Linear(QPointF(122, 0), QPointF(134, 0),
                          {{0.0, QColor(96, 96, 104)},
                           {0.5, QColor(30, 30, 34)},
                           {1.0, QColor(10, 10, 12)}}));
    }

    // A split log, from one end to the other: bark below, the light split
    // face along its top, the pale sawn ends with their rings.
    void DrawLog(QPointF from, QPointF to, double thickness) {
        // The log is laid out along the x axis, from 0 to its length and centred on y 0. `place`
        // then turns it and moves its start to `from`.
        const QLineF axis(from, to);
        QTransform place;
        place.translate(from.x(), from.y());
        // The sign flips because QLineF measures angles counter-clockwise while rotate turns
        // clockwise on a y axis pointing down. A log from (58, 238) to (184, 206) has an angle of
        // about 14 degrees and is turned by -14.
        place.rotate(-axis.angle());
        const double length = axis.length();
        const double half = thickness / 2;

        QPainterPath body;
        body.addRoundedRect(QRectF(0, -half, length, thickness), 3, 3);
        // The gradient's end points go through `place` as well, otherwise the shading would stay
        // behind at the origin.
        Fill(place.map(body), Linear(place.map(QPointF(0, -half)), place.map(QPointF(0, half)),
                                     {{0.0, kBarkLight}, {0.4, kBark}, {1.0, kBarkDark}}));
        QPainterPath split;
        split.addRect(QRectF(3, -half + 1.2, length - 6, thickness * 0.24));
        Fill(place.map(split), kSplitFace);
        if (size_ >= 128) {
            // Stops short of the far end: a log 92 long gets five marks, at 10, 26, 42, 58 and 74.
            for (double x = 10; x < length - 12; x += 16)
                Stroke(place.map(Line({x, thickness * 0.12}, {x + 7, thickness * 0.2})),
                       WithAlpha(kBarkDark, 140), 1.2);
        }
        // The sawn ends show the pale wood and its rings.
        for (const double end : {0.0, length}) {
            // Centred on the very end, so the face sticks out past the body: by 5.4 units for a
            // thickness of 18.
            const QPainterPath face = place.map(Ellipse({end, 0}, thickness * 0.3, half - 0.5));
            Fill(face, kWoodFace);
            if (size_ >= 64) {
                // Rings may go down to 0.3 pixel, since full-pixel lines would fill much of such a
                // small face.
                Stroke(face, kWoodRing, 1.4, 0.3);
                Stroke(place.map(Ellipse({end, 0}, thickness * 0.12, half * 0.45)), kWoodRing, 1.0,
                       0.3);
            }
        }
    }

    // A tongue of flame: round at the foot, its tip leaning aside.
    struct Flame {
        // `x` and `base` are the middle of the foot, `height` goes up from there, and `lean`
        // shifts the tip sideways, to the left when negative.
        double x, base, width, height, lean;
    };

    // For {88, 230, 24, 50, -10} the foot spans x 76 to 100 at y 230 and the tip is at (78, 180).
    // The outline goes up the left side, down the right and back along the foot.
    static QPainterPath FlamePath(const Flame& f) {
        const double half = f.width / 2;
        const QPointF tip(f.x + f.lean, f.base - f.height);
        QPainterPath path(QPointF(f.x - half, f.base));
        path.cubicTo(QPointF(f.x - half - 2, f.base - f.height * 0.45),
                     QPointF(tip.x() - half * 0.5, f.base - f.height * 0.6), tip);
        path.cubicTo(QPointF(tip.x() + half * 0.15, f.base - f.height * 0.55),
                     QPointF(f.x + half + 2, f.base - f.height * 0.4), QPointF(f.x + half, f.base));
        // The control point lies half * 0.5 below the base, but the curve sags only half as far: 3
        // units for a width of 24.
        path.quadTo(QPointF(f.x, f.base + half * 0.5), QPointF(f.x - half, f.base));
        return path;
    }

    template <std::size_t N>
    void Flames(const std::array<Flame, N>& flames, QColor foot, QColor middle, QColor tip) {
        for (const Flame& f : flames) {
            // The gradient spans this flame's own height, so a short flame shows the full range of
            // colours too.
            Fill(FlamePath(f), Linear(QPointF(0, f.base), QPointF(0, f.base - f.height),
                                      {{0.0, foot}, {0.45, middle}, {1.0, tip}}));
        }
    }

    void DrawFlames() {
        static constexpr std::array<Flame, 6> kOuter = {{
            {88, 230, 24, 50, -10},
            {106, 228, 32, 76, -8},
            {128, 228, 44, 96, 2},
            {150, 228, 32, 72, 10},
            {168, 230, 24, 48, 12},
            {120, 229, 20, 64, -14},
        }};
        static constexpr std::array<Flame, 4> kInner = {{
            {108, 228, 20, 50, -4},
            {128, 228, 28, 70, 2},
            {148, 228, 20, 48, 6},
            {137, 229, 13, 38, 10},
        }};
        static constexpr std::array<Flame, 2> kCore = {{
            {126, 229, 17, 40, 0},
            {140, 230, 10, 22, 4},
        }};
        // From large to small and from dark to pale: each group is painted over the one before,
        // leaving the hottest colours in the middle.
        Flames(kOuter, QColor(255, 196, 40), QColor(255, 122, 22), QColor(222, 52, 12, 230));
        Flames(kInner, QColor(255, 244, 150), QColor(255, 196, 44), QColor(255, 140, 24));
        Flames(kCore, QColor(255, 255, 228), QColor(255, 240, 150), QColor(255, 214, 80));
    }

    void DrawEmbers() {
        static constexpr std::array<std::array<double, 2>, 5> kEmbers = {
            {{100, 243}, {114, 245}, {128, 244}, {142, 245}, {156, 243}}};
        // The embers lie along the lower edge of the front log, which reaches y 245, so they are
        // painted after it. Dark and bright ones alternate.
        for (std::size_t i = 0; i < kEmbers.size(); ++i) {
            Fill(Ellipse({kEmbers[i][0], kEmbers[i][1]}, 3.2, 2.0),
                 i % 2 == 0 ? QColor(240, 90, 20) : QColor(255, 180, 40));
        }
        // Sparks flying up beside the pot.
        static constexpr std::array<std::array<double, 2>, 4> kSparks = {
            {{66, 204}, {58, 186}, {192, 200}, {200, 182}}};
        for (const auto& s : kSparks) {
            // A faint halo with a solid core of half its radius on top.
            Fill(Ellipse({s[0], s[1]}, 2.6, 2.6), QColor(255, 120, 20, 110));
            Fill(Ellipse({s[0], s[1]}, 1.3, 1.3), QColor(255, 200, 60));
        }
    }

    void DrawPot() {
        const double cx = 128;
        const double rimY = 110;
        // The outline is symmetrical about cx. Its flat top edge at rimY is hidden by the lip,
        // which is wider (60 against 56) and painted later.
        QPainterPath body(QPointF(cx - 56, rimY));
        body.cubicTo(QPointF(cx - 80, rimY + 12), QPointF(cx - 80, rimY + 56),
                     QPointF(cx - 34, rimY + 69));
        body.quadTo(QPointF(cx, rimY + 77), QPointF(cx + 34, rimY + 69));
        body.cubicTo(QPointF(cx + 80, rimY + 56), QPointF(cx + 80, rimY + 12),
                     QPointF(cx + 56, rimY));
        body.closeSubpath();
        // The focal point sits left of the centre and above it, which puts the sheen on the upper
        // left of the belly.
        Fill(body, Radial(QPointF(cx - 14, rimY + 30), 92, QPointF(cx - 30, rimY + 20),
                          {{0.0, QColor(124, 126, 134)},
                           {0.2, QColor(64, 64, 70)},
                           {0.6, QColor(22, 22, 24)},
                           {1.0, QColor(4, 4, 4)}}));
        // The fire lights the bottom of the pot.
        Fill(body, Linear(QPointF(0, rimY + 75), QPointF(0, rimY + 45),
                          {{0.0, QColor(255, 120, 30, 150)}, {1.0, QColor(255, 120, 30, 0)}}));
        // A soft highlight on the left of the belly.
        if (size_ >= 64) {
            Stroke(Curve({cx - 52, rimY + 17}, {cx - 62, rimY + 33}, {cx - 56, rimY + 47},
                         {cx - 40, rimY + 58}),
                   QColor(255, 255, 255, 80), 6.0);
        }

        // The lip, its dark inside and the stew.
        const QPointF rim(cx, rimY);
        Fill(Ellipse(rim, 60, 12), QColor(22, 22, 24));
        Stroke(Ellipse(rim, 60, 12), QColor(78, 78, 86), 5.0);
        const QPointF stew(cx, rimY + 1.5);
        // Smaller than the lip's ellipse and set 1.5 lower, so a ring of the dark inside stays
        // visible around the stew.
        Fill(Ellipse(stew, 52, 7.5),
             Radial(stew + QPointF(-8, 0), 52, stew + QPointF(-8, 0),
                    {{0.0, QColor(214, 136, 58)}, {1.0, QColor(150, 78, 30)}}));
        if (size_ >= 128) DrawMorsels(stew);
        if (size_ >= 64) {
            QPainterPath shine;
            // Moves to the start of the arc first, because arcTo would otherwise join it to the
            // path's origin with a straight line.
            shine.arcMoveTo(QRectF(cx - 60, rimY - 12, 120, 24), 160);
            // Angles run counter-clockwise from the right, so going from 160 by -70 ends at 90:
            // the shine follows the far left part of the rim up to its top.
            shine.arcTo(QRectF(cx - 60, rimY - 12, 120, 24), 160, -70);
            Stroke(shine, kIronLight, 1.8, 0.4);
        }
        // Ears for the handle.
        for (double x : {cx - 62, cx + 62}) Stroke(Ellipse({x, rimY + 4}, 4.5, 4.5), kIron, 3.4);
    }

    // Potato, carrot and herbs floating on the stew.
    void DrawMorsels(QPointF stew) {
        struct Morsel {
            // Chooses size and colour: 0 is the large pale piece, 1 the orange one, and other
            // values the small green one.
            int kind;
            // Offsets from the middle of the stew. Nothing clips the pieces, so they have to fit
            // within its half-axes of 52 and 7.5.
            double dx, dy;
        };
        static constexpr std::array<Morsel, 12> kMorsels = {{
            {0, -24, 0.5},
            {0, 7, 2.5},
            {0, 27, 0},
            {0, -7, -1.5},
            {1, -15, 3},
            {1, 16, -2},
            {1, 38, 1.5},
            {1, -36, 1},
            {2, -2, 3.5},
            {2, 23, 3.5},
            {2, -28, -2.5},
            {2, 11, -3},
        }};
        for (const Morsel& m : kMorsels) {
            const QPointF at = stew + QPointF(m.dx, m.dy);
            switch (m.kind) {
                case 0:
                    Fill(Ellipse(at, 4.4, 2.3), QColor(240, 222, 160));
                    break;
                case 1:
                    Fill(Ellipse(at, 2.8, 1.7), QColor(238, 100, 24));
                    break;
                default:
                    Fill(Ellipse(at, 1.8, 1.2), QColor(62, 140, 44));
                    break;
            }
        }
    }

    // Wisps rising from the stew, each drawn in passes from wide and faint to
    // narrow and dense for a soft edge, and fading out towards its top. Below
    // 64 pixels the widest pass would only blur: the other two go denser and
    // at least a pixel wide.
    void DrawSteam() {
        // Four points as x, y pairs: the start at the stew, two control points, and the top. w[1]
        // and w[7] are thus the heights between which the wisp fades.
        static constexpr std::array<std::array<double, 8>, 3> kWisps = {{
            {108, 104, 94, 82, 122, 62, 102, 16},
            {128, 102, 142, 78, 112, 54, 132, 4},
            {148, 104, 164, 84, 136, 66, 156, 22},
        }};
        struct Pass {
            double width;
            int alpha;
        };
        static constexpr std::array<Pass, 3> kPasses = {{{12, 55}, {7.5, 90}, {3.5, 140}}};
        const bool small = size_ < 64;
        for (const auto& w : kWisps) {
            const QPainterPath path = Curve({w[0], w[1]}, {w[2], w[3]}, {w[4], w[5]}, {w[6], w[7]});
            // The passes overlap, so the middle of a wisp is denser than a single alpha suggests.
            // Small sizes skip the first pass and use 130 and 180 instead of 90 and 140.
            for (std::size_t i = small ? 1 : 0; i < kPasses.size(); ++i) {
                const int alpha = kPasses[i].alpha + (small ? 40 : 0);
                Stroke(path,
                       Linear(QPointF(0, w[1]), QPointF(0, w[7]),
                              {{0.0, WithAlpha(kSteam, alpha)},
                               {0.6, WithAlpha(kSteam, alpha * 3 / 4)},
                               {1.0, WithAlpha(kSteam, 0)}}),
                       kPasses[i].width, small ? 1.0 : 0.0);
            }
        }
    }

    // Blades of grass round the foot of a branch.
    void DrawTuft(double cx) {
        struct Blade {
            // `dx` places the foot relative to the tuft's middle, and `lean` shifts the tip from
            // there.
            double dx, halfWidth, height, lean;
        };
        static constexpr std::array<Blade, 8> kBlades = {{
            {-12, 3.2, 18, -12},
            {-8, 3.6, 28, -8},
            {-4, 3.4, 22, -2},
            {0, 4.0, 32, 2},
            {4, 3.4, 24, 8},
            {8, 3.6, 30, 12},
            {12, 3.0, 18, 14},
            {-2, 3.0, 14, -6},
        }};
        // The same height as the foot of the stems, 72 + 176.
        const double ground = 248;
        for (const Blade& b : kBlades) {
            const double x = cx + b.dx;
            // At least 0.6 pixel on each side of the middle, so the foot of a blade stays 1.2
            // pixels wide or more and does not vanish in small icons.
            const double half = std::max(b.halfWidth, 0.6 * unit_);
            const QPointF tip(x + b.lean, ground - b.height);
            QPainterPath blade(QPointF(x - half, ground));
            blade.quadTo(QPointF(x - half * 0.3, ground - b.height * 0.6), tip);
            blade.quadTo(QPointF(x + half * 0.6, ground - b.height * 0.5),
                         QPointF(x + half, ground));
            blade.closeSubpath();
            Fill(blade, Linear(QPointF(0, ground), tip, {{0.0, kGrassDark}, {1.0, kGrassLight}}));
        }
    }

    int size_;
    double unit_;
    // Filled through Fill and Stroke in painting order, and handed over by Build.
    std::vector<Layer> layers_;
};

// SVG numbers: at most two decimals, without trailing zeros, whatever the
// locale.
std::string Number(double value) {
    // Whole hundredths avoid the decimal separator of the locale: 3.05 becomes 305 and is written
    // as 3.05, while 1.5 loses its last zero. The sign comes from the rounded value, so -0.25
    // keeps its minus and -0.004 gives a plain 0.
    const long long hundredths = std::llround(value * 100);
    const long long whole = std::llabs(hundredths) / 100;
    const long long fraction = std::llabs(hundredths) % 100;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(whole);
    if (fraction != 0) {
        text += '.';
        text += char('0' + fraction / 10);
        if (fraction % 10 != 0) text += char('0' + fraction % 10);
    }
    return text;
}

std::string Point(QPointF p) { return Number(p.x()) + ' ' + Number(p.y()); }

std::string Hex(const QColor& colour) {
    // Room for the #, six digits and the closing zero byte.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    return text;
}

// Qt keeps every curve as cubic segments, ellipses and quadratics included.
std::string PathData(const QPainterPath& path) {
    std::string d;
    QPointF start;
    QPointF last;
    // QPainterPath stores no closing mark, only a return to the start. Writing Z there gives
    // stroked outlines a join in place of two line ends. It runs before a new subpath begins and
    // once more after the last one.
    auto closeIfBack = [&] {
        if (!d.empty() && last == start) d += 'Z';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                closeIfBack();
                start = last = e;
                d += 'M' + Point(e);
                break;
            case QPainterPath::LineToElement:
                last = e;
                d += 'L' + Point(e);
                break;
            // A cubic takes three elements: this one holds the first control point, the next two
            // the second control point and the end. The index skips those two.
            case QPainterPath::CurveToElement: {
                const QPointF c2 = path.elementAt(i + 1);
                last = path.elementAt(i + 2);
                d += 'C' + Point(e) + ' ' + Point(c2) + ' ' + Point(last);
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;  // consumed with its curve
        }
    }
    closeIfBack();
    return d;
}

// Returns an attribute with a leading space, or nothing for an opaque colour, as SVG assumes 1 by
// default. An alpha of 150 is written as 0.59.
std::string Opacity(const char* name, const QColor& colour) {
    if (colour.alpha() == 255) return {};
    return std::string(" ") + name + "=\"" + Number(colour.alpha() / 255.0) + '"';
}

// A gradient's definition for <defs>; userSpaceOnUse, as QPainter reads its
// gradients in the drawing's own units.
std::string GradientDefinition(const QGradient& gradient, const std::string& id) {
    std::string svg;
    if (gradient.type() == QGradient::LinearGradient) {
        const auto& g = static_cast<const QLinearGradient&>(gradient);
        svg = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
              Number(g.start().x()) + "\" y1=\"" + Number(g.start().y()) + "\" x2=\"" +
              Number(g.finalStop().x()) + "\" y2=\"" + Number(g.finalStop().y()) + "\">";
    } else {
        // The cast relies on Scene making no gradients but linear and radial ones.
        const auto& g = static_cast<const QRadialGradient&>(gradient);
        svg = "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
              Number(g.center().x()) + "\" cy=\"" + Number(g.center().y()) + "\" r=\"" +
              Number(g.radius()) + "\" fx=\"" + Number(g.focalPoint().x()) + "\" fy=\"" +
              Number(g.focalPoint().y()) + "\">";
    }
    for (const auto& [at, colour] : gradient.stops()) {
        svg += "<stop offset=\"" + Number(at) + "\" stop-color=\"" + Hex(colour) + '"' +
               Opacity("stop-opacity", colour) + "/>";
    }
    return svg + (gradient.type() == QGradient::LinearGradient ? "</linearGradient>\n"
                                                               : "</radialGradient>\n");
}

}  // namespace

QImage DrawScene(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layers stay in scene units; the scale applies to paths, pen widths and gradients alike.
    painter.scale(double(size) / kSceneUnits, double(size) / kSceneUnits);
    // Build returns the list by value, so it lives through the loop although the temporary Scene
    // is already gone.
    for (Layer& layer : Scene(size).Build()) {
        layer.path.setFillRule(Qt::WindingFill);  // as SVG fills by default
        if (layer.pen > 0) {
            painter.setPen(
                QPen(layer.brush, layer.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The painter keeps its settings from one layer to the next, so the unused one of pen
            // and brush has to be switched off explicitly.
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(layer.brush);
        }
        painter.drawPath(layer.path);
    }
    painter.end();
    return image;
}

std::string SceneSvg() {
    const std::string units = std::to_string(kSceneUnits);
    std::string defs;
    std::string shapes;
    int gradients = 0;
    // Built at one pixel per scene unit, so Stroke's default limit is 1 unit.
    for (const Layer& layer : Scene(kSceneUnits).Build()) {
        // Holds the attribute's value together with its closing quote, because an opacity
        // attribute may follow it. The lines that use it below open the quote but do not close it.
        std::string paint;
        if (const QGradient* gradient = layer.brush.gradient()) {
            // Numbered from g1 in painting order; each gradient layer gets its own definition,
            // even when two are alike.
            const std::string id = 'g' + std::to_string(++gradients);
            defs += GradientDefinition(*gradient, id);
            paint = "url(#" + id + ")\"";
        } else {
            const QColor colour = layer.brush.color();
            paint = Hex(colour) + '"' +
                    Opacity(layer.pen > 0 ? "stroke-opacity" : "fill-opacity", colour);
        }
        shapes += "<path d=\"" + PathData(layer.path) + '"';
        if (layer.pen > 0) {
            shapes += " fill=\"none\" stroke=\"" + paint + " stroke-width=\"" + Number(layer.pen) +
                      "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        } else {
            shapes += " fill=\"" + paint + "/>\n";
        }
    }
    // Definitions and shapes were collected separately so that the gradients can stand together in
    // one block ahead of the paths that refer to them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           units + "\" height=\"" + units + "\" viewBox=\"0 0 " + units + ' ' + units +
           "\">\n<defs>\n" + defs + "</defs>\n" + shapes + "</svg>\n";
}

}  // namespace icon
