#include "components/texteditor/FormDlg.h"

#include "foundation/widgets/DialogButtons.h"
#include "toolkit/ui/TitleWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>

TFormDlg::TFormDlg(const QString& title, QWidget* parent) : QDialog(parent), FRows(new QFormLayout) {
    setWindowTitle(title);
    setLocale(QLocale::German);
    (new QVBoxLayout(this))->addLayout(FRows);
}

bool TFormDlg::Execute() {
    // Added only now, so that they come last in the tab order.
    layout()->addWidget(CreateOkCancel(*this));
    setMinimumWidth(std::max(minimumSizeHint().width(), TitleWidth(*this)));
    FRows->itemAt(0, QFormLayout::FieldRole)->widget()->setFocus(Qt::TabFocusReason); // This selects its text.
    return exec() == Accepted;
}

QSpinBox* TFormDlg::AddNumber(const char* name, const QString& label, int value, const TRange& range) {
    auto* field = Add(name, label, new QSpinBox);
    field->setRange(range.Min, range.Max);
    field->setValue(value);
    if (!range.Unit.isEmpty())
        field->setSuffix(u' ' + range.Unit);
    return field;
}

QCheckBox* TFormDlg::AddCheck(const char* name, const QString& caption, bool checked) {
    auto* field = Add(name, {}, new QCheckBox(caption));
    field->setChecked(checked);
    return field;
}

QComboBox* TFormDlg::AddChoice(const char* name, const QString& label, int value,
                               const QList<std::pair<QString, int>>& choices) {
    auto* field = Add(name, label, new QComboBox);
    for (const auto& [caption, choice] : choices)
        field->addItem(caption, choice);
    field->setCurrentIndex(std::max(field->findData(value), 0));
    return field;
}
