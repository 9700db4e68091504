#include "publishing/burning/ProjectSizeDlg.h"

#include "foundation/files/FileSizes.h"
#include "foundation/settings/QivIni.h"
#include "foundation/widgets/ListViews.h"
#include "publishing/DialogParts.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/WaitCursor.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

struct TMedium {
    const char* Caption;
    qint64 Capacity;
};

constexpr TMedium Media[] = {
    {"CD 8 cm", 193'536'000}, {"CD 650", 681'984'000},    {"CD 700", 737'280'000},    {"CD 800", 829'440'000},
    {"CD 900", 912'384'000},  {"DVD 4,7", 4'702'000'000}, {"DVD 8,5", 8'536'000'000},
};

constexpr char Section[] = "Settings";
constexpr char IndexKey[] = "ProjectSizeIndex";
constexpr int DefaultIndex = 2;
constexpr int ListWidth = 480;

QString BytesText(qint64 size) {
    return FormatGrouped(static_cast<double>(size)) + " Bytes";
}

void AlignNumbers(QTreeWidgetItem& row) {
    for (int column = 1; column < row.columnCount(); ++column)
        row.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TProjectSizeDlg::TProjectSizeDlg(const QString& projectRoot, QString iniName, QWidget* parent)
    : QDialog(parent), FIniName(std::move(iniName)), FTotal(new QLabel), FMedia(new QTreeWidget) {
    setWindowTitle("Projektgröße");

    QFont bold = font();
    bold.setBold(true);
    FTotal->setFont(bold);
    FTotal->setObjectName("lProjectSize");

    FMedia->setObjectName("lvSize");
    FMedia->setRootIsDecorated(false);
    FMedia->setStyleSheet("QTreeView::item { border-bottom: 1px solid silver; padding: 2px }"
                          "QTreeView::item:selected { background: palette(highlight) }");
    FMedia->setHeaderLabels({"Bezeichnung", "Frei", "Bytes frei"});
    AlignNumbers(*FMedia->headerItem());
    FMedia->header()->setSectionsMovable(false);
    FMedia->header()->setSectionResizeMode(QHeaderView::Stretch);
    FMedia->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    FMedia->setFixedWidth(ListWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(FTotal);
    layout->addWidget(FMedia);
    layout->addWidget(InfoPanel("Der tatsächlich freie Platz hängt vom verwendeten Rohling ab und schwankt je nach "
                                "Hersteller leicht. Eine negative Zahl bedeutet, dass das Projekt mehr Platz braucht, "
                                "als das Medium bietet."));
    layout->addWidget(CloseButtons(*this));
    CalcProjectSize(projectRoot);
}

TProjectSizeDlg::~TProjectSizeDlg() {
    if (ListViewHasSelection(*FMedia))
        TQivIni(FIniName).WriteInteger(Section, IndexKey, ListViewFirstSelected(*FMedia));
}

void TProjectSizeDlg::CalcProjectSize(const QString& projectRoot) {
    const TWaitCursor hourglass;
    qint64 size = 0;
    AddFolderSize(projectRoot, size);
    FTotal->setText(Format("Projektgröße: %s (%s)", FormatByteSizeDefault(size), BytesText(size)));
    for (const TMedium& medium : Media) {
        const qint64 room = medium.Capacity - size;
        AlignNumbers(*new QTreeWidgetItem(FMedia, {medium.Caption, FormatByteSize(",0.00", room), BytesText(room)}));
    }
    FMedia->setCurrentItem(FMedia->topLevelItem(TQivIni(FIniName).ReadInteger(Section, IndexKey, DefaultIndex)));
}
