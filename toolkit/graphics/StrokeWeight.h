// Whether a face that calls itself bold really draws heavier strokes than its
// family's regular face. Told from the outlines, not from the names or weight
// classes, which some faces state without drawing them.
#pragma once

#include <optional>

class QRawFont;

namespace toolkit {

struct FontFile;

// True when `face` covers clearly more area than `regular` over the same
// letters (Latin and Cyrillic stems and bowls), at the same size.
bool HasHeavierStrokes(const QRawFont& face, const QRawFont& regular);
// The same from the faces' TrueType outlines (their cmap, head, loca and glyf
// tables), without opening either as a font engine; none when either face
// has no such outlines, or has letters whose composites are their own
// components or nest or join beyond what a sound face needs.
std::optional<bool> HasHeavierStrokes(const FontFile& face, const FontFile& regular);

// The area that those letters' outlines enclose, in square ems: as the
// engine draws them, and exactly from the TrueType tables.
double InkArea(const QRawFont& face);
std::optional<double> InkArea(const FontFile& face);

}  // namespace toolkit
