#include "player/util/ComboAutoComplete.h"

#include <QComboBox>
#include <QLineEdit>

void ComboAutoComplete(int key, QComboBox& comboBox) {
    QLineEdit* edit = comboBox.lineEdit();
    if (!edit || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return;

    // Shift and the arrow keys are released too; they must neither drop the selected tail nor move the caret.
    const QString typed = edit->text();
    if (typed.isEmpty() || edit->hasSelectedText() || edit->cursorPosition() < typed.size())
        return;

    const int index = comboBox.findText(typed, Qt::MatchStartsWith);
    if (index < 0)
        return;
    comboBox.setCurrentIndex(index);
    edit->setSelection(int(typed.size()), int(edit->text().size() - typed.size()));
}
