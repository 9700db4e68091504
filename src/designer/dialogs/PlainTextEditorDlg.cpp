#include "designer/dialogs/PlainTextEditorDlg.h"

#include "toolkit/text/Text.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize FirstSize(520, 320);

} // namespace

TPlainTextEditorDlg::TPlainTextEditorDlg(const TGormPathList& paths, const QString& text, QWidget* parent)
    : TChooserDlg(paths, FirstSize, parent), FText(new QPlainTextEdit(ToLf(text))) {
    FText->setObjectName("mText");
    FText->setTabChangesFocus(true);
    FText->moveCursor(QTextCursor::End);
    FContent->addWidget(FText);
    FText->setFocus();
}

QString TPlainTextEditorDlg::Value() const {
    // toPlainText would turn no-break spaces into blanks.
    return FText->document()->toRawText().replace(QChar::ParagraphSeparator, CRLF).replace(QChar::LineSeparator, CRLF);
}
