#pragma once

#include "menu/controls/QivTabSheet.h"

class TQivTabSheetPropList;

/// Pages that lie on top of each other, with a strip of flat tabs to choose the one in front. The area beside the tabs
/// is see-through.
class TQivPageControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TFlatTabPosition TabPosition READ TabPosition WRITE SetTabPosition)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE SetTabHeight)
    Q_PROPERTY(int ActiveTab READ ActiveTab WRITE SetActiveTab)

public:
    enum TFlatTabPosition { tpTop, tpBottom };
    Q_ENUM(TFlatTabPosition)
    /// Only bdRightToLeft starts the tabs at the right edge.
    enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
    Q_ENUM(TBiDiMode)

    explicit TQivPageControl(QWidget* parent = nullptr);

    STORED_PROPERTY(int, TabSpacing, 4, update())
    STORED_PROPERTY(TBiDiMode, BiDiMode, bdLeftToRight, update())
    /// Further room between the frame and the pages.
    STORED_PROPERTY(int, BorderWidth, 0, FrameChanged())
    STORED_PROPERTY(bool, ShowBorder, true, FrameChanged())
    STORED_PROPERTY(TColor, ColorBorder, TColor(0x8396A0), update())
    STORED_PROPERTY(TColor, ColorUnselectedTab, TColor(0x996633), update())
    STORED_PROPERTY(TColor, ColorDisabledTab, clSilver, update())
    STORED_PROPERTY(TColor, FontColorUnselected, clWhite, update())

    /// These four are only carried along.
    STORED_PROPERTY(bool, UseSkinPic, false)
    STORED_PROPERTY(TPicture, PicActiveTab, {})
    STORED_PROPERTY(TPicture, PicInactiveTab, {})
    STORED_PROPERTY(TPicture, PicBody, {})

    TFlatTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TFlatTabPosition position);

    /// 0 shows no tabs.
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int height);

    /// The height that the tallest title needs; 0 without tabs.
    int GetTabHeightOptimal() const;
    /// Raises a strip that is too low, unless it is switched off. True when it did.
    bool SetTabHeightOptimal();

    /// Empty for a page without a tab.
    QRect TabRect(int index) const;

    const QList<TQivTabSheet*>& GetPages() const { return FPages; }
    int PagesCount() const { return int(FPages.size()); }
    int Count() const { return PagesCount(); }
    bool HasPage(int index) const { return index >= 0 && index < PagesCount(); }
    TQivTabSheet* GetPage(int index) const { return FPages.value(index); }

    /// Appends a page and makes it the active one.
    TQivTabSheet* PageAdd(const QString& caption);
    /// Deletes the pages that the list does not name, with all that lies on them. The last page ends active.
    void PagesReplace(const TQivTabSheetPropList& newPages);

    /// -1 without pages. The writer clamps, and raises OnTabChanged also when the page stays.
    int ActiveTab() const { return int(FPages.indexOf(FActiveSheet)); }
    void SetActiveTab(int index);
    TQivTabSheet* ActiveTabSheet() const { return FActiveSheet; }

    bool HasNextPage() const { return ActiveTab() < PagesCount() - 1; }
    bool HasPrevPage() const { return ActiveTab() > 0; }
    /// These wrap around, and also go to hidden and disabled pages.
    void NextPage() { SetActiveTab(HasNextPage() ? ActiveTab() + 1 : 0); }
    void PrevPage() { SetActiveTab(HasPrevPage() ? ActiveTab() - 1 : PagesCount() - 1); }

    bool IsTabSelectable(int index) const;
    /// Activates the candidate, else the next selectable page after it, else the nearest before it. A negative
    /// candidate is the page after the active one. True when it activated a page.
    bool SetActiveTabSelectable(int candidate, bool onlyIfNoTabSelected);

    /// Activates the first page that lists the language, else the first that lists the neutral one.
    void ActiveTabByLngID(const QString& languageID);

    /// Has entering and leaving a page count as entering and leaving the control.
    void ActivatePageMouseEnterLeave();

    bool AcceptsControls() const override { return true; }

signals:
    void OnTabChanged();
    void OnTabListChanged();
    void OnPageDeleted();

protected:
    virtual void DoTabListChanged() { emit OnTabListChanged(); }

    /// Off leaves the keys of the titles' "&" to the rest of the window.
    void SetAcceleratorsEnabled(bool enabled);
    void Loaded() override;
    QRect AlignArea() const override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TQivTabSheet;

    void RegisterPage(TQivTabSheet& sheet);
    void UnregisterPage(TQivTabSheet& sheet);
    TQivTabSheet* CreateSheet();
    void RenumberPages();
    void PagesChanged();
    void FrameChanged();

    void ChooseTab(int index);
    QKeySequence AcceleratorOf(int index) const;
    bool ChooseByAccelerator(const QKeySequence& key);
    void PagePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void PageLeft();

    QRect BodyRect() const;
    QList<QRect> TabRects() const;
    void PaintBody(QPainter& painter) const;
    void PaintTab(QPainter& painter, const TQivTabSheet& page, const QRect& tab) const;

    QList<TQivTabSheet*> FPages;
    TQivTabSheet* FActiveSheet = nullptr;
    TFlatTabPosition FTabPosition = tpTop;
    int FTabHeight = 19;
    QList<int> FShortcutIDs;
    bool FAcceleratorsEnabled = true;
};

using TFlatTabPosition = TQivPageControl::TFlatTabPosition;
using enum TQivPageControl::TFlatTabPosition;
