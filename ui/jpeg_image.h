#pragma once
// JPEG decoding with libjpeg, called directly (the About window's picture).
#include <QByteArray>
#include <QImage>

// The picture in bytes as a 24-bit RGB image; a null image when the bytes are no
// readable JPEG.
QImage DecodeJpeg(const QByteArray& bytes);
