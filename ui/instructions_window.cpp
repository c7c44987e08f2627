#include "ui/instructions_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include "platform/ini_file.h"
#include "ui/message_box.h"

namespace {

// Where the usage text points for 7-Zip and its portable version.
#define README_POINTER "the web addresses listed in this program's README"

const char* const kInstructionLines[] = {
    "Brennick for DCS World",
    "",
    "This utility generates a tabular overview from a DCS World mission file (*.miz). The generated overview is a "
    "CSV file (comma-separated value) whereas the semi-colon (;) is the actual separation character.",
    "The CSV file can further be processed according to your needs and with your favorite tool, be it MSOffice or "
    "LibreOffice or whatever.",
    "",
    "Be aware that the utility may fail to generate an overview file because the processing strongly depends on the "
    "content/format of the .miz file. This content/format might change from one DCS update to another. If the "
    "utility gets stucked somehow without responding within reasonable time, then you probably have to abort the "
    "utility using the Windows Task Manager.",
    "The utility might also be unable to cope with certain scripted missions (but I am not sure about this).",
    "",
    "=======================================================================",
    "IMPORTANT:",
    "-----------------------------------------------------------------------",
    "a) This utility requires the 7-Zip tool on your PC in order to automatically un-zip a 'mission' file from a "
    ".miz archive. I recommend that you have the tool installed on your PC in favour of automatic detection of the "
    "7-Zip tool via Windows registry. For more information refer to " README_POINTER ".",
    "b) Alternatively you can also make use of the portable version which can be obtained through " README_POINTER
    ". However you should then have an according registry entry for the 'Path' to the executable. For a 'HowTo' "
    "refer to the utility's User Guide.",
    "c) It is strongly recommended to use the latest version of the 7-Zip tool.",
    "=======================================================================",
    "",
    "How to use the Brennick utility:",
    "",
    "1. Start the Brennick utility. The tool's main form pops up.",
    "",
    "2. Set the checkbox flags as desired.",
    "",
    "3. Drag'n'drop a DCS mission file (*.miz) onto the utility's main form.",
    "",
    "3a. You can also use the Open File Dialog to navigate to the location of the '.miz' file and to select a "
    "mission.",
    "",
    "4. Subsequently the automatic processing will scan the .miz archive and will report some information about the "
    "mission on the main form.",
    "",
    "5. For a log and an CSV overview file just click the 'Save' button.",
    "",
    "6. Repeat steps 2 to 5 for each DCS mission (.miz) of which you want to have an overview.",
    "",
    "All work is executed in a temporary working subfolder (tmp-overview-7z) which is automatically deleted after "
    "each overview run.",
    "",
};

#undef README_POINTER

constexpr const char* kSection = "INSTR";

}  // namespace

TfrmInstructions::TfrmInstructions(std::string settingsFile, QWidget* parent)
    : QDialog(parent), settingsFile_(std::move(settingsFile)) {
  setObjectName("frmInstructions");
  setWindowTitle("Instructions");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);
  move(268, 160);
  resize(585, 401);

  lstInstructions = new QPlainTextEdit(this);
  lstInstructions->setObjectName("lstInstructions");
  QFont memoFont("Calibri");
  memoFont.setStyleHint(QFont::SansSerif);
  memoFont.setPixelSize(13);
  lstInstructions->setFont(memoFont);
  lstInstructions->setReadOnly(true);
  lstInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  lstInstructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstInstructions->setGeometry(8, 8, 569, 384);
}

void TfrmInstructions::FormCreate() {
  for (const char* line : kInstructionLines) lstInstructions->appendPlainText(QString::fromUtf8(line));
  lstInstructions->moveCursor(QTextCursor::Start);
}

void TfrmInstructions::resizeEvent(QResizeEvent* event) {
  // The memo keeps its distance to all four sides.
  lstInstructions->setGeometry(8, 8, width() - 16, height() - 17);
  QDialog::resizeEvent(event);
}

// Top and Left are the window's outer position (its frame's top-left corner, as Qt's
// pos() and move() have it); Height and Width are the size inside the frame. Linux
// learns a window's frame only once it is on screen, so an outer size read back before
// that would grow the window by its frame on every start.
void TfrmInstructions::FormShow() {
  const TIniFile settings(settingsFile_);
  const int top = settings.ReadInteger(kSection, "Top", y());
  const int left = settings.ReadInteger(kSection, "Left", x());
  const int storedHeight = settings.ReadInteger(kSection, "Height", height());
  const int storedWidth = settings.ReadInteger(kSection, "Width", width());
  // One move: while hidden, a first move leaves x() and y() without the frame for a while.
  move(left, top);
  resize(storedWidth, storedHeight);
}

void TfrmInstructions::FormClose() {
  TIniFile settings(settingsFile_);
  settings.WriteInteger(kSection, "Top", y());
  settings.WriteInteger(kSection, "Left", x());
  settings.WriteInteger(kSection, "Height", height());
  settings.WriteInteger(kSection, "Width", width());
}

void TfrmInstructions::setVisible(bool visible) {
  if (visible && !isVisible()) FormShow();
  QDialog::setVisible(visible);
}

void TfrmInstructions::done(int result) {
  // Every way of closing (close box, Escape, a program's close()) passes here once. A
  // settings file that cannot be written is reported, and the window closes all the same.
  if (isVisible()) RunGuarded([this] { FormClose(); }, this);
  QDialog::done(result);
}
