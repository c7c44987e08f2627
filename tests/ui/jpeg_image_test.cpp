#include "ui/jpeg_image.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray Picture() {
  QFile file(BRENNICK_SOURCE_DIR "/ui/resources/about.jpg");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JpegImage, DecodesTheAboutPicture) {
  const QByteArray bytes = Picture();
  ASSERT_FALSE(bytes.isEmpty());
  const QImage image = DecodeJpeg(bytes);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(141, 183));
  // Dusk sky on top, dark hills at the bottom.
  EXPECT_GT(qGray(image.pixel(70, 2)), 0);
  EXPECT_LT(qGray(image.pixel(70, 180)), qGray(image.pixel(5, 120)));
}

TEST(JpegImage, BytesThatAreNoJpegGiveANullImage) {
  const QByteArray whole = Picture();
  ASSERT_GT(whole.size(), 400);
  for (const QByteArray& bytes : {QByteArray(), QByteArray("not a picture at all"), whole.left(20)}) {
    EXPECT_TRUE(DecodeJpeg(bytes).isNull()) << bytes.size();
  }
  // Cut in the middle of the picture's data: libjpeg fills the rest, no crash.
  EXPECT_EQ(DecodeJpeg(whole.left(whole.size() / 2)).size(), QSize(141, 183));
}

}  // namespace
