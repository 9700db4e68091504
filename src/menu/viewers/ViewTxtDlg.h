#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/ui/MessageDlg.h"

class QWidget;

/// The settings of the text viewer, which shows a message, a licence or any other text in a modal window.
class TViewTxtDlg {
public:
    /// Takes a document's stored form.
    void SetTextRVF(const QString& textRVF);
    void SetTextPlain(const QString& textPlain);
    const QString& Text() const { return FText; }
    bool IsPlain() const { return FIsPlain; }

    /// mrOk when the text was confirmed or accepted, else mrCancel.
    TModalResult Execute(const QString& langIniFile = {}, QWidget* parent = nullptr) const;

    /// Offers to accept or to cancel, in place of a single OK.
    bool AcceptForm = false;
    /// The heading above the text; there is none when this is empty.
    QString Title;
    /// Shown after the text.
    QString TextFile;
    QString Caption;
    /// Below 1 is the default.
    int Width = 0;
    int Height = 0;
    bool StoreSize = true;
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    /// clNone keeps the window's own colour.
    TColor ColorTitle = clNone;
    TColor TitleTextColor = clNone;
    TColor ColorMemo = clNone;
    TColor Color = clNone;
    /// The information icon stands in for an empty one.
    TPicture TitlePicture;

private:
    QString FText;
    bool FIsPlain = false;
};
