#include "editor/StatusBar.h"

#include <QLabel>
#include <QMouseEvent>

TStatusBar::TStatusBar() {
    FDrive->setAlignment(Qt::AlignCenter);
    // The panels leave no room for Qt's own message.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& hint) { SetHint(u' ' + hint); });
}

void TStatusBar::SetCounts(const QString& text) {
    FCounts->setText(text);
}

void TStatusBar::SetDrive(QChar letter) {
    FDrive->setText(letter.isNull() ? QString() : QString(letter));
}

void TStatusBar::SetHint(const QString& text) {
    FHint->setText(text);
}

void TStatusBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!FDrive->text().isEmpty() && FDrive->geometry().contains(event->pos()))
        emit OnDriveRequested();
}

QLabel* TStatusBar::AddPanel(int minimumWidth, int stretch) {
    auto* panel = new QLabel;
    panel->setTextFormat(Qt::PlainText);
    panel->setMinimumWidth(minimumWidth);
    addPermanentWidget(panel, stretch);
    return panel;
}
