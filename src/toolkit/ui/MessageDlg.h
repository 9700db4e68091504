#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QMessageBox;

/// How a dialog ended. mrCancel and mrOk are QDialog's Rejected and Accepted, so done() takes these too.
enum TModalResult {
    mrNone = -1,
    mrCancel,
    mrOk,
    mrYes,
    mrNo,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrAll,
    mrYesToAll,
    mrNoToAll
};

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

/// One message box. A button is named by the result that it gives.
struct TMessage {
    QString Text;
    TMsgDlgType Type = mtInformation;
    QList<TModalResult> Buttons = {mrOk};
    /// The first button when this is mrNone.
    TModalResult DefaultButton = mrNone;
    /// The type's standard title when this is empty.
    QString Title;
    /// Shown in place of the standard captions, in the order of Buttons.
    QStringList Captions;
    /// Details, and the routine that gives them a place in the finished box.
    QStringList Lines;
    void (*AddLines)(QMessageBox& box, const QStringList& lines) = nullptr;
    /// The place on the screen; a negative coordinate is left to the system.
    QPoint Position{-1, -1};
    /// Opens the box's own help page when the user presses F1. Without it, F1 means what it means in the window below.
    std::function<void()> ShowHelp;
};

/// Every message box of the programs goes through here. The text is plain text. Closing the box gives mrCancel.
TModalResult MessageDlg(const TMessage& message);
TModalResult MessageDlg(const QString& text, TMsgDlgType type, const QList<TModalResult>& buttons = {mrOk});

void ShowError(const QString& text);
void ShowWarning(const QString& text);
void ShowInfo(const QString& text);

/// A question with "Ja" and "Nein"; true for "Ja".
bool Confirm(const QString& text, TMsgDlgType type = mtConfirmation);

/// The standard captions are German until these replace them. An empty text restores the German one.
void SetButtonCaption(TModalResult button, const QString& caption);
void SetMessageTitle(TMsgDlgType type, const QString& title);
QString ButtonCaption(TModalResult button);

/// Lets a test answer in place of the user; an empty handler brings the boxes back. Returns the one before.
using TMessageHandler = std::function<TModalResult(const TMessage&)>;
TMessageHandler SetMessageHandler(TMessageHandler handler);
