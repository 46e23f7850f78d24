/*
 * Paints one fixed picture back to front: nothing but the order of the calls in DrawIllustration
 * decides what hides what. Coordinates are image pixels with y growing downwards, many of them
 * kept in the constants and tables at the top, which the helpers turn into paths and brushes. The
 * helpers share one QPainter, and each sets the pen and brush it needs before its first shape, so
 * no colour carries over from one to the next. DrawLog alone changes the painter's transform, and
 * puts it back.
 */
#include "tools/illustration/IllustrationDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <utility>

namespace illustration {

namespace {

// Palette.
const QColor kBackground(255, 255, 255);
const QColor kBottomLine(255, 164, 120);
const QColor kBarkDark(62, 36, 16);
const QColor kBark(118, 74, 36);
const QColor kBarkLight(168, 118, 66);
const QColor kWoodFace(226, 190, 136);
const QColor kWoodRing(170, 124, 70);
const QColor kIron(52, 52, 58);
const QColor kIronLight(150, 150, 160);
const QColor kSteamGrey(150, 152, 158);
const QColor kGrassDark(38, 112, 30);
const QColor kGrassLight(128, 204, 72);

constexpr double kGroundY = 145.5;

// Branches: foot, fork, tips of the two prongs.
struct Branch {
    QPointF foot, fork, backTip, frontTip;
};
// The branches mirror each other about x 71, the middle of 21 and 121, which is also kPotX. Moving
// one side alone would leave the pot off centre.
constexpr double kLeftX = 21.0;
constexpr double kRightX = 121.0;
const std::array<Branch, 2> kBranches = {{
    {{kLeftX, kGroundY}, {kLeftX + 0.5, 42.0}, {kLeftX - 8.0, 21.0}, {kLeftX + 7.0, 23.0}},
    {{kRightX, kGroundY}, {kRightX - 0.5, 42.0}, {kRightX + 8.0, 21.0}, {kRightX - 7.0, 23.0}},
}};

// The pole resting in the forks.
constexpr double kPoleLeft = 7.0;
constexpr double kPoleRight = 135.0;
constexpr double kPoleY = 33.0;
constexpr double kPoleThickness = 6.0;

// The pot.
constexpr double kPotX = 71.0;
constexpr double kRimY = 62.0;
constexpr double kRimRx = 27.5;
constexpr double kRimRy = 5.8;
constexpr double kPotBottom = 100.0;

// Flames: centre of the base, base y, width, height, lean of the tip.
struct Flame {
    double x, base, width, height, lean;
};
const std::array<Flame, 6> kOuterFlames = {{
    {52, 137, 12, 22, -5},
    {61, 135, 17, 36, -4},
    {71, 135, 24, 45, 1},
    {82, 135, 17, 34, 5},
    {91, 137, 12, 22, 6},
    {67, 136, 10, 30, -8},
}};
const std::array<Flame, 4> kInnerFlames = {{
    {62, 135, 11, 24, -2},
    {71, 135, 15, 33, 1},
    {81, 135, 11, 23, 3},
    {75, 136, 7, 18, 6},
}};
const std::array<Flame, 2> kCoreFlames = {{
    {70, 136, 9, 18, 0},
    {77, 137, 5, 10, 2},
}};

// Grass blades: offset from the tuft's centre, half width at the foot,
// height, lean of the tip.
struct Blade {
    double dx, halfWidth, height, lean;
};
const std::array<Blade, 8> kTuft = {{
    {-6, 1.6, 9, -6},
    {-4, 1.8, 14, -4},
    {-2, 1.7, 11, -1},
    {0, 2.0, 16, 1},
    {2, 1.7, 12, 4},
    {4, 1.8, 15, 6},
    {6, 1.5, 9, 7},
    {-1, 1.5, 7, -3},
}};

// Steam wisps: start above the food, then control points upwards.
const std::array<std::array<QPointF, 4>, 3> kSteamWisps = {{
    {{{61, 59}, {53, 47}, {68, 37}, {56, 18}}},
    {{{71, 58}, {79, 45}, {63, 32}, {73, 8}}},
    {{{81, 59}, {90, 48}, {76, 40}, {88, 20}}},
}};

// Soft edges: wide and faint first, narrow and denser on top.
const std::array<std::pair<double, int>, 3> kSteamStrokes = {{{6.5, 45}, {4.2, 70}, {2.2, 110}}};

// Food floating on the stew: kind (0 potato, 1 carrot, 2 herb), centre.
struct Morsel {
    int kind;
    double x, y;
};
// Nothing clips the food, so it has to lie inside the stew's ellipse, 24.3 by 3.6 around (71, 63).
// The carrot at x 92 is 21 from the middle and fits with its radius of 1.4.
const std::array<Morsel, 12> kMorsels = {{
    {0, 58, 62.4},
    {0, 75, 63.6},
    {0, 86, 62.2},
    {0, 67, 61.2},
    {1, 63, 63.8},
    {1, 80, 61.0},
    {1, 92, 63.0},
    {1, 51, 62.6},
    {2, 70, 63.9},
    {2, 84, 64.2},
    {2, 56, 61.0},
    {2, 77, 60.8},
}};

void StrokeStick(QPainter& p, const QPainterPath& path, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBarkDark, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kBark, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kBarkLight, width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-width * 0.22, -width * 0.12));
}

