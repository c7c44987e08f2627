#pragma once
// The About window: what the executable says about itself (version block, file name
// and date) beside the program's picture. Created once at start-up and shown modally.
// Other windows read lblVersion, lblChanges and lblCopyright and call GetExeFileName
// and GetUserAtComputer.
#include <QDialog>
#include <QString>
#include <string>

#include "platform/paths.h"

class QFrame;
class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
  Q_OBJECT
public:
  // Builds the window with its designed captions; the application runs FormCreate once
  // afterwards. exePath is the file the window describes: the running executable unless
  // a test names another.
  explicit TfrmAbout(const std::string& exePath = ExeFileName(), QWidget* parent = nullptr);

  // Services for the rest of the shell; they do not depend on the window.
  // The running executable's file name without its folder.
  static std::string GetExeFileName();
  // The user's login name, and the computer's name; "" when the system cannot tell or
  // the name does not fit 255 bytes.
  static std::string GetUserName();
  static std::string GetComputerName();
  // GetUserName + "@" + GetComputerName.
  static std::string GetUserAtComputer();
  // name as the two above give it: "" when it does not fit 255 bytes.
  static std::string NameThatFits(std::string name);

  // Components, in the order of the window's design.
  QLabel* lblCopyright;
  QLabel* lblComment;
  QLabel* lblProductname;
  QFrame* Panel1;
  QLabel* lblVersion;
  QLabel* lblFilename;
  QLabel* lblDescription;
  QLabel* lblDate;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* lblAuthor;
  QLabel* imgAbout;
  QLabel* lblChanges;
  QLabel* Label5;
  QPushButton* Button1;

  void setVisible(bool visible) override;

public slots:
  // Fills the caption and the value labels from the executable's version block.
  // Throws EOSError when the block cannot be read; the labels not yet filled then keep
  // their own names as captions.
  void FormCreate();
  void Button1Click();

private:
  std::string exePath_;
  std::u16string VersionTranslation;  // the executable's translation list
};
