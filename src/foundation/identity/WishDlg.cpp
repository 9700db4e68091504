#include "foundation/identity/WishDlg.h"

#include "foundation/files/Execute.h"
#include "foundation/identity/RegMasterDlg.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int LineSpacing = 6;

QVBoxLayout* Section(const QString& heading, const QStringList& lines) {
    auto* title = new QLabel(heading);
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);

    auto* section = new QVBoxLayout;
    section->setSpacing(LineSpacing);
    section->addWidget(title);
    for (const QString& line : lines)
        section->addWidget(new QLabel(line));
    section->addSpacing(LineSpacing);
    return section;
}

QPushButton* Button(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

TWishDlg::TWishDlg(TRegMasterDlg& identity, QWidget* parent) : QDialog(parent), FIdentity(identity) {
    setWindowTitle("Wünsche/Feedback");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 13);
    layout->setSpacing(24);
    layout->addLayout(CreateWishSection());
    if (!identity.FeedbackURL.isEmpty())
        layout->addLayout(CreateRatingSection());
    layout->addWidget(buttons);
    SetFormSystemFont(*this);
}

QLayout* TWishDlg::CreateWishSection() {
    QPushButton* contact = Button("btnContact", "Kontakt mit uns aufnehmen");
    connect(contact, &QPushButton::clicked, &FIdentity, &TRegMasterDlg::ShowAboutDlg);

    QVBoxLayout* section =
        Section("Ich habe einen Wunsch", {"Ihnen fehlt eine bestimmte Funktion?", "Etwas sollte anders funktionieren?",
                                          "Wir ändern diese Software nach Ihren Wünschen."});
    section->addWidget(contact, 0, Qt::AlignLeft);
    return section;
}

QLayout* TWishDlg::CreateRatingSection() {
    QPushButton* feedback = Button("btnFeedback", "Bewertungsseite öffnen");
    connect(feedback, &QPushButton::clicked, this, &TWishDlg::OpenFeedbackPage);
    auto* like = new QToolButton;
    like->setText("Like!");
    like->setIcon(Icon("love"));
    like->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    like->setAutoRaise(true);
    connect(like, &QToolButton::clicked, this, &TWishDlg::OpenFeedbackPage);

    auto* row = new QHBoxLayout;
    row->addWidget(feedback);
    row->addWidget(like);
    row->addStretch();
    QVBoxLayout* section =
        Section(Format("Ihnen gefällt %s?", FIdentity.AppName()), {"Zeigen Sie es mit einem Klick!"});
    section->addLayout(row);
    return section;
}

void TWishDlg::OpenFeedbackPage() const {
    // Not through Format: an address may hold escapes such as "%20d".
    OpenDocument(QString(FIdentity.FeedbackURL).replace("%s", FIdentity.ProgID.toLower()));
}
