// Writes the icon's pictures as PNG files through libpng.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace icon {

// Both return an empty string on success, else libpng's or the system's
// message. The files carry no time stamp, resolution or other varying chunk,
// so the same image always gives the same bytes.

// `indices` is a Format_Indexed8 image whose colour table has at most 16
// entries; entries with alpha below 255 go into the PNG's transparency chunk.
// Written with 4 bits a pixel.
std::string WriteIndexedPng(const QImage& indices, const char* path);

// Any image, written with 8 bits a channel and straight (not premultiplied) alpha.
std::string WriteRgbaPng(const QImage& picture, const char* path);

// The bytes WriteRgbaPng writes, for a file that embeds a PNG (the .ico).
std::string EncodeRgbaPng(const QImage& picture, std::vector<unsigned char>& bytes);

// Writes `bytes` to `path`, replacing the file.
std::string WriteFile(const std::vector<unsigned char>& bytes, const char* path);

}  // namespace icon
