#pragma once

#include "components/fields/EditExtList.h"
#include "components/fields/EditExtMemo.h"
#include "menu/controls/EditExtStr.h"
#include "menu/model/JixField.h"

#include <memory>

class TEditorContext;
class TImagePreview;

/// Makes the input that suits a field, and serves its buttons, drops and popup menu.
class TInputFactory : public QObject {
    Q_OBJECT

public:
    /// Adds the actions of the long-text inputs. All inputs go into `box`.
    TInputFactory(TEditorContext& context, QWidget& box, TImagePreview& preview);

    /// The position in the field list gives the input its name.
    TEditExtMain* CreateInput(const TJixField& field, int position);

signals:
    /// The author has changed a field's colour, which no input counts as a change of its value.
    void OnColorChanged();
    void OnEditTreeIcons();

protected:
    /// Only picture inputs are watched.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEditExtStr* CreateLine(TJixFieldType type);
    TEditExtList* CreateList(const TJixField& field);
    TEditExtMemo* CreateMemo(const TJixField& field);
    void AcceptDroppedPaths(TEditExtStr& input, bool isPicture);
    void SetUpPictureInput(TEditExtStr& input);
    void SetUpTreeIconInput(TEditExtList& input);

    std::optional<QString> ChooseFile(const QString& current) const;
    std::optional<QString> ChooseFileOrFolder(const TEditExtStr& input) const;
    bool RequestText(TEditExtMemo& memo) const;
    void RequestBackColor(TEditExtMemo& memo);
    void EditFocusedMemo() const;
    void SwitchLiveSpelling() const;

    TEditorContext& FContext;
    QWidget& FBox;
    TImagePreview& FPreview;
    QAction* FAutoSpellCheck;
    std::shared_ptr<TSpellChecker> FSpellChecker;
    QMenu* FPopMemo = nullptr;
};

/// The value of any input that the factory makes, as a node stores it. Setting it reports no change.
QString InputValue(const TEditExtMain& input);
void SetInputValue(TEditExtMain& input, const QString& value);
