#include "components/properties/PropMain.h"

#include "components/properties/PropContainer.h"
#include "foundation/graphics/Colors.h"
#include "toolkit/Exception.h"
#include "toolkit/text/StringList.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <utility>

namespace {

constexpr int DefaultWidth = 190;
constexpr int TextMargin = 2;
constexpr TColor EditedLastColor = TColor(0xD2D2D2);
constexpr int EditedLastPercent = 60;

/// More than any row has room for; a value may be a whole document.
constexpr int LongestShownText = 500;

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, TColor color) {
    const QRect line = cell.adjusted(TextMargin, 0, 0, 0);
    const QString oneLine = text.left(LongestShownText).remove(u'\r').replace(u'\n', u' ');
    painter.setPen(ToQColor(color));
    painter.drawText(line, Qt::AlignVCenter, painter.fontMetrics().elidedText(oneLine, Qt::ElideRight, line.width()));
}

} // namespace

TPropMain::TPropMain(const QString& caption, QWidget* parent) : QWidget(parent) {
    FCaption = caption;
    resize(DefaultWidth, RowHeight);
    setFixedHeight(RowHeight);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TPropMain::~TPropMain() {
    disconnect(FFocusWatch);
}

QString TPropMain::CaptionPath() const {
    const auto* group = qobject_cast<TPropContainer*>(parentWidget());
    return group ? group->CaptionPath() + CaptionPathSeparator + FCaption : FCaption;
}

QString TPropMain::ValueText() const {
    return FReadOnly ? "(nicht änderbar)" : DisplayText();
}

QString TPropMain::GetHelp() const {
    return (HelpMain ? HelpMain->GetHelp() : QString()) + LinesToText(Help);
}

void TPropMain::ReadValue(QObject* object) {
    if (!OnReadValue)
        throw EInvalidOperation(objectName() + ".ReadValue must be assigned.");
    OnReadValue(object);
}

void TPropMain::StartEdit() {
    if (FReadOnly || FClosing)
        return;
    Enter();
    if (!FEditor) {
        FEditor = CreateEditor();
        FEditor->setAccessibleName(FCaption);
        FEditor->installEventFilter(this);
        setTabOrder(this, FEditor);
        Relayout();
        FEditor->show();
    }
    FEditor->setFocus();
}

void TPropMain::StartEdit(QChar /*key*/) {
    StartEdit();
}

void TPropMain::EndEdit() {
    CloseEditor();
    ExitIfFocusLeft();
}

QSize TPropMain::sizeHint() const {
    return {DefaultWidth, RowHeight};
}

void TPropMain::AdjustEditor() {
    if (FEditor)
        FEditor->setGeometry(EditorRect());
}

QRect TPropMain::ValueRect() const {
    return rect().adjusted(FCaptionWidth, 0, 0, -1);
}

void TPropMain::paintEvent(QPaintEvent* /*event*/) {
    const TTitleLook look = TitleLook();
    const QRect title(0, 0, IsEditing() ? FCaptionWidth : FCaptionWidth - 1, height() - 1);

    QPainter painter(this);
    // What stays uncovered are the separating lines.
    painter.fillRect(rect(), ToQColor(clBtnShadow));
    painter.fillRect(title, ToQColor(look.Background));
    painter.fillRect(ValueRect(), ToQColor(FColor));

    DrawCellText(painter, title, u' ' + FCaption, look.Text);
    if (!IsEditing())
        DrawCellText(painter, EditorRect(), ValueText(), FReadOnly || !isEnabled() ? look.Text : FValueFont);
}

void TPropMain::resizeEvent(QResizeEvent* /*event*/) {
    Relayout();
}

void TPropMain::mousePressEvent(QMouseEvent* event) {
    if (FReadOnly)
        QApplication::beep();
    StartEdit();
    if (event->button() == Qt::RightButton)
        QApplication::clipboard()->setText(CaptionPath() + " = " + ValueText());
}

void TPropMain::focusInEvent(QFocusEvent* /*event*/) {
    // Later, since the row that loses the focus has not heard of it yet.
    const auto open = [this] {
        if (window()->focusWidget() == this)
            StartEdit();
    };
    QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);
}

bool TPropMain::focusNextPrevChild(bool next) {
    // The row itself precedes its editor, and would hand the focus straight back.
    if (!next && FEditor && FEditor->hasFocus())
        setFocus();
    return QWidget::focusNextPrevChild(next);
}

bool TPropMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEditor)
        return false;
    if (event->type() == QEvent::KeyPress)
        return EditorKeyPress(*static_cast<QKeyEvent*>(event));
    return event->type() == QEvent::MouseButtonDblClick && EditorDoubleClick();
}

TPropMain::TTitleLook TPropMain::TitleLook() const {
    if (IsEditing())
        return {FHighlight, FHighLightFont};
    if (FReadOnly)
        return {FColor, clSilver};
    if (FHighlightInactive)
        return {FMarked ? BlendColors(EditedLastColor, FMarkColor, EditedLastPercent) : EditedLastColor, clBlack};
    if (FMarked)
        return {FMarkColor, FMarkFontColor};
    return {FColor, isEnabled() ? clWindowText : clGrayText};
}

void TPropMain::Relayout() {
    if (!FCaptionWidthFixed)
        FCaptionWidth = width() / 2;
    AdjustEditor();
    update();
}

void TPropMain::ReadOnlyChanged() {
    if (QWidget* focused = window()->focusWidget(); FReadOnly && isAncestorOf(focused))
        focused->clearFocus();
    if (FReadOnly)
        EndEdit();
    setFocusPolicy(FReadOnly ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

void TPropMain::Enter() {
    if (FFocusWatch)
        return;
    const QWidget* focused = window()->focusWidget();
    auto* previous = focused ? qobject_cast<TPropMain*>(focused->parentWidget()) : nullptr;
    setFocus();
    // Qt tells of a new focus only in the active window.
    if (previous)
        previous->ExitIfFocusLeft();
    // A message box of the previous row has handled events meanwhile.
    if (FFocusWatch)
        return;

    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, &TPropMain::ExitIfFocusLeft);
    AskAssociate = true;
    emit OnEnter();
}

void TPropMain::CloseEditor() {
    if (!FEditor || FClosing)
        return;
    const QScopedValueRollback closing(FClosing, true);
    const auto discard = qScopeGuard([this] {
        QWidget* editor = std::exchange(FEditor, nullptr);
        editor->disconnect(this);
        editor->clearFocus();
        editor->hide();
        editor->deleteLater();
        update();
    });
    SetValueByUser();
}

void TPropMain::ExitIfFocusLeft() {
    if (!FFocusWatch || FClosing || isAncestorOf(window()->focusWidget()))
        return;
    CloseEditor();
    disconnect(std::exchange(FFocusWatch, {}));
    emit OnExit();
}
