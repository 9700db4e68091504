#include "entries/fields/FieldChooseDlg.h"

#include "components/lists/ListViewSorter.h"
#include "entries/fields/FieldTypeIcon.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/ListViews.h"
#include "foundation/widgets/SizeGrip.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

enum TColumn { CaptionColumn, NameColumn, HelpColumn };

constexpr char Section[] = "FieldChooseDlg";
constexpr char NoField[] = "(leer)";
constexpr QSize SmallestDefaultSize(600, 400);
constexpr double AspectRatio = 1.333;
constexpr int WarningIconSide = 16;

QWidget* CreateMissingWarning() {
    auto* icon = new QLabel;
    icon->setPixmap(icon->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(WarningIconSide));
    auto* warning = new QWidget;
    warning->setObjectName("pFieldMissing");
    auto* row = new QHBoxLayout(warning);
    row->setContentsMargins({});
    row->addWidget(icon);
    row->addWidget(new QLabel("Das ausgewählte Feld existiert nicht!"), 1);
    return warning;
}

} // namespace

TFieldChooseDlg::TFieldChooseDlg(const TEditorContext& context, QWidget* parent)
    : QDialog(parent), FContext(context), FList(new QTreeWidget), FSorter(new TListViewSorter(FList)),
      FChoice(new QLabel), FMissingWarning(CreateMissingWarning()) {
    setObjectName(Section);
    setWindowTitle("Feld wählen");
    CreateControls();
    FillList();
    FSorter->SetToggleDirection(true);
    FSorter->LoadFromIni(TQivIni(context.IniName()), Section);

    auto* state = new TWndStateSaver(this);
    state->SetIniNameAndFormat(context.Paths);
    state->DefWidth = std::max(screen()->size().width() / 2, SmallestDefaultSize.width());
    state->DefHeight = std::max(int(state->DefWidth / AspectRatio), SmallestDefaultSize.height());

    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TFieldChooseDlg::RowSelected);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

TFieldChooseDlg::~TFieldChooseDlg() {
    TQivIni ini(FContext.IniName());
    FSorter->SaveToIni(ini, Section);
}

void TFieldChooseDlg::CreateControls() {
    auto* info = new QLabel(
        "Wählen Sie hier ein Feld des Eintragseditors aus. Im Eintragseditor können die Felder mit Text gefüllt "
        "werden. In Ihrem Lumid muss ein Baum- oder Liste-Objekt vorhanden sein.\n\n"
        "Wenn das Lumid ausgeführt wird und ein Eintrag im Baum- oder Liste-Objekt ausgewählt wird, wird der Text aus "
        "dem angegebenen Feld des ausgewählten Eintrags ausgelesen und für die folgende Eigenschaft verwendet:");
    info->setWordWrap(true);

    QFont bold = font();
    bold.setBold(true);
    FChoice->setObjectName("lChoice");
    FChoice->setTextFormat(Qt::PlainText);
    FChoice->setFont(bold);

    FList->setObjectName("lvFields");
    FList->setHeaderLabels({"Beschreibung", "Name", "Hilfe"});
    FList->setRootIsDecorated(false);

    auto* buttons = CreateOkCancel(*this);

    auto* page = new QVBoxLayout(this);
    page->addWidget(info);
    page->addWidget(FChoice);
    page->addWidget(FList, 1);
    page->addWidget(FMissingWarning);
    page->addWidget(buttons);
    new TSizeGrip(this);
}

void TFieldChooseDlg::FillList() {
    new QTreeWidgetItem(FList, {NoField, NoField, "Wenn Sie keinen Feldnamen auswählen möchten."});
    for (const auto& field : FContext.Project.Fields) {
        auto* row = new QTreeWidgetItem(FList, {field->Caption, field->Name, field->Help});
        row->setIcon(CaptionColumn, FieldTypeIcon(field->FieldType));
        row->setToolTip(HelpColumn, field->Help.toHtmlEscaped().prepend("<qt>"));
    }
    FList->resizeColumnToContents(CaptionColumn);
    FList->resizeColumnToContents(NameColumn);
}

void TFieldChooseDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    constexpr QStringView Suffix = u" Feld";
    if (PropertyName.endsWith(Suffix, Qt::CaseInsensitive))
        PropertyName.chop(Suffix.size());
    SelectFieldName();
}

void TFieldChooseDlg::SelectFieldName() {
    const int row = ListViewIndexOfSubItem(*FList, FieldName.isEmpty() ? NoField : FieldName, NameColumn - 1);
    FMissingWarning->setVisible(row < 0);
    ShowChoice();
    if (row >= 0)
        ListViewSelectItem(*FList, row);
}

void TFieldChooseDlg::RowSelected() {
    const QTreeWidgetItem* row = FList->selectedItems().value(0);
    if (!row)
        return;
    FieldName = row->text(NameColumn) == NoField ? QString() : row->text(NameColumn);
    FMissingWarning->hide();
    ShowChoice();
}

void TFieldChooseDlg::ShowChoice() {
    FChoice->setText(Format("Ausgewähltes Feld \"%s\" einlesen\nin Eigenschaft \"%s\"",
                            FieldName.isEmpty() ? NoField : FieldName, PropertyName));
}

std::optional<QString> ChooseField(const TEditorContext& context, const QString& current, const QString& propertyName,
                                   QWidget* parent) {
    TFieldChooseDlg dialog(context, parent);
    dialog.FieldName = current;
    dialog.PropertyName = propertyName;
    if (dialog.exec() != QDialog::Accepted || dialog.FieldName == current)
        return std::nullopt;
    return dialog.FieldName;
}
