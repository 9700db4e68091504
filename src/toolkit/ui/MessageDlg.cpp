#include "toolkit/ui/MessageDlg.h"

#include "toolkit/text/Text.h"
#include "toolkit/ui/TitleWidth.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <utility>

namespace {

/// In the order of TModalResult, from mrCancel on.
constexpr std::array GermanCaptions = {"Abbrechen",    "OK",          "&Ja",   "&Nein",        "&Abbrechen",
                                       "&Wiederholen", "&Ignorieren", "A&lle", "Ja für a&lle", "N&ein für alle"};

struct TTypeLook {
    const char* GermanTitle;
    QMessageBox::Icon Icon;
};

/// In the order of TMsgDlgType.
constexpr std::array<TTypeLook, 5> TypeLooks = {{
    {"Warnung", QMessageBox::Warning},
    {"Fehler", QMessageBox::Critical},
    {"Information", QMessageBox::Information},
    {"Bestätigung", QMessageBox::Question},
    {"", QMessageBox::NoIcon},
}};

std::array<QString, GermanCaptions.size()> TranslatedCaptions;
std::array<QString, TypeLooks.size()> TranslatedTitles;
TMessageHandler Handler;

QString FirstFilled(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

/// A box with a choice between "Ja" and "Nein" alone can be closed too, and then nothing has been chosen.
class TMessageBox : public QMessageBox {
public:
    explicit TMessageBox(const TMessage& message);

    TModalResult Result() const { return FResults.value(clickedButton(), mrCancel); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHash<QAbstractButton*, TModalResult> FResults;
    QPoint FPosition;
    QSpacerItem* FTitleRoom = nullptr;
};

TMessageBox::TMessageBox(const TMessage& message)
    : QMessageBox(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow()),
      FPosition(message.Position) {
    const TTypeLook& look = TypeLooks[message.Type];
    const QString title = FirstFilled(message.Title, FirstFilled(TranslatedTitles[message.Type], look.GermanTitle));
    setWindowTitle(FirstFilled(title, QApplication::applicationName()));
    setIcon(look.Icon);
    setTextFormat(Qt::PlainText);
    setText(ToLf(message.Text));

    // One role for all keeps the buttons in the caller's order.
    for (qsizetype i = 0; i < message.Buttons.size(); ++i) {
        const TModalResult result = message.Buttons[i];
        QPushButton* button = addButton(FirstFilled(message.Captions.value(i), ButtonCaption(result)), ActionRole);
        FResults.insert(button, result);
        if (i == 0 || result == message.DefaultButton)
            setDefaultButton(button);
    }
    if (message.ShowHelp)
        connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, message.ShowHelp);
    if (message.Buttons.size() == 1)
        return;

    QAbstractButton* escape = FResults.key(mrCancel);
    if (!escape) {
        escape = addButton(QString(), RejectRole);
        escape->setFixedSize(0, 0);
        escape->setFocusPolicy(Qt::NoFocus);
    }
    setEscapeButton(escape);
}

void TMessageBox::showEvent(QShowEvent* event) {
    // The box sizes itself to its text, so a short one would cut its title off.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid && !FTitleRoom) {
        FTitleRoom = new QSpacerItem(TitleWidth(*this), 0);
        grid->addItem(FTitleRoom, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
    if (FPosition.x() >= 0 || FPosition.y() >= 0)
        move(FPosition.x() >= 0 ? FPosition.x() : x(), FPosition.y() >= 0 ? FPosition.y() : y());
}

} // namespace

TModalResult MessageDlg(const TMessage& message) {
    if (Handler)
        return Handler(message);
    // On the heap, since its parent may be destroyed while the box is open.
    const QPointer box = new TMessageBox(message);
    if (message.AddLines)
        message.AddLines(*box, message.Lines);
    // A box may interrupt work that shows the hourglass.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box->exec();
    QGuiApplication::restoreOverrideCursor();
    const TModalResult result = box ? box->Result() : mrCancel;
    delete box;
    return result;
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons) {
    return MessageDlg({.Text = text, .Type = type, .Buttons = buttons});
}

void ShowError(const QString& text) {
    MessageDlg(text, mtError);
}

void ShowWarning(const QString& text) {
    MessageDlg(text, mtWarning);
}

void ShowInfo(const QString& text) {
    MessageDlg(text, mtInformation);
}

bool Confirm(const QString& text, TMsgDlgType type) {
    return MessageDlg(text, type, {mrYes, mrNo}) == mrYes;
}

void SetButtonCaption(TModalResult button, const QString& caption) {
    TranslatedCaptions.at(button) = caption;
}

void SetMessageTitle(TMsgDlgType type, const QString& title) {
    TranslatedTitles.at(type) = title;
}

QString ButtonCaption(TModalResult button) {
    return FirstFilled(TranslatedCaptions.at(button), GermanCaptions.at(button));
}

TMessageHandler SetMessageHandler(TMessageHandler handler) {
    return std::exchange(Handler, std::move(handler));
}
