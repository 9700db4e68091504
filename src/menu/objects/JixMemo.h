#pragma once

#include "menu/controls/FramedControl.h"
#include "menu/model/RichTextStyles.h"
#include "menu/objects/JixObject.h"
#include "toolkit/richtext/RichView.h"

/// The formatted text of a menu. While TextIsPlain is set, it shows whatever it is given in its own font, line spacing
/// and alignment.
class TJixMemo : public TFramedControl, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixMemo(QWidget* parent = nullptr);

    STORED_PROPERTY(bool, HScrollVisible, true, ApplyScrollBars())
    STORED_PROPERTY(bool, VScrollVisible, true, ApplyScrollBars())
    STORED_PROPERTY(QImage, BackgroundBitmap, {}, ApplyBackground())
    STORED_PROPERTY(TRichView::TBackgroundStyle, BackgroundStyle, bsNoBitmap, ApplyBackground())
    STORED_PROPERTY(int, LeftMargin, 5, ApplyMargins())
    STORED_PROPERTY(int, TopMargin, 5, ApplyMargins())
    STORED_PROPERTY(int, RightMargin, 5, ApplyMargins())
    STORED_PROPERTY(int, BottomMargin, 5, ApplyMargins())

    STORED_PROPERTY(QString, JixTextField, {})
    STORED_PROPERTY(QString, JixTextFile, {})
    STORED_PROPERTY(QString, JixTextFileField, {})
    STORED_PROPERTY(bool, TextIsPlain, false, MakePlainUnlessLoading())
    Q_PROPERTY(QString TextRVF READ TextRVF WRITE SetTextRVF)
    STORED_PROPERTY(bool, CopyAllowed, true, FView->CopyAllowed = FCopyAllowed)
    /// In percent.
    STORED_PROPERTY(int, LineSpacing, 100, MakePlainUnlessLoading())
    STORED_PROPERTY(TPlainLook::TRVAlignment, Alignment, rvaLeft, MakePlainUnlessLoading())
    /// The text of the oldest project format, which the editor converts; it is never shown.
    STORED_PROPERTY(QStringList, Lines, {})

    /// The document's stored form. One that cannot be read shows nothing, but is kept until it is replaced.
    QString TextRVF() const { return FTextRVF; }
    void SetTextRVF(const QString& rvf);
    void SetTextPlain(const QString& text);
    void SetTextPlain(const QStringList& lines);
    /// Takes an RTF, RVF or text file. Throws EInOutError, and then keeps its text.
    void LoadFile(const QString& fileName);

    /// Empties what is shown, but not TextRVF.
    void SetupClear();
    /// Flattens the document when TextIsPlain is set, and says whether it is.
    bool MakePlain();
    /// With `always`, the unformatted parts of a formatted text take the object's look too.
    void UpdatePlainStyle(bool always);

    TRichView& View() const { return *FView; }
    TRichDocument& Document() const { return FView->Document(); }

signals:
    void OnJump(const QString& target);

protected:
    void Loaded() override { MakePlain(); }
    void DesigningChanged() override;
    void ColorChanged() override;
    void FontChanged() override { ColorChanged(); }
    bool InnerTakesMouse() const override { return !IsDesigning(); }
    bool event(QEvent* event) override;

private:
    TPlainLook Look() const { return {Font(), FLineSpacing, FAlignment}; }
    void MakePlainUnlessLoading();
    void LookApplied();
    void StoreNewText();
    void ApplyScrollBars();
    void ApplyBackground() { FView->SetBackground(FBackgroundBitmap, FBackgroundStyle); }
    void ApplyMargins() { Document().SetMargins({FLeftMargin, FTopMargin, FRightMargin, FBottomMargin}); }

    TRichView* FView;
    QString FTextRVF;
    bool FTextIsUnreadable = false;
};
