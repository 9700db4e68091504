#include "player/dialogs/DestinationRows.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/IniLists.h"
#include "platform/Paths.h"
#include "player/dialogs/HeadlineForm.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/ui/FileDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr int MaxHistory = 8;

} // namespace

TDestinationRows::TDestinationRows(const TDestinationDlg& settings, QString section, const QString& caption,
                                   QString subFolder)
    : FSettings(settings), FSection(std::move(section)), FSubFolder(std::move(subFolder)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(1, 1);
    grid->addWidget(NewPlainLabel("lDestPath", caption), 0, 0, 1, -1);
    FProposed = AddRow(*grid, 1);
    FOwn = AddRow(*grid, 2);

    FProposed.Choice->setChecked(true);
    LoadHistory();
    FProposed.Path->setEditText(ToNativePath(IncludeTrailingPathDelimiter(settings.Destination) + FSubFolder));
    ShowChoice();
    connect(FOwn.Choice, &QRadioButton::toggled, this, &TDestinationRows::ShowChoice);
}

TDestinationRows::TRow TDestinationRows::AddRow(QGridLayout& grid, int number) {
    const TRow row{new QRadioButton, new QComboBox, new QToolButton};
    row.Choice->setObjectName("rbDestPath" + QString::number(number));
    row.Path->setObjectName("eDestPath" + QString::number(number));
    row.Browse->setObjectName("btnDestPath" + QString::number(number));

    row.Path->setEditable(true);
    row.Path->setCompleter(nullptr);
    row.Path->setInsertPolicy(QComboBox::NoInsert);
    row.Path->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row.Path->installEventFilter(this);
    row.Path->lineEdit()->installEventFilter(this);
    row.Browse->setText("...");
    connect(row.Path, &QComboBox::editTextChanged, this, &TDestinationRows::OnFolderChanged);
    connect(row.Browse, &QToolButton::clicked, this, &TDestinationRows::Browse);

    grid.addWidget(row.Choice, number, 0);
    grid.addWidget(row.Path, number, 1);
    grid.addWidget(row.Browse, number, 2);
    return row;
}

QString TDestinationRows::Folder() const {
    return ChosenRow().Path->currentText();
}

const TDestinationRows::TRow& TDestinationRows::ChosenRow() const {
    return FOwn.Choice->isChecked() ? FOwn : FProposed;
}

/// A click into a row's box chooses the row; passing through it with the Tab key does not.
bool TDestinationRows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        (FOwn.Path->isAncestorOf(static_cast<QWidget*>(watched)) ? FOwn : FProposed).Choice->setChecked(true);
    return false;
}

void TDestinationRows::ShowChoice() {
    for (const TRow* row : {&FProposed, &FOwn}) {
        const bool chosen = row == &ChosenRow();
        row->Browse->setEnabled(chosen);
        QPalette colors;
        colors.setColor(QPalette::Base, palette().color(chosen ? QPalette::Base : QPalette::Window));
        row->Path->setPalette(colors);
    }
    emit OnFolderChanged();
}

void TDestinationRows::Browse() {
    if (TFolderDialog dialog; dialog.Execute())
        ChosenRow().Path->setEditText(CombinePath(dialog.FileName, FSubFolder));
}

void TDestinationRows::AddFolderToHistory() {
    AddComboTextToHistory(*ChosenRow().Path, MaxHistory);
}

void TDestinationRows::LoadHistory() {
    if (FSettings.IniName.isEmpty())
        return;
    const TQivIni ini(FSettings.IniName, FSettings.IniFormat);
    ReadIniComboHistory(*FProposed.Path, ini, FSection + "\\MRU1", false);
    ReadIniComboHistory(*FOwn.Path, ini, FSection + "\\MRU2", true);
    FOwn.Choice->setChecked(ini.ReadBool(FSection, "UserPath"));
}

void TDestinationRows::SaveHistory() const {
    if (FSettings.IniName.isEmpty())
        return;
    TQivIni ini(FSettings.IniName, FSettings.IniFormat);
    WriteIniComboHistory(*FProposed.Path, ini, FSection + "\\MRU1");
    WriteIniComboHistory(*FOwn.Path, ini, FSection + "\\MRU2");
    ini.WriteBool(FSection, "UserPath", FOwn.Choice->isChecked());
}
