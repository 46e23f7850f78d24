// Writes a palette image as a 4-bit indexed PNG through libpng.
#pragma once

#include <QImage>

#include <string>

namespace icon {

// `indices` is a Format_Indexed8 image whose colour table has at most 16
// entries; entries with alpha below 255 go into the PNG's transparency chunk.
// Returns an empty string on success, else libpng's or the system's message.
// The file carries no time stamp or other varying chunk, so the same image
// always gives the same bytes.
std::string WriteIndexedPng(const QImage& indices, const char* path);

}  // namespace icon
