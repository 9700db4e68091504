#include "components/fields/EditExtMemo.h"

#include "components/spelling/LiveSpelling.h"
#include "foundation/files/Execute.h"
#include "menu/model/RichTextLoaders.h"
#include "menu/model/RvfString.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/richtext/Rvf.h"
#include "toolkit/text/CommaText.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QScopedValueRollback>

namespace {

constexpr int ButtonSide = 21;
constexpr int ButtonGap = 2;
constexpr int PreferredEditorHeight = 80;

bool IsTextFile(const QString& fileName) {
    return QStringList{".RVF", ".RTF", ".TXT"}.contains(ExtractFileExt(fileName).toUpper());
}

void OfferOwnProgram(const QString& fileName) {
    if (Confirm(Format("Dateien mit der Endung %s können nicht direkt eingefügt werden.\r\n\r\nDas Einfügen ist "
                       "eventuell über die Zwischenablage möglich. Soll dazu die Datei \"%s\" mit der zugehörigen "
                       "Software geöffnet werden?",
                       ExtractFileExt(fileName).toUpper(), fileName)))
        OpenDocument(fileName);
}

Qt::ScrollBarPolicy ScrollPolicy(bool visible) {
    return visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

TEditExtMemo::TEditExtMemo(QWidget* parent) : TEditExtMain(parent), FEditor(new TRichEdit(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FEditor->setObjectName("rvValue");
    FEditor->setTabChangesFocus(true);
    SetInput(FEditor);
    connect(FEditor, &QTextEdit::textChanged, this, &TEditExtMemo::ContentChanged);
    connect(FEditor, &TRichView::OnJump, this, &TEditExtMemo::OnJump);
}

QString TEditExtMemo::Text() const {
    return FEditor->Document().isEmpty() ? FUnreadableText : FEditor->Document().ToRvf();
}

void TEditExtMemo::SetText(const QString& rvf) {
    ShowRvf(rvf);
}

bool TEditExtMemo::ShowRvf(const QString& rvf) {
    const QScopedValueRollback loading(FLoading, true);
    const bool readable = FEditor->SetRvf(rvf);
    FUnreadableText = readable ? QString() : rvf;
    return readable;
}

void TEditExtMemo::ShowContent(const TRichContent& content) {
    const QScopedValueRollback loading(FLoading, true);
    FEditor->SetContent(content);
    FUnreadableText.clear();
}

QString TEditExtMemo::QIVRVF() const {
    return ToRVFString(Text(), FBackColor);
}

void TEditExtMemo::SetQIVRVF(const QString& value) {
    if (const std::optional<TRVFString> parts = StripRVFStringHeader(value)) {
        if (parts->Color && BackColorFromQIVRVF)
            SetBackColor(*parts->Color);
        SetText(parts->Rvf());
    } else if (!ShowRvf(CommaTextToText(value))) {
        TRichDocument plain;
        plain.AppendPlainText(value);
        ShowContent(ContentOf(plain));
    }
}

bool TEditExtMemo::LoadRVFFromStream(const QByteArray& stream) {
    return ShowRvf(QString::fromLatin1(stream));
}

QByteArray TEditExtMemo::SaveRVFToStream(bool selectionOnly) const {
    if (!selectionOnly)
        return Text().toLatin1();
    return FEditor->HasSelection() ? WriteRvf(ContentOfSelection(FEditor->textCursor())).toLatin1() : QByteArray();
}

bool TEditExtMemo::LoadFile(const QString& fileName) {
    const bool isText = IsTextFile(fileName);
    const bool loaded = isText ? LoadTextFile(fileName) : InsertPictureFile(fileName);
    if (loaded)
        DoChange();
    else if (!isText)
        OfferOwnProgram(fileName);
    return loaded;
}

bool TEditExtMemo::LoadTextFile(const QString& fileName) {
    const std::optional<TRichContent> content = ReadRichTextFile(fileName, FEditor->Document().BaseStyle());
    if (content)
        ShowContent(*content);
    return content.has_value();
}

bool TEditExtMemo::InsertPictureFile(const QString& fileName) {
    const QScopedValueRollback loading(FLoading, true);
    try {
        return FEditor->InsertPicture(TPicture::FromFile(fileName).Bytes());
    } catch (const Exception&) {
        return false;
    }
}

void TEditExtMemo::SetBackColor(TColor color) {
    FBackColor = color;
    ShowBackColor();
}

void TEditExtMemo::ShowBackColor() {
    FEditor->SetColor(isEnabled() ? FBackColor : clBtnFace);
    if (FColorButton)
        FColorButton->setStyleSheet(
            Format("QToolButton { border: 1px solid palette(mid); background: %s }", ToQColor(FBackColor).name()));
}

void TEditExtMemo::SetRequestColor(bool request) {
    if (request == RequestColor())
        return;
    delete std::exchange(FColorButton, nullptr);
    if (request) {
        FColorButton = new QToolButton(this);
        FColorButton->setObjectName("btnBackColor");
        FColorButton->setCursor(Qt::PointingHandCursor);
        FColorButton->setToolTip("Hintergrundfarbe ändern");
        FColorButton->show();
        connect(FColorButton, &QToolButton::clicked, this, &TEditExtMemo::RequestBackColorClick);
        setTabOrder(btnRequ1() ? static_cast<QWidget*>(btnRequ1()) : FEditor, FColorButton);
        ShowBackColor();
    }
    Resize();
}

void TEditExtMemo::SetScrollHVisible(bool visible) {
    FEditor->setHorizontalScrollBarPolicy(ScrollPolicy(visible));
}

void TEditExtMemo::SetScrollVVisible(bool visible) {
    FEditor->setVerticalScrollBarPolicy(ScrollPolicy(visible));
}

void TEditExtMemo::SetUseXPThemes(bool themed) {
    FEditor->setFrameShape(themed ? QFrame::StyledPanel : QFrame::WinPanel);
}

void TEditExtMemo::SetSpellChecker(TSpellChecker* checker) {
    FSpellChecker = checker;
    StartLiveSpelling();
}

void TEditExtMemo::SetLiveSpelling(bool live) {
    FLiveSpelling = live;
    StartLiveSpelling();
}

void TEditExtMemo::StartLiveSpelling() {
    FEditor->LiveSpelling().Start(FLiveSpelling ? FSpellChecker.data() : nullptr);
}

int TEditExtMemo::EditHeight() const {
    return ButtonSide;
}

QSize TEditExtMemo::sizeHint() const {
    return {TEditExtMain::sizeHint().width(), EditArea().top() + PreferredEditorHeight};
}

QSize TEditExtMemo::minimumSizeHint() const {
    return {0, EditArea().top() + 2 * ButtonSide + ButtonGap};
}

void TEditExtMemo::Resize() {
    TEditExtMain::Resize();
    QRect area = EditArea();
    if (FColorButton) {
        const bool hasPickers = RequestField() != rfNo;
        if (!hasPickers)
            area.setWidth(area.width() - ButtonSide - ButtonGap);
        FColorButton->setGeometry(area.width() + ButtonGap, area.top() + (hasPickers ? ButtonSide + ButtonGap : 0),
                                  ButtonSide, ButtonSide);
    }
    FEditor->setGeometry(area);
}

void TEditExtMemo::changeEvent(QEvent* event) {
    TEditExtMain::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ShowBackColor();
}

void TEditExtMemo::ContentChanged() {
    if (FLoading)
        return;
    FUnreadableText.clear();
    const TRichDocument& document = FEditor->Document();
    const bool allowed = document.isEmpty() ? ValueEmptyAllowed : !NewValueByReqOnly || !document.isModified();
    if (allowed || ClearIfDisabled)
        DoChange();
}

void TEditExtMemo::Pick(const TRequestValue& handler) {
    if (Request(handler, {}))
        DoChange();
}
