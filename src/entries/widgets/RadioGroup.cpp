#include "entries/widgets/RadioGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items)
    : QGroupBox(caption), FButtons(new QButtonGroup(this)) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    for (int index = 0; index < items.size(); ++index) {
        FButtons->addButton(new QRadioButton(items[index]), index);
        auto* row = new QHBoxLayout;
        row->addWidget(&Button(index));
        row->addStretch();
        column->addLayout(row);
        FRows += row;
    }
    SetItemIndex(0);
    connect(FButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit OnChange();
    });
}

int TRadioGroup::ItemIndex() const {
    return FButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = FButtons->button(index); button && button->isEnabledTo(this))
        button->setChecked(true);
}

QAbstractButton& TRadioGroup::Button(int index) const {
    return *FButtons->button(index);
}

void TRadioGroup::AddBeside(int index, QWidget* input) {
    FRows[index]->insertWidget(1, input, 1);
    setTabOrder(&Button(index), input);
}
