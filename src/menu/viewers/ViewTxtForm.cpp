#include "menu/viewers/ViewTxtForm.h"

#include "foundation/widgets/SizeGrip.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/QivBevel.h"
#include "menu/model/RichTextLinks.h"
#include "menu/model/RichTextLoaders.h"
#include "menu/model/RichTextStyles.h"
#include "menu/viewers/WindowPlacement.h"
#include "toolkit/io/Files.h"
#include "toolkit/richtext/RichView.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/WaitCursor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr QSize DesignSize(492, 366);
constexpr QSize MinimumSize(400, 340);
constexpr QSize UnstoredSize(500, 400);
constexpr QSize ButtonSize(91, 25);
constexpr int Margin = 10;
constexpr int Gap = 8;
constexpr int HeadingHeight = 49;
constexpr int HeadingMargin = 16;
constexpr int IconSize = 32;
constexpr double PrintMarginMm = 20;

void SetColor(QWidget& widget, QPalette::ColorRole role, TColor color) {
    if (color == clNone)
        return;
    QPalette colors = widget.palette();
    colors.setColor(role, ToQColor(color));
    widget.setPalette(colors);
}

TFont TextFontFor(const QFont& windowFont) {
    const bool suitable = SameText(windowFont.family(), u"Tahoma") || SameText(windowFont.family(), u"Segoe UI");
    return suitable ? TFont(windowFont.family(), qRound(PointSizeOf(windowFont))) : TFont("Arial", 9);
}

QPushButton* NewButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setMinimumSize(ButtonSize.expandedTo(button->sizeHint()));
    return button;
}

} // namespace

TViewTxtForm::TViewTxtForm(const TViewTxtDlg& settings, const TCustomIniFile& language, QWidget* parent)
    : QDialog(parent, Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      FSettings(settings), FView(new TRichView(this)) {
    SetFormSystemFont(*this);
    setWindowTitle(settings.Caption.isEmpty() ? "Hinweis" : settings.Caption);
    SetColor(*this, QPalette::Window, settings.Color);
    SetColor(*FView, QPalette::Base, settings.ColorMemo);
    FView->setObjectName("RichView");
    connect(FView, &TRichView::OnJump, this, &OpenJumpTarget);
    CreateMenu(language);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(Margin, Margin, Margin, Gap);
    body->setSpacing(Gap);
    body->addWidget(FView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    if (!settings.Title.isEmpty()) {
        layout->addWidget(CreateHeading());
        layout->addWidget(new TQivBevel(bsTopLine, this));
    }
    layout->addLayout(body, 1);
    body->addLayout(CreateButtons(language));
    new TSizeGrip(this);

    // Nobody is to accept a text by a stray Enter.
    findChild<QPushButton*>(settings.AcceptForm ? "btnCancel" : "btnOK")->setFocus();
    LoadText();
    ApplySize();
}

QWidget* TViewTxtForm::CreateHeading() {
    auto* heading = new QWidget(this);
    heading->setObjectName("pTitle");
    heading->setAutoFillBackground(true);
    heading->setMinimumHeight(HeadingHeight);
    SetColor(*heading, QPalette::Window, FSettings.ColorTitle == clNone ? clWindow : FSettings.ColorTitle);

    auto* picture = new QLabel;
    picture->setFixedSize(IconSize, IconSize);
    picture->setPixmap(FSettings.TitlePicture.IsEmpty()
                           ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize)
                           : QPixmap::fromImage(FSettings.TitlePicture.TransparentImage()));

    auto* title = new QLabel(ToLf(FSettings.Title));
    title->setObjectName("lTitle");
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    title->setFont(bold);
    SetColor(*title, QPalette::WindowText,
             FSettings.TitleTextColor == clNone ? clWindowText : FSettings.TitleTextColor);

    auto* layout = new QHBoxLayout(heading);
    layout->setContentsMargins(HeadingMargin, Gap, Margin, Gap);
    layout->setSpacing(HeadingMargin);
    layout->addWidget(picture);
    layout->addWidget(title, 1);
    return heading;
}

void TViewTxtForm::CreateMenu(const TCustomIniFile& language) {
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& name, const QString& caption, const QKeySequence& keys) {
        QAction* action = menu->addAction(language.ReadString("ViewTxt", name, caption), keys);
        action->setObjectName(name);
        addAction(action); // Its keys are to work while a button has the focus.
        return action;
    };
    QAction* selectAll = add("menSelAll", "Gesamten Text &markieren", QKeySequence::SelectAll);
    QAction* copy = add("menCopy", "In Zwischenablage &kopieren", QKeySequence::Copy);
    FPrint = add("menPrint", "Drucken...", {});
    FView->PopupMenu = menu;

    copy->setEnabled(false);
    connect(FView, &QTextEdit::copyAvailable, copy, &QAction::setEnabled);
    connect(selectAll, &QAction::triggered, FView, &QTextEdit::selectAll);
    connect(copy, &QAction::triggered, FView, &TRichView::Copy);
    connect(FPrint, &QAction::triggered, this, &TViewTxtForm::Print);
}

