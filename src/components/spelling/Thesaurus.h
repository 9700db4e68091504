#pragma once

#include <QStringList>

#include <memory>

class MyThes;

/// Words of like meaning, from a MyThes file that is opened when the first word is looked up.
class TThesaurus {
public:
    explicit TThesaurus(const QString& dictDir);
    ~TThesaurus();

    /// The file that was found, or else the one that is missing from the dictionary folder.
    QString FileName() const;

    /// One list of words for each meaning. A word may be followed by a remark in brackets.
    QList<QStringList> Lookup(const QString& word);

private:
    QString FDictDir;
    std::unique_ptr<MyThes> FEngine;
};

/// "Bude (ugs.)" gives "Bude".
QString WithoutRemarks(QString synonym);
