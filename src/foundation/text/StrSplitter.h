#pragma once

#include <QStringList>

/// The parts of a text between the exact occurrences of a delimiter. There is always at least one.
class TStrSplitter {
public:
    TStrSplitter() = default;
    TStrSplitter(const QString& text, const QString& delimiter) { Execute(text, delimiter); }

    void Execute(const QString& text, const QString& delimiter) {
        FParts = delimiter.isEmpty() ? QStringList(text) : text.split(delimiter);
    }

    int Count() const { return static_cast<int>(FParts.size()); }

    /// Empty beyond the last part.
    QString Parts(int index) const { return FParts.value(index); }

    void AppendTo(QStringList& strings) const { strings += FParts; }
    void AssignTo(QStringList& strings) const { strings = FParts; }

private:
    QStringList FParts = {QString()};
};