// A quadratic curve whose control point is the midpoint plus bend. The curve moves only half as
// far: a bend of 1.2 bows a stem by 0.6. The default bend gives a straight line.
QPainterPath Line(QPointF from, QPointF to, QPointF bend = {}) {
    QPainterPath path(from);
    path.quadTo((from + to) / 2 + bend, to);
    return path;
}

// Leaves out the front prong, which DrawFrontProng adds once the pole is in place. The round caps
// hide the joint at the fork.
void DrawStem(QPainter& p, const Branch& b) {
    StrokeStick(p, Line(b.foot, b.fork, {1.2, 0}), 5.0);
    StrokeStick(p, Line(b.fork, b.backTip, {-0.8, 0.5}), 3.4);
    // A knot halfway up.
    p.setPen(QPen(kBarkDark, 1.0));
    const QPointF knot = (b.foot + b.fork) / 2 + QPointF(0.8, 10);
    p.drawLine(knot, knot + QPointF(2.0, -1.5));
}

void DrawFrontProng(QPainter& p, const Branch& b) {
    StrokeStick(p, Line(b.fork, b.frontTip, {0.6, 0.6}), 3.2);
}

void DrawPole(QPainter& p) {
    const QRectF pole(kPoleLeft, kPoleY - kPoleThickness / 2, kPoleRight - kPoleLeft,
                      kPoleThickness);
    QLinearGradient shade(0, pole.top(), 0, pole.bottom());
    shade.setColorAt(0.0, kBarkLight);
    shade.setColorAt(0.35, kBark);
    shade.setColorAt(1.0, kBarkDark);
    p.setPen(QPen(kBarkDark, 0.8));
    p.setBrush(shade);
    p.drawRoundedRect(pole, 2.5, 2.5);
    // Bark streaks along the pole.
    p.setPen(QPen(QColor(80, 48, 22, 160), 0.7));
    // Streaks are 7 long and start at 16, 33 and so on up to 118. The limit of 127 keeps the last
    // one, which ends at 125, clear of the sawn end.
    for (double x = kPoleLeft + 9; x < kPoleRight - 8; x += 17) {
        p.drawLine(QPointF(x, kPoleY + 0.6), QPointF(x + 7, kPoleY + 1.0));
    }
    // The sawn ends show the wood.
    p.setPen(QPen(kWoodRing, 0.8));
    p.setBrush(kWoodFace);
    for (double x : {kPoleLeft + 1.2, kPoleRight - 1.2}) {
        p.drawEllipse(QPointF(x, kPoleY), 1.6, kPoleThickness / 2 - 0.2);
    }
}

// Closed outline: up the left side to the tip, down the right side, then back along a shallow
// curve that rounds the foot. For {71, 135, 24, 45, 1} half is 12, so the foot runs from x 59 to
// 83 and the tip is (72, 90). The last control point is 6 below the base, so the flame sags by 3.
QPainterPath FlamePath(const Flame& f) {
    const double half = f.width / 2;
    const QPointF tip(f.x + f.lean, f.base - f.height);
    QPainterPath path(QPointF(f.x - half, f.base));
    path.cubicTo(QPointF(f.x - half - 1, f.base - f.height * 0.45),
                 QPointF(tip.x() - half * 0.5, f.base - f.height * 0.6), tip);
    path.cubicTo(QPointF(tip.x() + half * 0.15, f.base - f.height * 0.55),
                 QPointF(f.x + half + 1, f.base - f.height * 0.4), QPointF(f.x + half, f.base));
    path.quadTo(QPointF(f.x, f.base + half * 0.5), QPointF(f.x - half, f.base));
    return path;
}

