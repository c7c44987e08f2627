#pragma once
// The Instructions window: the usage text in a read-only memo. Created once at start-up,
// shown modally; it restores its position and size from section INSTR of the settings
// file each time it is shown and stores them each time it is closed.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;

// What the window needs of the settings file: integer keys. One object is one pass
// over the file: opened for the pass, released at its end.
class TIntegerSettings {
public:
  virtual ~TIntegerSettings() = default;
  // The stored integer, or defaultValue when the key is missing or holds no integer.
  virtual int ReadInteger(const std::string& section, const std::string& key, int defaultValue) = 0;
  virtual void WriteInteger(const std::string& section, const std::string& key, int value) = 0;
};
// Opens the settings file for one pass.
using TOpenIntegerSettings = std::function<std::unique_ptr<TIntegerSettings>()>;

class TfrmInstructions : public QDialog {
  Q_OBJECT
public:
  explicit TfrmInstructions(QWidget* parent = nullptr);

  // Where FormShow and FormClose read and store INSTR/Top, Left, Height, Width. Without
  // one the window keeps its place and size only while the program runs.
  void SetSettingsOpener(TOpenIntegerSettings open) { openSettings_ = std::move(open); }

  QPlainTextEdit* lstInstructions;

  void setVisible(bool visible) override;
  void done(int result) override;

public slots:
  void FormCreate();  // fills the memo; run once by the constructor
  void FormShow();    // restores position and size
  void FormClose();   // stores position and size

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  TOpenIntegerSettings openSettings_;
};
