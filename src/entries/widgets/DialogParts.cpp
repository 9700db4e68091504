#include "entries/widgets/DialogParts.h"

#include "entries/fields/FieldValues.h"
#include "foundation/tables/KeyedList.h"
#include "foundation/text/Lists.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/HelpSystem.h"

#include <QDialog>

namespace {

/// Keeps a long item from widening the dialog.
constexpr int ComboCharacters = 20;

QComboBox* CreateCombo(const QString& name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(ComboCharacters);
    return combo;
}

int GetImportIndex(const QStringList& items, const QString& fieldName) {
    return std::max(IndexOfTextInArray(items, fieldName), 0);
}

} // namespace

QLabel* CreateNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QCheckBox* CreateCheckBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QToolButton* CreateDotsButton(const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText("...");
    return button;
}

QComboBox* CreateHistoryCombo(const QString& name) {
    QComboBox* combo = CreateCombo(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

QComboBox* CreateFieldCombo(const QString& name, const TJixFieldList& fields, const QString& preferred,
                            const std::function<bool(TJixFieldType)>& fits) {
    QStringList items;
    for (const auto& field : fields) {
        if (fits(field->FieldType))
            items += field->Name;
    }
    std::ranges::sort(items, SortsBefore);
    items.prepend(IgnoredFieldName);

    QComboBox* combo = CreateCombo(name);
    combo->addItems(items);
    combo->setCurrentIndex(GetImportIndex(items, preferred));
    return combo;
}

QString ChosenField(const QComboBox& fieldCombo) {
    return fieldCombo.currentIndex() > 0 ? fieldCombo.currentText() : QString();
}

QHBoxLayout* CreateRow(QWidget* input, QWidget* button) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->addWidget(input, 1);
    row->addWidget(button);
    return row;
}

QDialogButtonBox* CreateDialogButtons(QDialog& dialog) {
    auto* buttons = CreateOkCancel(dialog);
    if (HelpContextOf(dialog) != 0)
        AddHelpButton(*buttons);
    return buttons;
}
