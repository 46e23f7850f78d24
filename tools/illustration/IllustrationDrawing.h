// The illustration beside the question: a black pot of food hanging from a
// pole on two forked branches over a camp fire of split logs, with steam,
// grass at the branches' feet and a light orange line along the bottom row.
#pragma once

#include <QImage>

namespace illustration {

inline constexpr int kWidth = 142;
inline constexpr int kHeight = 149;

QImage DrawIllustration();

}  // namespace illustration
