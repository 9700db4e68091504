#include "editor/NavDlg.h"

#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/CountTimer.h"
#include "project/EditorContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr std::pair<const char*, const char*> Steps[] = {
    {"acProjektOpt", "Allgemeine Einstellungen vom geöffneten Lumid."},
    {"acShowFelderEdit", "Festlegen, welche Felder der Eintragseditor besitzt."},
    {"acShowEditor", "Daten, die im Lumid angezeigt werden sollen, bearbeiten."},
    {"acShowDesigner", "Lumid Oberfläche bearbeiten und Design festlegen."},
    {"acWeitergabe", "Erzeugt das Lumid so, wie es der Endandwender sieht."},
};
constexpr int EntriesStep = 3;
constexpr int DesignerStep = 4;
constexpr int ButtonWidth = 220;
constexpr int CornerMargin = 10;
constexpr int FlashIntervalMs = 250;
constexpr int FlashTicks = 10;
constexpr char ShowHelpKey[] = "ShowNavHelp";

/// Red in that role, or the inherited colours.
QPalette RedOrNot(QPalette::ColorRole role, bool red) {
    QPalette palette;
    if (red)
        palette.setColor(role, Qt::red);
    return palette;
}

} // namespace

TNavDlg::TNavDlg(TEditorContext& context, QWidget* mainWindow) : QDialog(mainWindow, Qt::Tool), FContext(context) {
    setWindowTitle("Projekt-Navigator");
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < int(FSteps.size()); ++i) {
        QAction* action = context.Actions[Steps[i].first];
        const TStep& step = FSteps[i] = {action, new QLabel(QString("<b>%1.</b>").arg(i + 1)),
                                         new QPushButton(action->icon(), action->text()), new QLabel(Steps[i].second)};
        step.Button->setAutoDefault(false);
        step.Button->setMinimumWidth(ButtonWidth);
        step.Explanation->setWordWrap(true);
        grid->addWidget(step.Number, 2 * i, 0);
        grid->addWidget(step.Button, 2 * i, 1);
        grid->addWidget(step.Explanation, 2 * i + 1, 1);
        connect(step.Button, &QPushButton::clicked, action, [mainWindow, action] {
            // A dialog opens over the active window, which must not be this small one in the corner.
            QApplication::setActiveWindow(mainWindow);
            action->trigger();
        });
        connect(action, &QAction::changed, this, &TNavDlg::UpdateButtons);
    }

    auto* showHelp = new QCheckBox("Hilfe anzeigen");
    showHelp->setChecked(TQivIni(context.IniName()).ReadBool("", ShowHelpKey, true));
    grid->addWidget(showHelp, grid->rowCount(), 1);
    ShowExplanations(showHelp->isChecked());
    connect(showHelp, &QCheckBox::toggled, this, [this](bool show) {
        ShowExplanations(show);
        TQivIni(FContext.IniName()).WriteBool("", ShowHelpKey, show);
    });

    auto* state = new TWndStateSaver(this);
    state->SavePosition = true;
    state->LoadWndState(context.Paths);
    connect(&context, &TEditorContext::OnNavigationStep, this, &TNavDlg::LightItem);
}

void TNavDlg::LightItem(int step) {
    if (step < 0 && FContext.Project.IsOpen())
        step = FContext.Actions["acShowDesigner"]->isChecked() ? DesignerStep : EntriesStep;
    for (int i = 0; i < int(FSteps.size()); ++i)
        FSteps[i].Number->setPalette(RedOrNot(QPalette::WindowText, i + 1 == step));
    UpdateButtons();
}

void TNavDlg::AlignWnd(int marginBelow) {
    adjustSize();
    const QPoint corner = parentWidget()->geometry().bottomRight();
    const int titleBar = parentWidget()->geometry().top() - parentWidget()->y();
    move(corner - QPoint(width() + CornerMargin, height() + titleBar + marginBelow + CornerMargin));
}

void TNavDlg::Flash() {
    auto* timer = new TCountTimer(this);
    timer->MaxCount = FlashTicks;
    timer->UseMaxCount = timer->FreeAtMaxCount = true;
    connect(timer, &QTimer::timeout, this, [this, timer] {
        const bool counted = timer->IncCount();
        setPalette(RedOrNot(QPalette::Window, counted && timer->Count % 2 == 1));
    });
    timer->start(FlashIntervalMs);
}

void TNavDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LightItem(-1);
    emit OnVisibleChanged(true);
}

void TNavDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimising the editor does not count.
    if (!event->spontaneous())
        emit OnVisibleChanged(false);
}

void TNavDlg::ShowExplanations(bool show) {
    for (const TStep& step : FSteps)
        step.Explanation->setVisible(show);
}

void TNavDlg::UpdateButtons() {
    for (const TStep& step : FSteps)
        step.Button->setEnabled(step.Action->isEnabled() && !step.Action->isChecked());
}