template <std::size_t N>
void DrawFlames(QPainter& p, const std::array<Flame, N>& flames, QColor foot, QColor middle,
                QColor tip) {
    p.setPen(Qt::NoPen);
    for (const Flame& f : flames) {
        // Each flame gets a gradient of its own height, so short and tall ones both run through
        // all three colours. The sagging foot below the base keeps the foot colour.
        QLinearGradient g(0, f.base, 0, f.base - f.height);
        g.setColorAt(0.0, foot);
        g.setColorAt(0.45, middle);
        g.setColorAt(1.0, tip);
        p.setBrush(g);
        p.drawPath(FlamePath(f));
    }
}

void DrawGlow(QPainter& p) {
    QRadialGradient glow(QPointF(71, 134), 42);
    glow.setColorAt(0.0, QColor(255, 170, 60, 110));
    glow.setColorAt(0.6, QColor(255, 200, 120, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(71, 134), 42, 28);
    // Ashes under the fire.
    QRadialGradient ash(QPointF(71, 144.0), 34);
    ash.setColorAt(0.0, QColor(90, 80, 76, 150));
    ash.setColorAt(1.0, QColor(120, 110, 100, 0));
    p.setBrush(ash);
    p.drawEllipse(QPointF(71, 144.0), 36, 2.6);
}

// A split log: bark along its length and the light split face at one end.
void DrawLog(QPainter& p, QPointF from, QPointF to, double thickness) {
    const QLineF axis(from, to);
    p.save();
    // From here the log lies along the x axis from 0 to its length, and the numbers below are in
    // its own coordinates; the gradient turns with it. QLineF measures angles counter-clockwise
    // while rotate turns clockwise, hence the minus. From (35, 144) to (104, 125) the angle is
    // about 15.4 degrees and the length about 71.6.
    p.translate(from);
    p.rotate(-axis.angle());
    const double length = axis.length();
    const QRectF body(0, -thickness / 2, length, thickness);
    QLinearGradient bark(0, body.top(), 0, body.bottom());
    bark.setColorAt(0.0, kBarkLight);
    bark.setColorAt(0.4, kBark);
    bark.setColorAt(1.0, kBarkDark);
    p.setPen(QPen(kBarkDark, 0.8));
    p.setBrush(bark);
    p.drawRoundedRect(body, 2, 2);
    // The split side runs along the top as a lighter strip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 160, 104));
    p.drawRect(QRectF(1.5, body.top() + 0.6, length - 3.5, thickness * 0.22));
    p.setPen(QPen(QColor(60, 36, 16, 140), 0.6));
    for (double x = 6; x < length - 6; x += 9) {
        p.drawLine(QPointF(x, thickness * 0.12), QPointF(x + 4, thickness * 0.18));
    }
    // Both ends show the pale split faces of a quartered log, with rings.
    for (const double end : {0.0, length}) {
        // Mirrors the face: out points away from the log, so the 1.5 lies beyond the end, and the
        // multiples of thickness reach back over the bark.
        const double out = end == 0.0 ? -1.0 : 1.0;
        QPainterPath face(QPointF(end, -thickness / 2));
        face.lineTo(QPointF(end + out * 1.5, thickness / 2));
        face.quadTo(QPointF(end - out * thickness * 0.5, thickness * 0.8),
                    QPointF(end - out * thickness * 0.75, -thickness * 0.1));
        face.closeSubpath();
        p.setPen(QPen(kWoodRing, 0.7));
        p.setBrush(kWoodFace);
        p.drawPath(face);
        p.setPen(QPen(kWoodRing, 0.5));
        p.drawLine(QPointF(end - out * 0.3, -thickness * 0.2),
                   QPointF(end - out * thickness * 0.35, thickness * 0.25));
    }
    // Without this the next shapes would land in the log's rotated coordinates.
    p.restore();
}

// Sparks flying up beside the pot.
const std::array<QPointF, 5> kSparks = {{{44, 114}, {39, 104}, {99, 110}, {104, 99}, {95, 119}}};

void DrawSparks(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (const QPointF& s : kSparks) {
        p.setBrush(QColor(255, 150, 30, 90));
        p.drawEllipse(s, 1.6, 1.6);
        p.setBrush(QColor(255, 214, 90));
        p.drawEllipse(s, 0.7, 0.7);
    }
}

void DrawEmbers(QPainter& p) {
    const std::array<QPointF, 6> embers = {
        {{56, 143.5}, {63, 145}, {70, 144}, {78, 145.2}, {85, 143.6}, {74, 142.4}}};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < embers.size(); ++i) {
        p.setBrush(i % 2 == 0 ? QColor(240, 90, 20) : QColor(255, 180, 40));
        p.drawEllipse(embers[i], 1.4, 0.9);
    }
}

