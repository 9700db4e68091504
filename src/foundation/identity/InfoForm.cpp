#include "foundation/identity/InfoForm.h"

#include "foundation/files/Execute.h"
#include "foundation/identity/RegMasterDlg.h"
#include "foundation/text/Compose.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int SideMargin = 32;
constexpr int LineSpacing = 9;
/// Sets the comment apart from the copyright line above it.
constexpr int CommentSpacing = 16;
constexpr int MinHeaderWidth = 380;
constexpr int MaxNameWidth = 251;
constexpr int NamePointSize = 18;
constexpr QSize IconSize(48, 48);

/// An empty one takes no room.
QLabel* TextLabel(const QString& name, const QString& text) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToLf(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (text.isEmpty())
        label->hide();
    return label;
}

QLabel* LinkLabel(const QString& name, const QString& text, const QString& address) {
    QLabel* label = TextLabel(name, text);
    label->setTextFormat(Qt::RichText);
    label->setText("<a href=\"#\">" + text.toHtmlEscaped() + "</a>");
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, [address] { OpenDocument(address); });
    return label;
}

QLabel* NameLabel(const QString& appName) {
    QLabel* label = TextLabel("lProduktName", appName);
    QFont font;
    AssignMessageFont(font);
    font.setBold(true);
    font.setPointSize(NamePointSize);
    while (QFontMetrics(font).horizontalAdvance(appName) > MaxNameWidth && font.pointSize() > 1)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    return label;
}

QFrame* Rule() {
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

TInfoForm::TInfoForm(const TRegMasterDlg& identity, QWidget* parent) : QDialog(parent), FIdentity(identity) {
    setWindowTitle(identity.Caption.isEmpty() ? "Info über..." : identity.Caption);
    QLabel* copyright = TextLabel("lCopyright", identity.CopyrightText());
    QLabel* comment = TextLabel("lComment", identity.CommentText());
    comment->setWordWrap(true);
    if (!copyright->text().isEmpty())
        comment->setContentsMargins(0, CommentSpacing - LineSpacing, 0, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(SideMargin, 16, SideMargin, 13);
    body->setSpacing(LineSpacing);
    body->addWidget(copyright);
    body->addWidget(comment);
    body->addWidget(Rule());
    body->addLayout(CreateContact());
    body->addSpacing(16);
    body->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateHeader());
    layout->addWidget(Rule());
    layout->addLayout(body);
    SetFormSystemFont(*this);
    buttons->setFocus();
}

QWidget* TInfoForm::CreateHeader() {
    auto* icon = new QToolButton;
    icon->setObjectName("btnSysInfo");
    icon->setAutoRaise(true);
    icon->setIcon(QApplication::windowIcon().isNull() ? Icon("help-about") : QApplication::windowIcon());
    icon->setIconSize(IconSize);
    connect(icon, &QToolButton::clicked, this, &TInfoForm::CopyAppInfo);

    auto* header = new QWidget;
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    header->setMinimumWidth(MinHeaderWidth);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(SideMargin, 16, SideMargin, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    if (const TPicture& picture = FIdentity.VendorLogo; !picture.IsEmpty()) {
        auto* logo = new QLabel;
        logo->setPixmap(
            QPixmap::fromImage(FIdentity.VendorLogoTransparent ? picture.TransparentImage() : picture.Image()));
        logo->setContentsMargins(0, 0, 0, 12);
        grid->addWidget(logo, 0, 0, 1, 2);
    }
    grid->addWidget(icon, 1, 0, 2, 1);
    grid->addWidget(NameLabel(FIdentity.AppName()), 1, 1, Qt::AlignBottom);
    grid->addWidget(TextLabel("lVersion", ConcatWithSeparator(" ", FIdentity.Edition, "Version " + FIdentity.Version)),
                    2, 1);
    return header;
}

QLayout* TInfoForm::CreateContact() const {
    const QString mailTo =
        "mailto:" + FIdentity.EMail + "?subject=" + QString(FIdentity.ProductName).replace(u' ', "%20");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    grid->addWidget(TextLabel("lFirma", ConcatWithSeparator(CRLF, FIdentity.Firma, FIdentity.Firma2)), 0, 0, 1, 2);
    grid->addWidget(TextLabel("lAnschrift", FIdentity.Adresse.join(CRLF)), 1, 0);
    grid->addWidget(TextLabel("lTelFax", FIdentity.TelFax.join(CRLF)), 1, 1);
    grid->addWidget(LinkLabel("lHomepage", FIdentity.Homepage, FIdentity.Homepage), 2, 0);
    grid->addWidget(LinkLabel("lEMail", FIdentity.EMail, mailTo), 2, 1);
    return grid;
}

void TInfoForm::CopyAppInfo() const {
    if (Confirm("Kopiert Informationen über das Programm und System in die Zwischenablage. Über die Tasten Strg+C "
                "oder das Menü \"Bearbeiten | Einfügen\" können diese Infos in andere Programme, wie z.B. Ihr E-Mail "
                "Programm, kopiert werden.\r\n\r\nInfos jetzt kopieren?"))
        QApplication::clipboard()->setText(FIdentity.GetAppInfo());
}
