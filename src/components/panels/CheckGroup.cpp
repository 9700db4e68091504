#include "components/panels/CheckGroup.h"

#include "foundation/settings/CustomIniFile.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int MaxColumns = 16;

} // namespace

TCheckGroup::TCheckGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QStringList TCheckGroup::Items() const {
    QStringList items;
    for (const QCheckBox* box : FBoxes)
        items += box->text();
    return items;
}

void TCheckGroup::SetItems(const QStringList& items) {
    while (FBoxes.size() > items.size())
        delete FBoxes.takeLast();
    while (FBoxes.size() < items.size())
        AddBox();
    for (qsizetype index = 0; index < items.size(); ++index)
        FBoxes[index]->setText(items[index]);
    SetItemIndex(FItemIndex);
    ArrangeBoxes();
}

void TCheckGroup::SetColumns(int columns) {
    FColumns = std::clamp(columns, 1, MaxColumns);
    ArrangeBoxes();
}

void TCheckGroup::SetItemIndex(int index) {
    FItemIndex = std::clamp(index, -1, int(FBoxes.size()) - 1);
    SetChecked(FItemIndex, true);
}

void TCheckGroup::SetShowFrame(bool show) {
    FShowFrame = show;
    // A group box measures its margins anew whenever this is switched.
    setFlat(!show);
    if (!show)
        setContentsMargins({});
    ArrangeBoxes();
}

bool TCheckGroup::Checked(int index) const {
    const QCheckBox* box = FBoxes.value(index);
    return box && box->isChecked();
}

void TCheckGroup::SetChecked(int index, bool checked) {
    if (QCheckBox* box = FBoxes.value(index))
        box->setChecked(checked);
}

int TCheckGroup::SelCount() const {
    return int(std::ranges::count_if(FBoxes, &QCheckBox::isChecked));
}

void TCheckGroup::SelAll() {
    for (QCheckBox* box : std::as_const(FBoxes))
        box->setChecked(true);
}

void TCheckGroup::SelNone() {
    for (QCheckBox* box : std::as_const(FBoxes))
        box->setChecked(false);
}

void TCheckGroup::SelInvert() {
    for (QCheckBox* box : std::as_const(FBoxes))
        box->toggle();
}

void TCheckGroup::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    SelNone();
    for (int key = 0; ini.ValueExists(section, QString::number(key)); ++key)
        SetChecked(ini.ReadInteger(section, QString::number(key), -1), true);
}

void TCheckGroup::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.EraseSection(section);
    for (int key = 0, index = 0; index < FBoxes.size(); ++index)
        if (Checked(index))
            ini.WriteInteger(section, QString::number(key++), index);
}

void TCheckGroup::paintEvent(QPaintEvent* event) {
    if (FShowFrame)
        QGroupBox::paintEvent(event);
}

void TCheckGroup::AddBox() {
    auto* box = new QCheckBox(this);
    connect(box, &QCheckBox::toggled, this, [this, index = int(FBoxes.size())] {
        FItemIndex = index;
        emit OnClick();
    });
    FBoxes += box;
}

void TCheckGroup::ArrangeBoxes() {
    // A grid never gives up a row or column that it once had.
    delete layout();
    auto* grid = new QGridLayout(this);
    if (!FShowFrame)
        grid->setContentsMargins({});
    const int rows = (int(FBoxes.size()) + FColumns - 1) / FColumns;
    for (int index = 0; index < FBoxes.size(); ++index)
        grid->addWidget(FBoxes[index], index % rows, index / rows);
    for (int column = 0; column < FColumns; ++column)
        grid->setColumnStretch(column, 1);
}
