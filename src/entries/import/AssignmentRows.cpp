#include "entries/import/AssignmentRows.h"

#include "components/properties/PropList.h"
#include "entries/import/QivImportDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/StringList.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QVBoxLayout>

TAssignmentRows::TAssignmentRows(const TQivImportDlg& settings) : FSettings(settings) {
    setObjectName("sbFields");
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(new QWidget);
    auto* stack = new QVBoxLayout(widget());
    stack->setContentsMargins({});
    stack->setSpacing(0);
    stack->addStretch();
}

void TAssignmentRows::SetHeader(const QString& source, const QString& target) {
    FHeader = new QHeaderView(Qt::Horizontal, this);
    auto* labels = new QStandardItemModel(FHeader);
    labels->setHorizontalHeaderLabels({source, target});
    FHeader->setModel(labels);
    FHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FHeader->setSectionResizeMode(QHeaderView::Stretch);
    setViewportMargins(0, FHeader->sizeHint().height(), 0, 0);
}

void TAssignmentRows::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (FHeader)
        FHeader->setGeometry(viewport()->x(), frameWidth(), viewport()->width(), viewportMargins().top());
}

QStringList TAssignmentRows::Choices() const {
    QStringList choices;
    if (FSettings.AllowNewFields)
        choices += ImportNewKey + "=(Neues Feld)";
    choices += ImportIgnoreKey + "=(Ignorieren)";
    for (const auto& field : FSettings.FieldNames) {
        if (!field->IsHidden())
            choices += field->FieldName + u'=' + field->Caption;
    }
    return choices;
}

void TAssignmentRows::Build(const QStringList& columnNames) {
    Clear();
    FColumnNames = columnNames;
    const QStringList choices = Choices();
    for (int column = 0; column < columnNames.size(); ++column) {
        const QString& name = columnNames[column];
        if (FSettings.OnDisplayField && !FSettings.OnDisplayField(name))
            continue;
        auto* list = new TPropList(name.isEmpty() ? Format("Feld %d", column + 1) : name);
        list->SetColor(clWhite);
        list->SetCaptionWidthFixed(false);
        list->Sorted = true;
        list->SetListStyle(lsEnumList);
        list->SetItems(choices);
        list->LoadValue(IndexOfName(choices, name) >= 0 ? name : NameOfLine(choices.first()));
        static_cast<QVBoxLayout*>(widget()->layout())->insertWidget(int(FRows.size()), list);
        FRows += TRow{column, list};
    }
}

void TAssignmentRows::Clear() {
    for (const TRow& row : std::exchange(FRows, {}))
        delete row.List;
    FColumnNames.clear();
}

bool TAssignmentRows::HasChoice(const QString& choice) const {
    return std::ranges::any_of(FRows, [&](const TRow& row) { return row.List->ValueKey() == choice; });
}

void TAssignmentRows::ReplaceChoice(const QString& from, const QString& to) {
    for (const TRow& row : std::as_const(FRows)) {
        if (from.isEmpty() || row.List->ValueKey() == from)
            row.List->SetValueEnumName(to);
    }
}

TFieldMap TAssignmentRows::FieldMap() const {
    QList<TColumnChoice> choices;
    for (const TRow& row : FRows)
        choices += TColumnChoice{row.Column, row.List->Caption(), row.List->ValueKey()};
    return BuildFieldMap(FSettings.FieldNames, FColumnNames, choices);
}
