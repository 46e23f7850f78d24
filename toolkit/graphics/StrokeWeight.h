// Whether a face that calls itself bold really draws heavier strokes than its
// family's regular face. Told from the outlines, not from the names or weight
// classes, which some faces state without drawing them.
#pragma once

class QRawFont;

namespace toolkit {

// True when `face` covers clearly more area than `regular` over the same
// letters (Latin and Cyrillic stems and bowls), at the same size.
bool HasHeavierStrokes(const QRawFont& face, const QRawFont& regular);

}  // namespace toolkit
