#include "foundation/widgets/ProgressForm.h"

#include "foundation/system/NamedEvent.h"
#include "foundation/text/Compose.h"
#include "foundation/text/SmallValues.h"
#include "foundation/widgets/Controls.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Dates.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr QSize BarSize(343, 16);
constexpr QSize HeadAnimationSize(110, 40);
constexpr int Margin = 11;
constexpr int HeadIconSize = 32;
constexpr int LineSpacing = 3;
constexpr int BlockSpacing = 8;
constexpr int SectionSpacing = 16;
constexpr int TitlePixels = 15;
constexpr QColor TitleColor(0x00, 0x28, 0x94);
constexpr int MsecsPerSecond = 1000;

/// The names of each bar's label and of the bar itself.
constexpr const char* BlockNames[ProgressBarCount][2] = {
    {"lMain", "pBarMain"}, {"lSub", "pBarSub"}, {"lSub2", "pBarSub2"}};

QString DurationText(qint64 seconds) {
    return FormatDateTime("HH:NN:SS", SecondsToDateTime(seconds));
}

QFont TitleFont() {
    const bool hasSegoe = QFontDatabase::hasFamily("Segoe UI");
    QFont font(hasSegoe ? "Segoe UI" : "Microsoft Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(TitlePixels);
    font.setBold(!hasSegoe);
    return font;
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

/// The captions are mostly paths, whose two ends say the most.
void SetShortened(QLabel& label, const QString& text, const QString& count = {}) {
    const QFontMetrics metrics = label.fontMetrics();
    const int room = BarSize.width() - (count.isEmpty() ? 0 : metrics.horizontalAdvance(u' ' + count));
    label.setText(ConcatWithSeparator(" ", metrics.elidedText(text, Qt::ElideMiddle, room), count));
}

/// A bar counts in 32 bits, and would run as a marquee with a maximum of 0.
void SetBar(QProgressBar& bar, const TProgressState& state) {
    constexpr qint64 Largest = std::numeric_limits<int>::max();
    const qint64 position = std::max<qint64>(std::min(state.Position, state.Max), 0);
    bar.setMaximum(static_cast<int>(std::clamp<qint64>(state.Max, 1, Largest)));
    bar.setValue(state.Max > Largest ? Round(double(position) / double(state.Max) * Largest) : int(position));
}

} // namespace

QString ProgressTimeLine(qint64 position, qint64 max, qint64 elapsedSeconds) {
    position = std::min(position, max);
    const int percent = max > 0 ? Round(100 * double(position) / double(max)) : 0;
    const QString remaining =
        position > 0 ? DurationText(std::llrint(double(max - position) * double(elapsedSeconds) / double(position)))
                     : "?";
    return Format("Verstrichen: %s      %d%%      Restzeit: %s", DurationText(elapsedSeconds), percent, remaining);
}

TProgressForm::TProgressForm(const TProgressOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FEventName(options.SetEventName) {
    setWindowTitle(options.Caption.isEmpty() ? "Fortschritt" : options.Caption);
    setWindowFlag(Qt::WindowStaysOnTopHint, parent != nullptr);
    setModal(parent == nullptr);
    setAttribute(Qt::WA_QuitOnClose, false);
    SetFormSystemFont(*this);
    SetColor(*this, QPalette::Window, palette().color(QPalette::Base));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, options.ShowTitle ? Margin : SectionSpacing, 0, Margin);
    layout->setSpacing(BlockSpacing);
    if (options.ShowTitle)
        layout->addLayout(CreateHeading(options));
    layout->addLayout(CreateBody(options));
    if (options.ShowBtnCancel)
        layout->addLayout(CreateButtons());
    FSinceStart.start();
}

void TProgressForm::Display(TProgressBarId id, const TProgressState& state) {
    const TBlock& block = FBlocks[id];
    if (id == barMain)
        FMainState = state;
    if (!block.Bar)
        return;
    const bool counts = block.PosInCaption && state.Max > 0;
    SetShortened(*block.Label, state.Caption,
                 counts ? Format("%d/%d", std::min(state.Position + 1, state.Max), state.Max) : QString());
    if (!block.Marquee)
        SetBar(*block.Bar, state);
}

void TProgressForm::DisplayOperation(const QString& text) {
    if (FOperation)
        SetShortened(*FOperation, text);
}

void TProgressForm::Finish() {
    FHasEnded = true;
    accept();
}

void TProgressForm::Release() {
    // The event loop of the question would carry out the deletion.
    FIsReleased = true;
    if (!FIsAsking)
        deleteLater();
}

void TProgressForm::reject() {
    if (FHasEnded || FIsAsking)
        return;
    const QScopedValueRollback asking(FIsAsking, true);
    // A window that stays on top would cover the question.
    if (!isModal())
        hide();
    if (Confirm("Wirklich abbrechen?")) {
        FHasEnded = true;
        QDialog::reject();
        emit OnCancel();
    } else if (!FHasEnded) {
        show();
    }
    if (FIsReleased)
        deleteLater();
}

void TProgressForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    DisplayMainTime();
    if (!FEventName.isEmpty())
        SetNamedEvent(std::exchange(FEventName, {}));
}

