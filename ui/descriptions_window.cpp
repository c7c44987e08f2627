#include "ui/descriptions_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>

#include "platform/ini_file.h"
#include "ui/anchors.h"
#include "ui/key_preview.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace {

constexpr int kDesignWidth = 685;
constexpr int kDesignHeight = 462;
// The client area of a page of the page control at its designed size.
constexpr int kPageWidth = 645;
constexpr int kPageHeight = 285;
constexpr QRect kPagesRect(16, 16, 653, 313);  // the page control in the window
constexpr QRect kMemoRect(16, 19, 613, 246);   // each memo on its page
constexpr int kMaxMemoLine = 4096;

// The page control. Qt places its pages only while it is shown; it also tells the page
// size it will give them at a size of its own, worked out the way Qt does it then.
class TPageControl : public QTabWidget {
public:
  using QTabWidget::QTabWidget;
  QSize PageSizeAt(QSize size) const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
  }
};

QFont FixedFont() {
  QFont font("Consolas");
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(12);
  return font;
}

QWidget* Page(QTabWidget* pages, const char* name, const char* caption) {
  auto* page = new QWidget(pages);
  page->setObjectName(name);
  pages->addTab(page, caption);
  return page;
}

QPlainTextEdit* Memo(QWidget* page, const char* name) {
  auto* memo = new QPlainTextEdit(page);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setFont(FixedFont());
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setPlainText(name);
  auto* anchors = new TAnchors(page, QSize(kPageWidth, kPageHeight));
  anchors->Place(memo, kMemoRect, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  return memo;
}

QLabel* SummaryLabel(QWidget* parent, TAnchors* anchors, const char* name, int top) {
  auto* label = new QLabel(name, parent);
  label->setObjectName(name);
  label->setFont(FixedFont());
  label->setTextFormat(Qt::PlainText);
  anchors->Place(label, QRect(36, top, 525, 15), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  return label;
}

}  // namespace

TfrmMizDescr::TfrmMizDescr(TfrmMainZovUriv& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      main_(mainWindow) {
  setObjectName("frmMizDescr");
  setWindowTitle("Mission Descriptions");
  QFont font("Tahoma");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);
  resize(kDesignWidth, kDesignHeight);
  setMinimumSize(kDesignWidth, kDesignHeight);
  auto* anchors = new TAnchors(this, QSize(kDesignWidth, kDesignHeight));

  tabPages = new TPageControl(this);
  tabPages->setObjectName("tabPages");
  tabPages->setFont(FixedFont());
  anchors->Place(tabPages, kPagesRect, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  tabMission = Page(tabPages, "tabMission", "Mission Description");
  tabBlues = Page(tabPages, "tabBlues", "Blues Tasking");
  tabReds = Page(tabPages, "tabReds", "Reds Tasking");
  tabNeutrals = Page(tabPages, "tabNeutrals", "Neutrals Tasking");
  memMission = ::Memo(tabMission, "memMission");
  memReds = ::Memo(tabReds, "memReds");
  memNeutrals = ::Memo(tabNeutrals, "memNeutrals");
  memBlues = ::Memo(tabBlues, "memBlues");

  btnWordWrap = new QToolButton(this);
  btnWordWrap->setObjectName("btnWordWrap");
  btnWordWrap->setAutoRaise(true);
  btnWordWrap->setCheckable(true);
  btnWordWrap->setToolTip("Toggle word wrap");
  btnWordWrap->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  btnWordWrap->setIconSize(QSize(16, 16));
  btnWordWrap->setFocusPolicy(Qt::NoFocus);
  anchors->Place(btnWordWrap, QRect(616, 384, 33, 33), Qt::RightEdge | Qt::BottomEdge);
  connect(btnWordWrap, &QToolButton::clicked, this, [this] { RunGuarded([this] { btnWordWrapClick(); }, this); });

  barDescription = new QStatusBar(this);
  barDescription->setObjectName("barDescription");
  barDescription->setSizeGripEnabled(false);
  anchors->Place(barDescription, QRect(0, kDesignHeight - 19, kDesignWidth, 19),
                 Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

  lblMizName = SummaryLabel(this, anchors, "lblMizName", 346);
  lblFileDateTime = SummaryLabel(this, anchors, "lblFileDateTime", 368);
  lblMizTheatre = SummaryLabel(this, anchors, "lblMizTheatre", 390);
  lblMizDateTime = SummaryLabel(this, anchors, "lblMizDateTime", 412);

  keyPreview_ = new TKeyPreview(this, [this](int key, Qt::KeyboardModifiers shift) {
    RunGuarded([&] { FormKeyDown(key, shift); }, this);
  });
  main_.SetDescriptionsWindow(this);
}

TfrmMizDescr::~TfrmMizDescr() {
  if (main_.DescriptionsWindow() == this) main_.SetDescriptionsWindow(nullptr);
}

void TfrmMizDescr::FormCreate() {
  {
    const TIniFile ini(main_.Paths().SettingsFile);
    move(x(), ini.ReadInteger("DESCR", "Top", y()));
    move(ini.ReadInteger("DESCR", "Left", x()), y());
    resize(width(), ini.ReadInteger("DESCR", "Height", height()));
    resize(ini.ReadInteger("DESCR", "Width", width()), height());
    btnWordWrap->setChecked(ini.ReadBool("DESCR", "WordWrap", true));
  }
  btnWordWrapClick();
  tabPages->setCurrentWidget(tabMission);
}

void TfrmMizDescr::FormShow() {}

void TfrmMizDescr::FormClose() {
  TIniFile ini(main_.Paths().SettingsFile);
  ini.WriteInteger("DESCR", "Top", y());
  ini.WriteInteger("DESCR", "Left", x());
  ini.WriteInteger("DESCR", "Height", height());
  ini.WriteInteger("DESCR", "Width", width());
  ini.WriteBool("DESCR", "WordWrap", btnWordWrap->isChecked());
}

void TfrmMizDescr::btnWordWrapClick() {
  const auto mode = btnWordWrap->isChecked() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  for (QPlainTextEdit* memo : {memMission, memBlues, memReds, memNeutrals}) memo->setLineWrapMode(mode);
}

void TfrmMizDescr::FormCloseQuery() {
  // Only the toggle's state: its click action (show/hide, trace dump) does not run.
  main_.btnShowDescr->setChecked(false);
}

void TfrmMizDescr::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  if (!(shift & Qt::ControlModifier) || !(shift & Qt::AltModifier)) return;
  if (key == Qt::Key_D) {
    main_.btnShowDescr->setChecked(false);
    main_.btnShowDescrClick();
  } else if (key == Qt::Key_W) {
    btnWordWrap->setChecked(!btnWordWrap->isChecked());
    btnWordWrapClick();
  }
}

void TfrmMizDescr::Close() {
  FormCloseQuery();
  // A settings file that cannot be written does not keep the window open: the caller
  // shows the error once, and nothing closes the window (and writes) a second time.
  try {
    FormClose();
  } catch (...) {
    hide();
    throw;
  }
  hide();
}

void TfrmMizDescr::closeEvent(QCloseEvent* event) {
  // Closing only hides the window; its settings are stored each time.
  FormCloseQuery();
  RunGuarded([this] { FormClose(); }, this);
  event->accept();
}

void TfrmMizDescr::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  laidOut_ = true;
  RunGuarded([this] { FormShow(); }, this);
}

QPlainTextEdit* TfrmMizDescr::Memo(TDescrMemo memo) const {
  switch (memo) {
    case TDescrMemo::Mission: return memMission;
    case TDescrMemo::Blues: return memBlues;
    case TDescrMemo::Reds: return memReds;
    case TDescrMemo::Neutrals: return memNeutrals;
  }
  return memMission;
}

QLabel* TfrmMizDescr::Label(TDescrLabel label) const {
  switch (label) {
    case TDescrLabel::MizName: return lblMizName;
    case TDescrLabel::FileDateTime: return lblFileDateTime;
    case TDescrLabel::MizTheatre: return lblMizTheatre;
    case TDescrLabel::MizDateTime: return lblMizDateTime;
  }
  return lblMizName;
}

void TfrmMizDescr::AddMemoLine(TDescrMemo memo, const QString& line) {
  pendingLines_[static_cast<size_t>(memo)].append(line);
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { FlushMemoLines(); }, Qt::QueuedConnection);
  }
}

