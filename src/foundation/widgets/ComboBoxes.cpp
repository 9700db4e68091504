#include "foundation/widgets/ComboBoxes.h"

#include "toolkit/ui/MessageDlg.h"

void AddPipePairs(QComboBox& combo, const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        const QString& text = parts[index];
        const QString& value = parts[index + 1];
        const bool closed = index + 2 < parts.size() || pairs.endsWith(u'|');
        if (closed || !text.isEmpty())
            combo.addItem(text, value);
    }
}

std::optional<QString> GetComboObjectString(const QComboBox& combo) {
    if (combo.currentIndex() < 0)
        return std::nullopt;
    return combo.currentData().toString();
}

QString GetComboObjectStringDef(const QComboBox& combo, const QString& fallback) {
    return GetComboObjectString(combo).value_or(fallback);
}

void AddUniqueComboItem(QComboBox& combo, const QString& text) {
    if (combo.findText(text, Qt::MatchFixedString) >= 0) {
        ShowError("Der Eintrag \"" + text +
                  "\" existiert bereits! Bitte beachten Sie dass jeder Eintrag eindeutig sein muss.");
        return;
    }
    combo.addItem(text);
    combo.setCurrentIndex(combo.count() - 1);
}
