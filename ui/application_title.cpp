#include "ui/application_title.h"

#include "platform/paths.h"

QString ApplicationTitle(const std::string& exePath) {
  QString name = QString::fromUtf8(ExtractFileName(exePath));
  const qsizetype point = name.indexOf(u'.');
  if (point >= 0) name.truncate(point);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}