void DrawPot(QPainter& p) {
    QPainterPath body(QPointF(kPotX - kRimRx + 1, kRimY));
    body.cubicTo(QPointF(kPotX - kRimRx - 3, kRimY + 12),
                 QPointF(kPotX - kRimRx - 1, kPotBottom - 6),
                 QPointF(kPotX - 12, kPotBottom - 1.2));
    body.quadTo(QPointF(kPotX, kPotBottom + 1.5), QPointF(kPotX + 12, kPotBottom - 1.2));
    body.cubicTo(QPointF(kPotX + kRimRx + 1, kPotBottom - 6),
                 QPointF(kPotX + kRimRx + 3, kRimY + 12), QPointF(kPotX + kRimRx - 1, kRimY));
    body.closeSubpath();

    QRadialGradient iron(QPointF(kPotX - 6, kRimY + 18), 40, QPointF(kPotX - 12, kRimY + 12));
    iron.setColorAt(0.0, QColor(120, 120, 128));
    iron.setColorAt(0.22, QColor(62, 62, 68));
    iron.setColorAt(0.65, QColor(20, 20, 22));
    iron.setColorAt(1.0, QColor(4, 4, 4));
    p.setPen(QPen(QColor(8, 8, 8), 0.8));
    p.setBrush(iron);
    p.drawPath(body);

    // The fire lights the bottom of the pot.
    QLinearGradient firelight(0, kPotBottom + 1, 0, kPotBottom - 14);
    // Reuses the body outline, so the light can't spill outside the pot. It is strongest at y 101
    // and gone at 86; above that the transparent end colour continues and leaves the iron
    // unchanged.
    firelight.setColorAt(0.0, QColor(255, 120, 30, 130));
    firelight.setColorAt(1.0, QColor(255, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(firelight);
    p.drawPath(body);

    // A soft highlight on the left of the belly.
    QPainterPath shine(QPointF(kPotX - 20, kRimY + 9));
    shine.quadTo(QPointF(kPotX - 23, kRimY + 22), QPointF(kPotX - 14, kRimY + 31));
    p.setPen(QPen(QColor(255, 255, 255, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shine);

    // The rim, the dark inside wall and the food.
    p.setPen(QPen(QColor(72, 72, 78), 2.4));
    p.setBrush(QColor(22, 22, 24));
    p.drawEllipse(QPointF(kPotX, kRimY), kRimRx, kRimRy);
    QRadialGradient stew(QPointF(kPotX - 4, kRimY + 0.5), kRimRx);
    stew.setColorAt(0.0, QColor(214, 136, 58));
    stew.setColorAt(1.0, QColor(150, 78, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(stew);
    // Smaller than the rim and 1 lower, so the gap to the rim's line is 3.2 at the back but 1.2 at
    // the front, and the inside wall shows at the back.
    p.drawEllipse(QPointF(kPotX, kRimY + 1.0), kRimRx - 3.2, kRimRy - 2.2);
    for (const Morsel& m : kMorsels) {
        switch (m.kind) {
            case 0:
                p.setBrush(QColor(240, 222, 160));
                p.drawEllipse(QPointF(m.x, m.y), 2.3, 1.2);
                break;
            case 1:
                p.setBrush(QColor(238, 100, 24));
                p.drawEllipse(QPointF(m.x, m.y), 1.4, 0.9);
                break;
            default:
                p.setBrush(QColor(62, 140, 44));
                p.drawEllipse(QPointF(m.x, m.y), 0.9, 0.6);
                break;
        }
    }
    p.setPen(QPen(kIronLight, 0.8));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this runs from
    // 95 to 165 degrees, the rear left of the rim.
    p.drawArc(QRectF(kPotX - kRimRx, kRimY - kRimRy, 2 * kRimRx, 2 * kRimRy), 95 * 16, 70 * 16);

    // Ears for the handle.
    p.setPen(QPen(kIron, 1.8));
    // These are x 43 and 99, where DrawHandle's wire begins and ends, so the two must change
    // together. NoBrush is still set, which makes the ears open rings.
    for (double x : {kPotX - kRimRx - 0.5, kPotX + kRimRx + 0.5}) {
        p.drawEllipse(QPointF(x, kRimY + 3), 2.2, 2.2);
    }
}

// Two mirrored curves meet above the pole. Their top is 33 - 3 - 1 = 29, 1 above the pole's upper
// edge, so the wire follows when the pole's constants change.
void DrawHandle(QPainter& p) {
    const double top = kPoleY - kPoleThickness / 2 - 1.0;
    QPainterPath wire(QPointF(kPotX - kRimRx - 0.5, kRimY + 1));
    wire.cubicTo(QPointF(kPotX - kRimRx + 1, kRimY - 14), QPointF(kPotX - 10, top + 1),
                 QPointF(kPotX, top));
    wire.cubicTo(QPointF(kPotX + 10, top + 1), QPointF(kPotX + kRimRx - 1, kRimY - 14),
                 QPointF(kPotX + kRimRx + 0.5, kRimY + 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 34), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(170, 170, 180, 150), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire.translated(-0.4, -0.4));
}

void DrawSteam(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    for (const auto& w : kSteamWisps) {
        QPainterPath path(w[0]);
        path.cubicTo(w[1], w[2], w[3]);
        // The strokes blend over each other: the outer edge gets only the alpha of 45, about 18
        // percent cover, while the middle gets all three and reaches about 66 percent.
        for (const auto& [width, alpha] : kSteamStrokes) {
            QColor c = kSteamGrey;
            c.setAlpha(alpha);
            p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
        }
    }
}

// Each blade is two curves meeting at the tip. With cx 21, {0, 2.0, 16, 1} stands between x 19 and
// 23, 0.6 below the ground line, and its tip is (22, 129.5).
void DrawTuft(QPainter& p, double cx) {
    p.setPen(Qt::NoPen);
    for (const Blade& b : kTuft) {
        const double x = cx + b.dx;
        const QPointF tip(x + b.lean, kGroundY - b.height);
        QPainterPath blade(QPointF(x - b.halfWidth, kGroundY + 0.6));
        blade.quadTo(QPointF(x - b.halfWidth * 0.3, kGroundY - b.height * 0.6), tip);
        blade.quadTo(QPointF(x + b.halfWidth * 0.6, kGroundY - b.height * 0.5),
                     QPointF(x + b.halfWidth, kGroundY + 0.6));
        blade.closeSubpath();
        QLinearGradient g(0, kGroundY, 0, tip.y());
        g.setColorAt(0.0, kGrassDark);
        g.setColorAt(1.0, kGrassLight);
        p.setBrush(g);
        p.drawPath(blade);
    }
}

}  // namespace

QImage DrawIllustration() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be there before anything
    // translucent blends onto it.
    image.fill(kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    DrawGlow(p);
    // Rear prongs, pole, front prongs: this order seats the pole inside the forks.
    for (const Branch& b : kBranches) DrawStem(p, b);
    DrawPole(p);
    for (const Branch& b : kBranches) DrawFrontProng(p, b);

    // The crossed logs go behind the flames, which are layered from red to pale. The third log
    // then covers the flames' feet, and the embers lie on top of it.
    DrawLog(p, {35, 144}, {104, 125}, 7);
    DrawLog(p, {107, 144}, {38, 125}, 7);
    DrawFlames(p, kOuterFlames, QColor(255, 196, 40), QColor(255, 122, 22),
               QColor(222, 52, 12, 220));
    DrawFlames(p, kInnerFlames, QColor(255, 244, 150), QColor(255, 196, 44), QColor(255, 140, 24));
    DrawFlames(p, kCoreFlames, QColor(255, 255, 228), QColor(255, 240, 150), QColor(255, 214, 80));
    DrawLog(p, {47, 141.5}, {96, 141.5}, 7.5);
    DrawEmbers(p);
    DrawSparks(p);

    // Painted after the fire to hide the flame tips, the tallest of which reaches y 90, ten above
    // the pot's bottom. The steam goes before the handle so that the wire stays crisp.
    DrawPot(p);
    DrawSteam(p);
    DrawHandle(p);

    for (double x : {kLeftX, kRightX}) DrawTuft(p, x);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, kHeight - 1, kWidth, 1, kBottomLine);
    return image;
}

}  // namespace illustration