QLayout* TViewTxtForm::CreateButtons(const TCustomIniFile& language) {
    QPushButton* ok =
        NewButton("btnOK", FSettings.AcceptForm ? language.ReadString("ViewTxt", "btnAccept", "Akzeptieren")
                                                : language.ReadString("All", "btnOK", "OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* print = new QToolButton;
    print->setObjectName("btnPrint");
    print->setIcon(Icon("document-print"));
    print->setToolTip(FPrint->text().remove(u'&'));
    print->setFixedSize(ok->minimumHeight(), ok->minimumHeight());
    connect(print, &QToolButton::clicked, FPrint, &QAction::trigger);

    auto* layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(ok);
    if (FSettings.AcceptForm) {
        QPushButton* cancel = NewButton("btnCancel", language.ReadString("All", "btnCancel", "Abbrechen"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        layout->addWidget(cancel);
    }
    layout->addWidget(print);
    layout->addStretch();
    return layout;
}

void TViewTxtForm::LoadText() {
    TRichDocument& document = FView->Document();
    ResetRVStyle(document, {TextFontFor(font())});
    bool plain = FSettings.IsPlain();
    if (plain)
        document.AppendPlainText(FSettings.Text());
    else
        LoadRVFFromString(document, FSettings.Text());

    if (FileExists(FSettings.TextFile)) {
        if (const std::optional<TRichContent> file = ReadRichTextFile(FSettings.TextFile, document.BaseStyle()))
            document.Append(*file);
        plain |= !FSettings.TextFile.endsWith(".rvf", Qt::CaseInsensitive);
    }
    if (plain)
        MarkURLsInRichView(document, false);
    FView->ScrollToTop();
}

void TViewTxtForm::ApplySize() {
    setMinimumSize(MinimumSize);
    resize(DesignSize);
    PlaceViewer(*this, {.Size = {FSettings.Width, FSettings.Height},
                        .DefaultSize = UnstoredSize,
                        .IniName = FSettings.StoreSize ? FSettings.IniName : QString(),
                        .IniFormat = FSettings.IniFormat});
}

void TViewTxtForm::keyPressEvent(QKeyEvent* event) {
    if (!FSettings.AcceptForm && event->matches(QKeySequence::Cancel))
        accept();
    else
        QDialog::keyPressEvent(event);
}

void TViewTxtForm::Print() {
    if (FView->Document().isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    const auto paginate = [&] {
        const TWaitCursor waiting;
        printer.setPageMargins(QMarginsF() + PrintMarginMm, QPageLayout::Millimeter);
        return FView->Document().Paginated(printer);
    };
    printer.setDocName(QGuiApplication::applicationDisplayName());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, paginate()->pageCount());
    if (dialog.exec() == QDialog::Accepted)
        paginate()->print(&printer);
}
