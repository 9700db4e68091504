#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <variant>
#include <vector>

/// Types, resources and languages go by a name or a number. A file lists the names first, as this sorts them.
using TResourceId = std::variant<QString, quint16>;

/// The resources of a Windows program by type, name and language.
using TResourceLanguages = std::map<TResourceId, QByteArray>;
using TResourceNames = std::map<TResourceId, TResourceLanguages>;
using TResources = std::map<TResourceId, TResourceNames>;

/// A 32-bit or 64-bit Windows program in memory, as far as needed to exchange its resources on any system.
/// Everything throws EReadError for a file that is damaged or laid out in a way that this cannot follow.
class TPeImage {
public:
    explicit TPeImage(QByteArray file);

    TResources ReadResources() const;

    /// The file with its resource section rewritten. A signature is dropped, since it no longer holds.
    QByteArray WithResources(const TResources& resources) const;

private:
    struct TSection {
        qint64 HeaderOffset;
        qint64 VirtualSize;
        qint64 Address;
        qint64 RawSize;
        qint64 RawOffset;
        bool IsDiscardable;
    };

    const TSection& ResourceSection() const;
    qint64 DirectoryOffset(int index) const;
    qint64 DirectoryAddress(int index) const;
    void MoveWhatFollows(QByteArray& file, const TSection& grown, qint64 addressShift, qint64 rawShift) const;

    QByteArray FFile;
    qint64 FHeader = 0;
    qint64 FDirectories = 0;
    int FDirectoryCount = 0;
    std::vector<TSection> FSections;
};
