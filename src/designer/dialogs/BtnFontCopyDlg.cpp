#include "designer/dialogs/BtnFontCopyDlg.h"

#include "components/panels/CheckGroup.h"
#include "menu/objects/JixButton.h"
#include "toolkit/components/Properties.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct TButtonFont {
    const char* Caption;
    const char* Property;
};

constexpr TButtonFont ButtonFonts[] = {
    {"Nicht gedrückt 1", "Font"},        {"Gedrückt 1", "FontDown"},         {"Deaktiviert 1", "FontDisabled"},
    {"Mausbewegung 1", "FontMouseMove"}, {"Fokussiert 1", "FontFocus"},      {"Nicht gedrückt 2", "Font2"},
    {"Gedrückt 2", "Font2Down"},         {"Deaktiviert 2", "Font2Disabled"}, {"Mausbewegung 2", "Font2MouseMove"},
    {"Fokussiert 2", "Font2Focus"},
};

const QString SourceLabel = QStringLiteral("Quelle");
const QString DestLabel = QStringLiteral("Ziel");

} // namespace

TBtnFontCopyDlg::TBtnFontCopyDlg(const TJixButton& srcBtn, QList<TControl*> selection, QWidget* parent)
    : QDialog(parent), FSrcBtn(srcBtn), FSelection(std::move(selection)), FSource(new QComboBox),
      FDest(new TCheckGroup(DestLabel)) {
    setWindowTitle("Schrift angleichen");
    QStringList captions;
    for (const TButtonFont& font : ButtonFonts)
        captions += font.Caption;
    FSource->setObjectName("cbSource");
    FSource->addItems(captions);
    FSource->setCurrentIndex(-1);
    FDest->setObjectName("cgDest");
    FDest->SetColumns(2);
    FDest->SetItems(captions);

    auto* explanation = new QLabel("Kopiert alle Eigenschaften (z.B. Schriftgröße und -art) der unter \"Quelle\" "
                                   "angegebenen Schrift in die unter \"Ziel\" angegebenen Schriften.");
    explanation->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Ausführen", QDialogButtonBox::AcceptRole)->setObjectName("btnExecute");
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TBtnFontCopyDlg::CopyFonts);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(explanation);
    layout->addRow(SourceLabel, FSource);
    layout->addRow(FDest);
    layout->addRow(BuildSelectButtons());
    layout->addRow(buttons);
}

QLayout* TBtnFontCopyDlg::BuildSelectButtons() {
    auto* line = new QHBoxLayout;
    const auto add = [&](const QString& caption, void (TCheckGroup::*select)()) {
        auto* button = new QPushButton(caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, FDest, select);
        line->addWidget(button);
    };
    add("Alle auswählen", &TCheckGroup::SelAll);
    add("Keine auswählen", &TCheckGroup::SelNone);
    return line;
}

bool TBtnFontCopyDlg::CheckChoice() {
    if (FSource->currentIndex() < 0) {
        FSource->setFocus();
        ShowError(Format("Bitte wählen Sie unter \"%s\" eine Schrift-Eigenschaft aus.", SourceLabel));
        return false;
    }
    if (!FDest->MinOneChecked()) {
        FDest->setFocus();
        ShowError(Format("Bitte wählen Sie unter \"%s\" mindestens eine Schrift-Eigenschaft aus.", DestLabel));
        return false;
    }
    return true;
}

void TBtnFontCopyDlg::CopyFonts() {
    if (!CheckChoice())
        return;
    const QVariant font = GetProperty(FSrcBtn, ButtonFonts[FSource->currentIndex()].Property);
    bool copied = false;
    for (TControl* object : FSelection) {
        for (int index = 0; index < std::ssize(ButtonFonts); ++index) {
            if (FDest->Checked(index) && qobject_cast<TJixButton*>(object)) {
                SetProperty(*object, ButtonFonts[index].Property, font);
                copied = true;
            }
        }
    }
    if (copied) {
        DataChanged = true;
        emit OnFontsCopied();
    }
}
