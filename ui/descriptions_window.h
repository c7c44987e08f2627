#pragma once
// The descriptions window: the mission description and the three tasking texts on four
// pages, four summary labels, and the word-wrap toggle. The analysis writes its labels
// and memos through the main window; closing it only hides it.
#include <QStringList>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "model/host.h"

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TKeyPreview;
class TfrmMainZovUriv;

class TfrmMizDescr : public QWidget {
  Q_OBJECT
public:
  // Registers itself with the main window, which shows, hides and fills it.
  explicit TfrmMizDescr(TfrmMainZovUriv& mainWindow);
  ~TfrmMizDescr() override;

  // The components, named as designed.
  QTabWidget* tabPages;
  QWidget* tabMission;
  QWidget* tabBlues;
  QWidget* tabReds;
  QWidget* tabNeutrals;
  QPlainTextEdit* memMission;
  QPlainTextEdit* memReds;
  QPlainTextEdit* memNeutrals;
  QPlainTextEdit* memBlues;
  QToolButton* btnWordWrap;
  QStatusBar* barDescription;
  QLabel* lblMizName;
  QLabel* lblFileDateTime;
  QLabel* lblMizTheatre;
  QLabel* lblMizDateTime;

  void FormShow();
  void FormClose();  // stores DESCR; a settings file that cannot be written raises
  void btnWordWrapClick();
  void FormCloseQuery();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void FormCreate();

  // The window's close operation as the main window uses it at program end: the close
  // handlers run and the window hides, also when the settings cannot be written; that
  // error passes on to the caller.
  void Close();

  QPlainTextEdit* Memo(TDescrMemo memo) const;
  // The analysis's memo lines wait until control returns to the event loop (or until the
  // memo is read or cleared) and then go into the memo in one edit: a memo lays out a
  // line it gets on its own at once, lines it gets together only when it shows them.
  void AddMemoLine(TDescrMemo memo, const QString& line);
  void ClearMemo(TDescrMemo memo);
  void FlushMemoLines() const;
  QLabel* Label(TDescrLabel label) const;
  // The memo's lines as the control reports them: with word wrap on, a paragraph wider
  // than the memo gives the pieces it shows (or, before the window was first shown, the
  // pieces it will show); an empty last line is not reported; a line is cut at 4096
  // characters.
  std::vector<std::string> MemoLines(TDescrMemo memo) const;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // The width of the text that the memos wrap at.
  qreal WrapWidth() const;

  TfrmMainZovUriv& main_;
  TKeyPreview* keyPreview_ = nullptr;
  bool laidOut_ = false;  // shown at least once, so the memos know their width
  mutable std::array<QStringList, 4> pendingLines_;  // by TDescrMemo
  mutable bool flushQueued_ = false;
};
