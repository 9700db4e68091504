#include "components/colors/FontDialog.h"

#include "components/colors/ColorPickerButton.h"
#include "components/colors/QivColorDlg.h"
#include "foundation/widgets/DialogButtons.h"
#include "foundation/widgets/SystemFont.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int MaxPoints = 999;

/// Without the " [foundry]" that Qt adds to a name which occurs twice, and which no other system would know.
QStringList InstalledFontNames() {
    QStringList names;
    for (const QString& family : QFontDatabase::families())
        names += family.section(" [", 0, 0);
    names.removeDuplicates();
    return names;
}

/// The window of TFontDialog. Each control changes only its own part of the font.
class TFontForm : public QDialog {
public:
    TFontForm(const TFontDialog& settings, QWidget* parent);

    TFont Font;

private:
    QLayout* CreateChoice(const QString& name, const QString& caption, const QStringList& items, const QString& value,
                          const std::function<void(const QString&)>& apply);
    QWidget* CreateStyles();
    QLayout* CreateColor(const TFontDialog& settings);
    void SetName(const QString& name);
    void SetPoints(const QString& text);
    void ShowSample();

    QLabel* FSample = new QLabel("AaBbYyZz");
};

TFontForm::TFontForm(const TFontDialog& settings, QWidget* parent) : QDialog(parent), Font(settings.Font) {
    setWindowTitle("Schriftart");
    QStringList sizes;
    for (const int points : QFontDatabase::standardSizes())
        sizes += QString::number(points);

    auto* layout = new QGridLayout(this);
    layout->addLayout(CreateChoice("FontName", "&Schriftart", InstalledFontNames(), Font.Name,
                                   std::bind_front(&TFontForm::SetName, this)),
                      0, 0);
    layout->addLayout(CreateChoice("FontSize", "&Größe", sizes, QString::number(std::abs(Font.Size())),
                                   std::bind_front(&TFontForm::SetPoints, this)),
                      0, 1);
    auto* look = new QVBoxLayout;
    layout->addLayout(look, 0, 2);
    look->addWidget(CreateStyles());
    look->addLayout(CreateColor(settings));
    look->addStretch();
    layout->setColumnStretch(0, 4);
    layout->setColumnStretch(1, 1);

    FSample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FSample->setAlignment(Qt::AlignCenter);
    FSample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FSample->setFixedHeight(80);
    layout->addWidget(FSample, 1, 0, 1, 3);

    auto* buttons = CreateOkCancel(*this);
    layout->addWidget(buttons, 2, 0, 1, 3);
    SetFormSystemFont(*this);
    ShowSample();
    resize(500, 400);
}

/// An input above a list of suggestions; either follows the other.
QLayout* TFontForm::CreateChoice(const QString& name, const QString& caption, const QStringList& items,
                                 const QString& value, const std::function<void(const QString&)>& apply) {
    auto* input = new QLineEdit(value);
    input->setObjectName("e" + name);
    auto* list = new QListWidget;
    list->setObjectName("lb" + name);
    list->addItems(items);

    const auto follow = [list](const QString& text) {
        const QSignalBlocker quiet(list);
        list->setCurrentItem(list->findItems(text, Qt::MatchFixedString).value(0));
        if (!list->currentItem())
            list->scrollToItem(list->findItems(text, Qt::MatchStartsWith).value(0), QListWidget::PositionAtTop);
    };
    follow(value);
    connect(input, &QLineEdit::textEdited, list, follow);
    connect(input, &QLineEdit::textChanged, this, apply);
    // Not the current item: a list makes its first one that on merely getting the focus.
    connect(list, &QListWidget::itemSelectionChanged, input, [list, input] {
        if (const QListWidgetItem* item = list->selectedItems().value(0))
            input->setText(item->text());
    });

    auto* label = new QLabel(caption);
    label->setBuddy(input);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(input);
    column->addWidget(list);
    return column;
}

QWidget* TFontForm::CreateStyles() {
    auto* group = new QGroupBox("Stil");
    auto* column = new QVBoxLayout(group);
    const auto add = [&](const QString& name, const QString& caption, TFont::TFontStyle style) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(name);
        box->setChecked(Font.Style.testFlag(style));
        connect(box, &QCheckBox::toggled, this, [this, style](bool on) {
            Font.Style.setFlag(style, on);
            ShowSample();
        });
        column->addWidget(box);
    };
    add("cbBold", "&Fett", fsBold);
    add("cbItalic", "&Kursiv", fsItalic);
    add("cbUnderline", "&Unterstrichen", fsUnderline);
    add("cbStrikeOut", "&Durchgestrichen", fsStrikeOut);
    return group;
}

QLayout* TFontForm::CreateColor(const TFontDialog& settings) {
    auto* button = new TColorPickerButton;
    button->SetSelectionColor(Font.Color);
    button->DefaultText = "Automatisch";
    button->DefaultColor = clWindowText;
    connect(button, &TColorPickerButton::OnChange, this, [this, button] {
        Font.Color = button->SelectionColor();
        ShowSample();
    });
    if (!settings.IniName.isEmpty()) {
        auto* dialog = new TQivColorDlg(this);
        dialog->IniName = settings.IniName;
        dialog->IniFormat = settings.IniFormat;
        connect(button, &TColorPickerButton::OnClick, dialog, [dialog, button] {
            dialog->Color = button->SelectionColor();
            if (dialog->Execute())
                button->SetSelectionColor(dialog->Color);
        });
    }

    auto* label = new QLabel("Fa&rbe");
    label->setBuddy(button);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(button, 1);
    return row;
}

void TFontForm::SetName(const QString& name) {
    if (!name.trimmed().isEmpty())
        Font.Name = name.trimmed();
    ShowSample();
}

void TFontForm::SetPoints(const QString& text) {
    if (const int points = text.toInt(); points > 0)
        Font.SetSize(std::min(points, MaxPoints));
    ShowSample();
}

void TFontForm::ShowSample() {
    FSample->setFont(Font.ToQFont());
    QPalette colors = FSample->palette();
    colors.setColor(QPalette::WindowText, ToQColor(Font.Color));
    FSample->setPalette(colors);
}

} // namespace

bool TFontDialog::Execute(QWidget* parent) {
    TFontForm form(*this, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    Font = form.Font;
    return true;
}
