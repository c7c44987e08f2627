#pragma once
// The Instructions window: the usage text in a read-only memo. Created once at start-up,
// shown modally; it restores its position and size from section INSTR of the settings
// file each time it is shown and stores them each time it is closed.
#include <QDialog>
#include <string>

class QPlainTextEdit;

class TfrmInstructions : public QDialog {
  Q_OBJECT
public:
  // settingsFile: the settings file (<executable path>.ini) that FormShow and FormClose
  // read and write. The application runs FormCreate once after construction.
  explicit TfrmInstructions(std::string settingsFile, QWidget* parent = nullptr);

  QPlainTextEdit* lstInstructions;

  void setVisible(bool visible) override;
  void done(int result) override;

public slots:
  void FormCreate();  // fills the memo
  void FormShow();    // restores position and size (each time the window is shown)
  void FormClose();   // stores position and size (each time it is closed)

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  std::string settingsFile_;
};
