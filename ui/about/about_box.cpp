/*
 * Builds a fixed-size dialog with the program's icon, its descriptive texts, two links and an OK
 * button, all placed by pixel coordinates. The links are rich-text labels whose activation hands a
 * shortcut file to Dialogs to open. Their text is wrapped in HTML, so it is translated and wrapped
 * again by hand when the language changes, while the other texts go through SetTranslated. The
 * same box can be shown many times, and each showing centres it and puts the focus on OK.
 */
#include "ui/about/about_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/common/centre_on_screen.h"
#include "ui/common/dialogs.h"
#include "ui/common/program_icon.h"
#include "ui/common/translated_texts.h"

namespace shesteran {
namespace {

// The size is in pixels, like the labels' rectangles, so the text keeps its proportion to them
// whatever the default font size.
QFont BoldFont(QFont font) {
  font.setBold(true);
  font.setPixelSize(11);
  return font;
}

// Has to equal the context written out in the QT_TRANSLATE_NOOP lines below, or the translations
// of the links are not found.
constexpr char kContext[] = "shesteran::TAboutBox";

QLabel* TextLabel(QWidget* parent, const char* name, const char* text, QRect place, bool wrap) {
  auto* label = new QLabel(parent);
  SetTranslated(label, "text", kContext, text);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setWordWrap(wrap);
  label->setFont(BoldFont(label->font()));
  label->setStyleSheet(QStringLiteral("color: black"));
  return label;
}

void SetLinkText(QLabel* label, const char* source) {
  const QString text = QCoreApplication::translate(kContext, source);
  // Escaping keeps a "&" or "<" in a translation from being read as markup. The href only makes
  // the text a link: the click handlers take no argument and ignore it.
  label->setText(QStringLiteral("<a href=\"#\" style=\"color: blue\">%1</a>").arg(text.toHtmlEscaped()));
  label->adjustSize();
}

// A link label sized to its text; a click on it runs `clicked`.
QLabel* LinkLabel(QWidget* parent, const char* name, const char* text, QPoint place) {
  auto* label = new QLabel(parent);
  SetLinkText(label, text);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(13);
  label->setFont(font);
  label->move(place);
  // SetLinkText measured the label in its former font, so it is sized again now that the font is
  // set.
  label->adjustSize();
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Kept as source text, not as a translation, so that changeEvent can translate it afresh into the
// language then in force.
constexpr const char* kMailLinkText = QT_TRANSLATE_NOOP("shesteran::TAboutBox", "Написать письмо автору");
constexpr const char* kWebLinkText = QT_TRANSLATE_NOOP("shesteran::TAboutBox", "Страница программы в интернете");

}  // namespace

// These flags leave a title bar without a system menu or close button.
TAboutBox::TAboutBox(Dialogs& dialogs, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialogs_(dialogs) {
  setObjectName(QStringLiteral("AboutBox"));
  SetTranslated(this, "windowTitle", kContext, QT_TR_NOOP("О программе"));
  setFixedSize(395, 274);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setGeometry(8, 8, 377, 225);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setGeometry(8, 8, 65, 57);
  icon->setScaledContents(true);
  icon->setPixmap(ProgramIcon());

  TextLabel(panel, "ProductName", QT_TR_NOOP("Программа Шестерана"), {88, 16, 240, 24}, true);
  TextLabel(panel, "Version", QT_TR_NOOP("Версия номер 2.0"), {88, 48, 240, 13}, false);
  TextLabel(panel, "Copyright", QT_TR_NOOP("Автор распространяет программу бесплатно."), {8, 80, 361, 40}, true);
  TextLabel(panel, "Comments",
            QT_TR_NOOP("Программа рассчитывает гитары металлорежущих станков любого типа, как "
                       "однопарные, так и двухпарные, и может хранить сведения об имеющихся "
                       "станках и их наборах шестерен."),
            {8, 160, 361, 57}, true);
  Label1 = LinkLabel(panel, "Label1", kMailLinkText, {24, 112});
  Label2 = LinkLabel(panel, "Label2", kWebLinkText, {24, 136});
  connect(Label1, &QLabel::linkActivated, this, &TAboutBox::Label1Click);
  connect(Label2, &QLabel::linkActivated, this, &TAboutBox::Label2Click);

  // "OK" is the toolkit's caption by name, the same in both languages.
  OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(168, 240, 73, 25);
  OKButton->setFont(BoldFont(OKButton->font()));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Done on every showing, since the box is kept between them and the user may have moved it.
  CentreOnScreen(*this);
  OKButton->setFocus();
  QDialog::showEvent(event);
}

void TAboutBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    SetLinkText(Label1, kMailLinkText);
    SetLinkText(Label2, kWebLinkText);
  }
  QDialog::changeEvent(event);
}

void TAboutBox::OKButtonClick() { accept(); }

// The file opens on behalf of the owner window, not of this box.
void TAboutBox::Label1Click() { dialogs_.OpenDocument(parentWidget(), QLatin1String(kMailShortcutFile)); }

void TAboutBox::Label2Click() { dialogs_.OpenDocument(parentWidget(), QLatin1String(kWebShortcutFile)); }

}  // namespace shesteran