QLayout* TProgressForm::CreateHeading(const TProgressOptions& options) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(Margin, 0, Margin, BlockSpacing);
    row->setSpacing(Margin);
    if (options.ShowHeadIcon) {
        auto* icon = new QLabel(this);
        icon->setFixedSize(HeadIconSize, HeadIconSize);
        icon->setPixmap(Icon("dialog-information").pixmap(HeadIconSize));
        row->addWidget(icon, 0, Qt::AlignTop);
    }

    auto* title = new QLabel(options.Title.isEmpty() ? "Bitte warten..." : options.Title, this);
    title->setObjectName("lTitle");
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(TitleFont());
    SetColor(*title, QPalette::WindowText, TitleColor);
    title->setFixedWidth(BarSize.width());
    row->addWidget(title);

    if (options.AviInHead && options.HasAnimation()) {
        auto* animation = new TProgressAnimation(options.AviRessource, options.AviCommon, this);
        animation->setFixedSize(HeadAnimationSize);
        title->setFixedWidth(BarSize.width() - HeadAnimationSize.width() - Margin);
        row->addWidget(animation, 0, Qt::AlignTop);
    }
    return row;
}

QLayout* TProgressForm::CreateBody(const TProgressOptions& options) {
    auto* body = new QVBoxLayout;
    const int indent = options.ShowTitle && options.ShowHeadIcon ? HeadIconSize + Margin : 0;
    body->setContentsMargins(Margin + indent, 0, Margin, 0);
    body->setSpacing(LineSpacing);
    body->addStrut(BarSize.width());

    if (options.HasAnimation() && !(options.AviInHead && options.ShowTitle)) {
        body->addWidget(new TProgressAnimation(options.AviRessource, options.AviCommon, this), 0, Qt::AlignHCenter);
        body->addSpacing(SectionSpacing);
    }
    if (options.ShowProgress)
        AddBlock(*body, barMain, options.ShowProgressMarquee, options.PosInCaptionMain, options.ShowTime);
    if (options.ShowSubProgress)
        AddBlock(*body, barSub, options.ShowSubProgressMarquee, options.PosInCaptionSub);
    if (options.ShowSub2Progress)
        AddBlock(*body, barSub2, options.ShowSub2ProgressMarquee, options.PosInCaptionSub2);
    if (options.ShowOperation)
        FOperation = AddLine(*body, "lOperation");
    return body;
}

QLayout* TProgressForm::CreateButtons() {
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* abort = new QPushButton(ButtonCaption(mrCancel), this);
    abort->setObjectName("btnAbort");
    abort->setAutoDefault(false);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(Margin, 0, Margin, 0);
    row->addStretch();
    row->addWidget(abort);
    auto* footer = new QVBoxLayout;
    footer->addWidget(line);
    footer->addLayout(row);
    return footer;
}

void TProgressForm::AddBlock(QBoxLayout& layout, TProgressBarId id, bool marquee, bool posInCaption, bool withTime) {
    const auto [labelName, barName] = BlockNames[id];
    QLabel* label = AddLine(layout, labelName);
    if (withTime) {
        FTime = AddLine(layout, "lMainTime");
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &TProgressForm::DisplayMainTime);
        timer->start(MsecsPerSecond);
    }

    auto* bar = new QProgressBar(this);
    bar->setObjectName(barName);
    bar->setTextVisible(false);
    bar->setFixedHeight(BarSize.height());
    if (marquee)
        SetProgressBarMarquee(*bar);
    layout.addWidget(bar);
    layout.addSpacing(BlockSpacing - LineSpacing);
    FBlocks[id] = {label, bar, marquee, posInCaption};
}

QLabel* TProgressForm::AddLine(QBoxLayout& layout, const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(BarSize.width());
    layout.addWidget(label);
    return label;
}

void TProgressForm::DisplayMainTime() {
    if (FTime) {
        const qint64 seconds = RoundAway(double(FSinceStart.elapsed()) / MsecsPerSecond);
        FTime->setText(ProgressTimeLine(FMainState.Position, FMainState.Max, seconds));
    }
}
