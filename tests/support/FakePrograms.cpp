#include "support/FakePrograms.h"

#include <QFile>

TFakePrograms::TFakePrograms(const QStringList& associatedTypes) : FOldPath(qgetenv("PATH")) {
    Add("xdg-open");
    Add("lp");
    Add("xdg-mime", "case \" " + associatedTypes.join(u' ').toUtf8() + " \" in *\" $3 \"*) echo viewer.desktop;; esac");
    qputenv("PATH", QFile::encodeName(Path()) + ':' + FOldPath);
}

TFakePrograms::~TFakePrograms() {
    qputenv("PATH", FOldPath);
}

QString TFakePrograms::Add(const QString& name, const QByteArray& commands) const {
    // One write for the whole call, so that a reader never sees half of it.
    const QString path = Write(name, "#!/bin/sh\n"
                                     "printf '%s\\036' \"$(printf '%s\\037' \"$(pwd)\" \"$@\")\" >> '" +
                                         QFile::encodeName(*this / name) + ".calls'\n" + commands + '\n');
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

QList<QStringList> TFakePrograms::Records(const QString& name) const {
    QList<QStringList> records;
    if (QFile::exists(*this / name + ".calls")) {
        for (const QString& record : QString::fromUtf8(Read(name + ".calls")).split(u'\036', Qt::SkipEmptyParts))
            records.append(record.chopped(1).split(u'\037'));
    }
    return records;
}

QList<QStringList> TFakePrograms::Calls(const QString& name) const {
    QList<QStringList> calls = Records(name);
    for (QStringList& call : calls)
        call.removeFirst();
    return calls;
}

QString TFakePrograms::LastWorkingFolder(const QString& name) const {
    const QList<QStringList> records = Records(name);
    return records.isEmpty() ? QString() : records.last().first();
}
