#include "designer/dialogs/DirConstChooseDlg.h"

#include "designer/dialogs/RecordList.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/text/StringList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QSize FirstSize(760, 460);

QString StartingWith(const QString& constant, const QString& path) {
    if (const qsizetype separator = path.indexOf(u'\\'); separator >= 0)
        return constant + path.sliced(separator);
    return path.startsWith(u'?') ? constant : constant + u'\\' + path;
}

} // namespace

TDirConstChooseDlg::TDirConstChooseDlg(const TGormPathList& paths, const QString& value, QWidget* parent)
    : TChooserDlg(paths, FirstSize, parent),
      FConstants(NewListView("lvConst", {"Konstante", "Beschreibung", "Ordner auf diesem Computer"})),
      FPath(new QLineEdit(value)) {
    FillList(paths);
    AddCaptioned("Ordner-Konstanten", FConstants);

    auto* insert = new QPushButton("Einfügen");
    insert->setObjectName("btnInsert");
    insert->setAutoDefault(false);
    insert->setEnabled(false);
    FPath->setObjectName("ePath");
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel("Ordner"));
    line->addWidget(FPath);
    line->addWidget(insert);
    FContent->addLayout(line);

    connect(FConstants, &QTreeWidget::itemSelectionChanged, insert,
            [this, insert] { insert->setEnabled(ListViewHasSelection(*FConstants)); });
    connect(FConstants, &QTreeWidget::itemDoubleClicked, this, &TDirConstChooseDlg::InsertConstant);
    connect(insert, &QPushButton::clicked, this, &TDirConstChooseDlg::InsertConstant);
}

QString TDirConstChooseDlg::Value() const {
    return FPath->text();
}

void TDirConstChooseDlg::FillList(const TGormPathList& paths) {
    for (const QString& line : paths.List()) {
        const QString placeholder = NameOfLine(line);
        new QTreeWidgetItem(FConstants, {u'?' + QString(placeholder).remove(u'%'),
                                         TGormPathList::GetDescription(placeholder), ValueOfLine(line)});
    }
    FConstants->sortItems(0, Qt::AscendingOrder);
    FConstants->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void TDirConstChooseDlg::InsertConstant() {
    if (const QTreeWidgetItem* selected = FConstants->selectedItems().value(0))
        FPath->setText(StartingWith(selected->text(0), FPath->text()));
}
