#pragma once

#include "components/spelling/SpellChecker.h"
#include "components/texteditor/RichEdit.h"
#include "menu/controls/EditExtMain.h"

#include <QPointer>

/// The labelled field for a formatted text, with an optional button for its background colour. Setting its text
/// reports no change.
class TEditExtMemo : public TEditExtMain {
    Q_OBJECT
public:
    explicit TEditExtMemo(QWidget* parent = nullptr);

    TRichEdit& Editor() const { return *FEditor; }

    /// The stored form; empty for an empty text. One that cannot be shown is kept until the user writes another.
    QString Text() const;
    void SetText(const QString& rvf);

    /// The rich-text string, with BackColor. The setter also takes plain text.
    QString QIVRVF() const;
    void SetQIVRVF(const QString& value);

    bool LoadRVFFromStream(const QByteArray& stream);
    QByteArray SaveRVFToStream(bool selectionOnly = false) const;

    /// A text file replaces the content and a picture is inserted at the caret, which reports a change. For any
    /// other file the user is offered its own program.
    bool LoadFile(const QString& fileName);

    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor color);
    bool RequestColor() const { return FColorButton != nullptr; }
    void SetRequestColor(bool request);

    void SetScrollHVisible(bool visible);
    void SetScrollVVisible(bool visible);
    /// The menu is not owned.
    void SetEditPopupMenu(QMenu* menu) { FEditor->PopupMenu = menu; }
    void SetUseXPThemes(bool themed);

    /// The checker is not owned, and may end before the field.
    void SetSpellChecker(TSpellChecker* checker);
    bool LiveSpelling() const { return FLiveSpelling; }
    void SetLiveSpelling(bool live);
    void StartLiveSpelling();

    /// The handlers get no value: they edit the field themselves.
    void Request1Value() override { Pick(OnRequest1Value); }
    void Request2Value() override { Pick(OnRequest2Value); }
    int EditHeight() const override;
    virtual void RequestBackColorClick() { emit OnRequestBackColor(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool BackColorFromQIVRVF = true;

signals:
    void OnRequestBackColor();
    /// A link was clicked with Ctrl held.
    void OnJump(const QString& target);

protected:
    void SelectInput() override { FEditor->selectAll(); }
    void ClearInput() override { SetText({}); }
    void Resize() override;
    void changeEvent(QEvent* event) override;

private:
    bool ShowRvf(const QString& rvf);
    void ShowContent(const TRichContent& content);
    bool LoadTextFile(const QString& fileName);
    bool InsertPictureFile(const QString& fileName);
    void ShowBackColor();
    void ContentChanged();
    void Pick(const TRequestValue& handler);

    TRichEdit* FEditor;
    QToolButton* FColorButton = nullptr;
    TColor FBackColor = clWindow;
    QPointer<TSpellChecker> FSpellChecker;
    bool FLiveSpelling = false;
    bool FLoading = false;
    QString FUnreadableText;
};
