#include "menu/controls/EditExtMain.h"

#include "toolkit/graphics/Color.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

constexpr int DefaultWidth = 190;
constexpr int TitleGap = 3;
constexpr int InputGap = 2;

/// A stack without tabs names its pages by their window titles.
QString PageCaption(QWidget* page) {
    const auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
    if (!stack)
        return {};
    const auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs ? tabs->tabText(tabs->indexOf(page)) : page->windowTitle();
}

} // namespace

TEditExtMain::TEditExtMain(QWidget* parent) : QWidget(parent), FTitle(new QLabel(" ", this)) {
    FTitle->setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(DefaultWidth, height());

    QPalette colors;
    colors.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    setPalette(colors);
}

void TEditExtMain::SetCaption(const QString& caption) {
    FCaption = caption;
    FTitle->setText(caption + ' ');
    Resize();
}

QString TEditExtMain::CaptionPath() const {
    const QString page = PageCaption(parentWidget());
    return page.isEmpty() ? FCaption : page + " | " + FCaption;
}

void TEditExtMain::SetRequestField(TRequestField field) {
    if (std::exchange(FRequestField, field) != field) {
        for (TPicker& picker : FPickers)
            delete std::exchange(picker.Button, nullptr);
        if (field != rfNo)
            CreatePicker(FPickers[0], "btnRequ1", &TEditExtMain::Request1Value);
        if (field == rfTwo)
            CreatePicker(FPickers[1], "btnRequ2", &TEditExtMain::Request2Value);
        RefreshPickers();
    }
    Resize();
}

/// Each new button comes right after the input in the tab order, which puts the left one first.
void TEditExtMain::CreatePicker(TPicker& picker, const QString& name, void (TEditExtMain::*request)()) {
    picker.Button = new QToolButton(this);
    picker.Button->setObjectName(name);
    picker.Button->setText("...");
    picker.Button->show();
    connect(picker.Button, &QToolButton::clicked, this, request);
    setTabOrder(FInput, picker.Button);
}

void TEditExtMain::RefreshPickers() {
    for (const TPicker& picker : FPickers) {
        if (!picker.Button)
            continue;
        picker.Button->setIcon(FImages.IconAt(picker.ImageIndex));
        picker.Button->setToolTip(picker.Hint);
    }
}

void TEditExtMain::SetButtonSpace(int space) {
    FButtonSpace = space;
    Resize();
}

void TEditExtMain::SetImages(const TImageList& images) {
    FImages = images;
    RefreshPickers();
}

void TEditExtMain::SetImageIndexBtn1(int index) {
    FPickers[0].ImageIndex = index;
    RefreshPickers();
}

void TEditExtMain::SetImageIndexBtn2(int index) {
    FPickers[1].ImageIndex = index;
    RefreshPickers();
}

void TEditExtMain::SetHintRequ1(const QString& hint) {
    FPickers[0].Hint = hint;
    RefreshPickers();
}

void TEditExtMain::SetHintRequ2(const QString& hint) {
    FPickers[1].Hint = hint;
    RefreshPickers();
}

void TEditExtMain::SetEnabled(bool enabled) {
    setEnabled(enabled);
    ClearWhenDisabled();
}

void TEditExtMain::ClearWhenDisabled() {
    if (ClearIfDisabled && testAttribute(Qt::WA_ForceDisabled))
        ClearInput();
}

void TEditExtMain::SetInput(QWidget* input) {
    FInput = input;
    setFocusProxy(input);
    input->installEventFilter(this);
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(input))
        area->viewport()->installEventFilter(this);
    Resize();
}

QSize TEditExtMain::sizeHint() const {
    return {std::max(DefaultWidth, FTitle->sizeHint().width()), EditArea().top() + EditHeight()};
}

QRect TEditExtMain::EditArea() const {
    const int top = FTitle->sizeHint().height() + TitleGap;
    int taken = 0;
    if (FRequestField != rfNo)
        taken = FRequestField * EditHeight() + (FRequestField == rfTwo ? FButtonSpace : 0) + InputGap;
    return {0, top, width() - taken, height() - top};
}

void TEditExtMain::Resize() {
    FTitle->adjustSize();
    const int side = EditHeight();
    int left = width() - side;
    for (const TPicker& picker : FPickers) {
        if (picker.Button)
            picker.Button->setGeometry(left, EditArea().top(), side, side);
        left -= side + FButtonSpace;
    }
    updateGeometry();
}

void TEditExtMain::DoChange() {
    Modified = true;
    emit OnChange();
}

std::optional<QString> TEditExtMain::Request(const TRequestValue& handler, QString value) {
    if (!handler)
        return std::nullopt;
    bool accept = true;
    handler(value, accept);
    return accept ? std::optional(value) : std::nullopt;
}

bool TEditExtMain::event(QEvent* event) {
    if (!FInput)
        return QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        Resize();
    else if (event->type() == QEvent::EnabledChange)
        ClearWhenDisabled();
    else if (event->type() == QEvent::MouseButtonPress)
        FInput->setFocus(Qt::MouseFocusReason);
    return QWidget::event(event);
}

bool TEditExtMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return FilterKey(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return OnKeyUp && OnKeyUp(*static_cast<QKeyEvent*>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return OnDragOver && FilterDrop(*static_cast<QDropEvent*>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool TEditExtMain::FilterKey(QKeyEvent& event) {
    const bool isCharacter = !event.text().isEmpty() && event.key() != Qt::Key_Delete;
    if ((OnKeyDown && OnKeyDown(event)) || (isCharacter && OnKeyPress && OnKeyPress(event)))
        return true;
    if (!NewValueByReqOnly || (isCharacter ? OnKeyPress : OnKeyDown))
        return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        SelectInput();
        return false;
    }
    event.ignore(); // The dialog still gets its Tab, Enter and Escape.
    return true;
}

bool TEditExtMain::FilterDrop(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(OnDragOver(*event.mimeData()));
    if (event.isAccepted() && event.type() == QEvent::Drop)
        emit OnDragDrop(*event.mimeData());
    return true;
}