void TfrmMizDescr::ClearMemo(TDescrMemo memo) {
  pendingLines_[static_cast<size_t>(memo)].clear();
  // A run clears each memo twice (its clearing step, then the analysis): the second finds
  // it empty, and clearing an empty document still builds it anew.
  QPlainTextEdit* edit = Memo(memo);
  if (!edit->document()->isEmpty()) edit->clear();
}

void TfrmMizDescr::FlushMemoLines() const {
  flushQueued_ = false;
  for (TDescrMemo which : {TDescrMemo::Mission, TDescrMemo::Blues, TDescrMemo::Reds, TDescrMemo::Neutrals}) {
    QStringList& lines = pendingLines_[static_cast<size_t>(which)];
    if (lines.isEmpty()) continue;
    QPlainTextEdit* memo = Memo(which);
    // What appending the lines one by one gives: an append starts a new line unless the
    // memo is still empty, so empty lines at the start of an empty memo leave no trace.
    // The append below starts the first line's; the text starts each further one.
    bool empty = memo->document()->isEmpty();
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0 && !empty) text += u'\n';
      text += lines[i];
      empty = empty && lines[i].isEmpty();
    }
    lines.clear();
    if (!(memo->document()->isEmpty() && text.isEmpty())) memo->appendPlainText(text);
  }
}

