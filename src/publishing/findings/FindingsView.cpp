#include "publishing/findings/FindingsView.h"

#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"

#include <QHeaderView>
#include <QTime>

namespace {

enum TColumn { KindColumn, NumberColumn, TextColumn };

constexpr int IndexRole = Qt::UserRole;
constexpr int IconSize = 16;
constexpr int CellMargins = 16;
constexpr int KindWidth = 85;
constexpr int NumberWidth = 50;

} // namespace

TFindingsView::TFindingsView(TNumbering numbering, QWidget* parent) : TQivMultiLineTree(parent), FNumbering(numbering) {
    setHeaderLabels({"Typ", "Nr.", "Meldung"});
    // Scrolling by pixels would measure all lines whenever one is added.
    setVerticalScrollMode(ScrollPerItem);
    setIconSize({IconSize, IconSize});
    const auto widthOf = [this](const QString& text) { return fontMetrics().horizontalAdvance(text) + CellMargins; };
    setColumnWidth(KindColumn, std::max(KindWidth, IconSize + widthOf(FindingKindText(fkWarning))));
    setColumnWidth(NumberColumn, numbering == nbTime ? widthOf("00:00:00") : NumberWidth);

    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column != TextColumn)
            sortItems(column, Qt::AscendingOrder);
    });
}

void TFindingsView::AddMsgs(const QList<TFinding>& findings) {
    const QIcon icons[] = {Icon("emblem-information"), Icon("emblem-warning"), Icon("emblem-error")};
    const QString time = QTime::currentTime().toString("HH:mm:ss");
    QList<QTreeWidgetItem*> rows;
    for (const TFinding& finding : findings) {
        const auto index = static_cast<int>(FFindings.All().size());
        FFindings.Add(finding);
        auto* row = new QTreeWidgetItem({FindingKindText(finding.Kind), time, ToLf(finding.Text).replace(u'\n', u' ')});
        row->setIcon(KindColumn, icons[finding.Kind]);
        row->setData(KindColumn, IndexRole, index);
        if (FNumbering == nbCount) // a number, so that 10 sorts after 9
            row->setData(NumberColumn, Qt::DisplayRole, index + 1);
        rows.append(row);
    }
    addTopLevelItems(rows);
    scrollToBottom();
}

void TFindingsView::Clear() {
    clear();
    FFindings = {};
}

TJumpToError TFindingsView::FocusedTarget() const {
    const QTreeWidgetItem* row = currentItem();
    return row ? FFindings.All().at(row->data(KindColumn, IndexRole).toInt()).Target : TJumpToError();
}

QString TFindingsView::AsText() const {
    QString text;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem& row = *topLevelItem(i);
        text += row.text(KindColumn) + u'\t' + row.text(NumberColumn) + u'\t' + row.text(TextColumn) + CRLF;
    }
    return text;
}
