#include "player/dialogs/StartProgressDlg.h"

#include "foundation/settings/QivIni.h"
#include "foundation/text/SmallValues.h"
#include "menu/viewers/WindowPlacement.h"
#include "player/dialogs/DialogTexts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <utility>

namespace {

constexpr QSize FormSize(461, 144);
constexpr int InfoPointSize = 12;

} // namespace

TStartProgressDlg::TStartProgressDlg(QWidget* parent) : THeadlineForm(parent), FProgressBar(new QProgressBar) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCursor(Qt::WaitCursor);
    setFixedSize(FormSize);

    QFont large = font();
    large.setPointSize(InfoPointSize);
    large.setBold(false);
    Headline().setFont(large);

    FProgressBar->setTextVisible(false);
    FProgressBar->setValue(0);
    Body().addWidget(FProgressBar);
}

bool TStartProgressDlg::Execute(const QString& langIniFile) {
    const TStartProgressTexts texts = ReadStartProgressTexts(TQivIni(langIniFile));
    setWindowTitle(texts.Caption);
    QCoreApplication::setApplicationName(texts.Caption);
    Headline().setText(texts.Info);
    CenterOnScreen(*this);
    show();
    return true;
}

int TStartProgressDlg::Position() const {
    return FProgressBar->value();
}

void TStartProgressDlg::SetPosition(qint64 step) {
    if (MaxStep > 0)
        FProgressBar->setValue(FOldMaxPercent +
                               int(RoundAway(double(step) * (FMaxPercent - FOldMaxPercent) / MaxStep)));
}

void TStartProgressDlg::SetMaxPercent(int percent) {
    FOldMaxPercent = std::exchange(FMaxPercent, percent);
}