qreal TfrmMizDescr::WrapWidth() const {
  // All four memos have the size of the one on the page in front; the memos on the
  // hidden pages learn theirs only when their page is shown, so that one's width counts.
  const auto* front = tabPages->currentWidget()->findChild<QPlainTextEdit*>();
  if (front == nullptr) return 0;
  const qreal margins = 2 * front->document()->documentMargin();
  if (laidOut_) return front->viewport()->width() - margins;
  // A window never shown has laid nothing out. Its memos get their width when it first
  // shows at its present size: the page control anchored in the window, the page it then
  // gives, the designed memo anchored on that page, less the memo's frame and its vertical
  // scroll bar (always on).
  const QSize grown = size() - QSize(kDesignWidth, kDesignHeight);
  const QSize page = static_cast<const TPageControl*>(tabPages)->PageSizeAt(kPagesRect.size() + grown);
  const int memoWidth = kMemoRect.width() + page.width() - kPageWidth;
  const int chrome = front->width() - front->maximumViewportSize().width();
  return memoWidth - chrome - margins;
}

std::vector<std::string> TfrmMizDescr::MemoLines(TDescrMemo which) const {
  FlushMemoLines();
  const QPlainTextEdit* memo = Memo(which);
  const qreal width = WrapWidth();
  const bool wrapped = memo->lineWrapMode() != QPlainTextEdit::NoWrap && width > 0;
  QTextOption option;
  option.setWrapMode(memo->wordWrapMode());
  std::vector<QString> lines;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (!wrapped || text.isEmpty()) {
      lines.push_back(text);
      continue;
    }
    QTextLayout layout(text, memo->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      lines.push_back(text.mid(line.textStart(), line.textLength()));
    }
  }
  if (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
  std::vector<std::string> result;
  result.reserve(lines.size());
  for (const QString& line : lines) result.push_back(line.left(kMaxMemoLine).toStdString());
  return result;
}
