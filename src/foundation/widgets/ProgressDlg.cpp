#include "foundation/widgets/ProgressDlg.h"

#include "toolkit/ui/Progress.h"

#include <QWindow>

namespace {

constexpr int FirstPaintTimeoutMs = 200;

} // namespace

TProgressDlg::TProgressDlg(QObject* parent) : QObject(parent) {}

TProgressDlg::~TProgressDlg() {
    delete FForm;
}

void TProgressDlg::Show(QWidget* parentWindow, bool resetPos) {
    Close();
    Cancel = false;
    if (resetPos) {
        for (TProgressState& bar : FBars)
            bar.Position = 0;
    }
    CreateForm(parentWindow);

    const QPointer form = FForm;
    const auto scope = std::make_shared<TProgressScope>(form);
    form->show();
    if (parentWindow) {
        FScope = scope;
        // The caller's first step may take long, and the window should be there by then.
        scope->WaitUntil([form] { return !form || form->windowHandle()->isExposed(); }, FirstPaintTimeoutMs);
    } else {
        // QDialog::exec would also return when HideTempBegin hides the window.
        scope->WaitUntil([form] { return !form || form->HasEnded(); });
        ReleaseForm();
    }
}

void TProgressDlg::Close() {
    if (FForm) {
        FForm->Finish();
        if (QWidget* parentWindow = FForm->parentWidget())
            parentWindow->activateWindow();
    }
    ReleaseForm();
}

void TProgressDlg::HideTempBegin() {
    if (FForm)
        FForm->hide();
}

void TProgressDlg::HideTempEnd() {
    if (FForm && !FForm->HasEnded())
        FForm->show();
}

void TProgressDlg::OpCaption(const QString& caption) {
    FOperation = caption;
    if (FForm)
        FForm->DisplayOperation(caption);
    Pump();
}

void TProgressDlg::InitBars(qint64 mainMax, qint64 subMax, qint64 sub2Max) {
    MainMax(mainMax);
    SubMax(subMax);
    Sub2Max(sub2Max);
}

void TProgressDlg::CreateForm(QWidget* parentWindow) {
    FForm = new TProgressForm(*this, parentWindow);
    for (const TProgressBarId id : {barMain, barSub, barSub2})
        FForm->Display(id, FBars[id]);
    FForm->DisplayOperation(FOperation);
    connect(FForm, &TProgressForm::OnCancel, this, [this] {
        Cancel = true;
        emit OnCancel();
    });
}

void TProgressDlg::ReleaseForm() {
    if (FForm)
        FForm->Release();
    FForm = nullptr;
    FScope.reset();
}

void TProgressDlg::SetCaption(TProgressBarId id, const QString& caption) {
    FBars[id].Caption = caption;
    Update(id);
}

void TProgressDlg::SetMax(TProgressBarId id, qint64 max) {
    FBars[id].Max = max;
    SetPosition(id, 0);
}

void TProgressDlg::SetPosition(TProgressBarId id, qint64 position) {
    FBars[id].Position = position;
    Update(id);
}

void TProgressDlg::Update(TProgressBarId id) {
    if (FForm)
        FForm->Display(id, FBars[id]);
    Pump();
}

void TProgressDlg::Pump() {
    if (const std::shared_ptr scope = FScope)
        scope->Pump();
}
