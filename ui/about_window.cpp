#include "ui/about_window.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/app_ver_info.h"
#include "platform/date_time.h"
#include "platform/wide_text.h"
#include "ui/application_title.h"
#include "ui/jpeg_image.h"

namespace {

// The longest name a 256-byte buffer holds with its closing NUL.
constexpr size_t kLongestName = 255;

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const char* caption = nullptr) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setText(caption != nullptr ? caption : name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A label of fixed size whose text wraps within it.
QLabel* MakeFixedLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                       bool wrap, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  QLabel* label = MakeLabel(parent, name, left, top);
  label->setFixedSize(width, height);
  label->setWordWrap(wrap);
  label->setAlignment(alignment);
  return label;
}

QString FromWide(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

TfrmAbout::TfrmAbout(const std::string& exePath, QWidget* parent) : QDialog(parent), exePath_(exePath) {
  setObjectName("frmAbout");
  setWindowTitle("About");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(509, 377);
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);

  lblCopyright = MakeFixedLabel(this, "lblCopyright", 252, 292, 245, 13, false, Qt::AlignRight | Qt::AlignTop);
  lblComment = MakeFixedLabel(this, "lblComment", 8, 321, 337, 39, true);
  lblProductname = MakeLabel(this, "lblProductname", 8, 292);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(8, 16, 489, 264);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QPalette panelColours = colours;
  panelColours.setColor(QPalette::Window, QColor(64, 64, 64));
  Panel1->setPalette(panelColours);
  Panel1->setAutoFillBackground(true);

  lblVersion = MakeLabel(Panel1, "lblVersion", 304, 31);
  lblFilename = MakeLabel(Panel1, "lblFilename", 304, 15);
  lblDescription = MakeFixedLabel(Panel1, "lblDescription", 176, 94, 241, 44, true);
  lblDate = MakeLabel(Panel1, "lblDate", 304, 48);
  Label1 = MakeLabel(Panel1, "Label1", 176, 15, "Executable:");
  Label2 = MakeLabel(Panel1, "Label2", 176, 31, "Version:");
  Label3 = MakeLabel(Panel1, "Label3", 176, 48, "Date/Time:");
  Label4 = MakeLabel(Panel1, "Label4", 176, 65, "Author:");
  lblAuthor = MakeLabel(Panel1, "lblAuthor", 304, 65);

  imgAbout = new QLabel(Panel1);
  imgAbout->setObjectName("imgAbout");
  imgAbout->setGeometry(12, 11, 149, 193);
  imgAbout->setAlignment(Qt::AlignCenter);
  // The picture is a resource of the program (linked from this static library, hence
  // the explicit initialisation); libjpeg decodes it.
  Q_INIT_RESOURCE(about_picture);
  QFile picture(":/brennick/about.jpg");
  if (picture.open(QIODevice::ReadOnly)) {
    const QImage image = DecodeJpeg(picture.readAll());
    if (!image.isNull()) imgAbout->setPixmap(QPixmap::fromImage(image));
  }

  lblChanges = MakeFixedLabel(Panel1, "lblChanges", 176, 173, 297, 80, true);
  Label5 = MakeLabel(Panel1, "Label5", 176, 154, "Latest changes:");

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(408, 327, 89, 33);
  connect(Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
}

void TfrmAbout::FormCreate() {
  setWindowTitle("About " + ApplicationTitle(exePath_));
  TAppVerInfo info(Utf8ToWide(exePath_));
  VersionTranslation = info.GetTranslation();
  lblProductname->setText(FromWide(info.GetProductName(VersionTranslation)).toUpper());
  lblProductname->adjustSize();
  lblFilename->setText(QString::fromUtf8(ExtractFileName(exePath_)));
  lblFilename->adjustSize();
  lblDate->setText(QString::fromUtf8(DateTimeToStr(FileDateToDateTime(FileAge(exePath_)))));
  lblDate->adjustSize();
  lblVersion->setText(FromWide(info.GetFileVersion(VersionTranslation)));
  lblVersion->adjustSize();
  lblDescription->setText(FromWide(info.GetFileDescription(VersionTranslation)));
  lblAuthor->setText(FromWide(info.GetAuthor(VersionTranslation)));
  lblAuthor->adjustSize();
  lblChanges->setText(FromWide(info.GetChanges(VersionTranslation)));
  lblComment->setText(FromWide(info.GetComments(VersionTranslation)));
  lblCopyright->setText(FromWide(info.GetLegalCopyright(VersionTranslation)));
}

void TfrmAbout::Button1Click() { close(); }

void TfrmAbout::setVisible(bool visible) {
  // Centred on the screen each time it is shown.
  if (visible && !isVisible()) {
    if (const QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
  }
  QDialog::setVisible(visible);
}

std::string TfrmAbout::GetExeFileName() { return ExtractFileName(ExeFileName()); }

std::string TfrmAbout::NameThatFits(std::string name) {
  return name.size() <= kLongestName ? name : std::string();
}

std::string TfrmAbout::GetUserName() { return NameThatFits(UserName()); }

std::string TfrmAbout::GetComputerName() { return NameThatFits(ComputerName()); }

std::string TfrmAbout::GetUserAtComputer() { return GetUserName() + "@" + GetComputerName(); }
