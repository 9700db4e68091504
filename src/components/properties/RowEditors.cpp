#include "components/properties/RowEditors.h"

#include "foundation/system/Clipboard.h"
#include "toolkit/graphics/Color.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <limits>

QLineEdit* CreateRowEdit(QWidget& row, const QString& text, int maxLength) {
    auto* edit = new QLineEdit(&row);
    edit->setObjectName("eValue");
    edit->setFrame(false);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, ToQColor(clWindowText));
    edit->setPalette(colors);

    // Qt's own limit would cut off a long text that was merely looked at.
    edit->setMaxLength(maxLength > 0 ? std::max(maxLength, int(text.size())) : std::numeric_limits<int>::max());
    edit->setText(text);
    edit->selectAll();
    return edit;
}

QComboBox* CreateRowDropDown(QWidget& row) {
    auto* dropDown = new QComboBox(&row);
    dropDown->setObjectName("cbValue");
    // A list below the row: the menu that some styles lay over it ignores the number of visible entries.
    dropDown->setStyleSheet("QComboBox { combobox-popup: 0; }");
    return dropDown;
}

void ShowInEditor(QLineEdit* edit, const QString& text) {
    if (!edit || edit->text() == text)
        return;
    const QSignalBlocker silence(edit);
    edit->setMaxLength(std::max(edit->maxLength(), int(text.size())));
    edit->setText(text);
}

void ShowInEditor(QComboBox* dropDown, int entry) {
    if (!dropDown)
        return;
    const QSignalBlocker silence(dropDown);
    dropDown->setCurrentIndex(entry);
}

bool IsEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QString RowClipboardText(const QString& format) {
    const std::optional<QString> own = GetClipboardUnicodeText(format);
    return own ? *own : QGuiApplication::clipboard()->text();
}
