#include "translator/EntryPanel.h"

#include "toolkit/graphics/Color.h"
#include "toolkit/text/Text.h"
#include "translator/TranslateList.h"
#include "translator/TranslationCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

constexpr int CheckLineMargin = 4;

QPlainTextEdit* NewMemo(const char* name) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    return memo;
}

} // namespace

TEntryPanel::TEntryPanel()
    : FLng1(NewMemo("mLng1")), FLng2(NewMemo("mLng2")), FLng2Title(new QLabel), FTranslationError(new QLabel),
      FBottomRow(new QHBoxLayout) {
    FLng1->setReadOnly(true);
    FLng2Title->setTextFormat(Qt::PlainText);
    FTranslationError->setObjectName("lTranslationError");
    FTranslationError->setTextFormat(Qt::PlainText);
    FTranslationError->setWordWrap(true);
    FTranslationError->setMargin(CheckLineMargin);
    FTranslationError->setFrameShape(QFrame::StyledPanel);
    FTranslationError->setPalette(QPalette(ToQColor(clInfoBk)));
    FBottomRow->addWidget(FTranslationError, 1);
    setFocusProxy(FLng2);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel("Deutsch"), 0, 0);
    grid->addWidget(FLng2Title, 0, 1);
    grid->addWidget(FLng1, 1, 0);
    grid->addWidget(FLng2, 1, 1);
    grid->addLayout(FBottomRow, 2, 0, 1, 2);

    connect(FLng2, &QPlainTextEdit::textChanged, this, [this] {
        Check();
        emit OnEdited();
    });
    Show(nullptr);
}

void TEntryPanel::Show(const TQivTranslateItem* item) {
    const QSignalBlocker noEdit(this);
    FLng2->setEnabled(item != nullptr);
    FLng1->setPlainText(item ? item->Lng1 : QString());
    FLng2->setPlainText(item ? item->Lng2 : QString());
    FLng2->moveCursor(QTextCursor::End);
    Check();
}

void TEntryPanel::SetLanguageName(const QString& name) {
    FLng2Title->setText(name);
}

QString TEntryPanel::Translation() const {
    // Unlike toPlainText this keeps no-break spaces, which some languages need.
    QString text = FLng2->document()->toRawText();
    return Trim(text.replace(QChar::ParagraphSeparator, u' ').replace(QChar::LineSeparator, u' '));
}

void TEntryPanel::AddButtons(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        FBottomRow->addWidget(button);
    }
}

void TEntryPanel::Check() {
    const auto error = FLng2->isEnabled() ? FindTranslationError(FLng1->toPlainText(), Translation()) : std::nullopt;
    FTranslationError->setText(error.value_or("OK"));
    FTranslationError->setAutoFillBackground(error.has_value());
}
