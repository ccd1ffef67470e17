#pragma once
// Picture files of one colour for the picture editor's tests.

#include <QColor>
#include <string>

// The bytes of a .bmp file, width x height, all colour.
std::string BitmapBytes(int width, int height, QColor colour);
// The bytes of an .ico file of one size x size image, all colour.
std::string IconBytes(int size, QColor colour);
