#pragma once

#include "menu/model/ProjectOptions.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <functional>
#include <vector>

class QSpinBox;
class TEditExtMemo;
class TEditExtStr;
class TEditorContext;

/// Makes the inputs of the project options. Each starts with the project's value and is bound to its member of
/// TProjectOptions; the project itself stays as it is until Apply.
class TOptionInputs {
public:
    template <typename T>
    using TMember = T TProjectOptions::*;

    /// One radio button of a choice.
    template <typename T>
    struct TChoice {
        QString Name;
        const char* Caption;
        T Value;
    };

    explicit TOptionInputs(TEditorContext& context);

    /// The options as the inputs have them now.
    TProjectOptions Values() const;
    void Apply() const;
    /// A file of the options with the project folder before it; empty for none.
    QString FullPath(const QString& file) const;

    TEditExtStr* Text(const QString& name, TMember<QString> member, const QString& caption, int maxLength = 0);
    /// For one of FileOptions.
    TEditExtStr* File(TMember<QString> member);
    TEditExtMemo* Memo(const QString& name, TMember<QString> member, const QString& caption);
    /// `checkedValue` is false for a box that says the opposite of its option.
    QAbstractButton* Check(const QString& name, TMember<bool> member, const QString& caption, bool checkedValue = true);
    QSpinBox* Number(const QString& name, TMember<int> member, int min, int max);
    QWidget* Color(const QString& name, TMember<TColor> member);

    template <typename T>
    QList<QAbstractButton*> Choice(TMember<T> member, std::initializer_list<TChoice<std::type_identity_t<T>>> choices) {
        QButtonGroup* group = nullptr;
        for (const auto& choice : choices)
            AddRadioButton(group, choice.Name, choice.Caption, choice.Value)
                ->setChecked(choice.Value == Stored.*member);
        Bind([group, member](TProjectOptions& options) {
            if (group->checkedButton())
                options.*member = T(group->checkedId());
        });
        return group->buttons();
    }

    /// A field with a file picker that is bound to nothing.
    TEditExtStr* FileField(const QString& name, const QString& caption, const QString& filter) const;

    /// For inputs that are made elsewhere: the first writes into the options, the second into the rest of the project.
    void Bind(std::function<void(TProjectOptions&)> store) { FStores.push_back(std::move(store)); }
    void OnApply(std::function<void()> apply) { FApplies.push_back(std::move(apply)); }

    TEditorContext& Context;
    const TProjectOptions Stored;

private:
    static QAbstractButton* AddRadioButton(QButtonGroup*& group, const QString& name, const QString& caption, int id);
    TEditExtStr* BindText(TEditExtStr* field, TMember<QString> member);

    std::vector<std::function<void(TProjectOptions&)>> FStores;
    std::vector<std::function<void()>> FApplies;
};

TEditExtStr* TextField(const QString& name, const QString& caption);
