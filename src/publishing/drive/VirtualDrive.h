#pragma once

#include <QObject>

class TProjectFolder;
struct TProgramOptions;

/// The one drive letter that the editor maps onto the project folder, so that a menu can be tried from the root of a
/// drive. It follows that folder, and is removed with this object.
class TVirtualDrive : public QObject {
    Q_OBJECT

public:
    TVirtualDrive(TProjectFolder& folder, const TProgramOptions& options);
    ~TVirtualDrive() override;

    /// Null while there is no drive.
    QChar Letter() const { return FLetter; }

    /// Maps the letter onto the project folder and makes it the editor's.
    bool Define(QChar letter);
    /// Takes any program's virtual drive. True when no drive has the letter afterwards.
    bool Free(QChar letter);

signals:
    void OnChanged(QChar letter);

private:
    void FollowProjectFolder();
    void SetVirtDrive(QChar letter);

    TProjectFolder& FFolder;
    const TProgramOptions& FOptions;
    QChar FLetter;
};

/// The first letter from C on that no drive has; null when all are taken.
QChar FirstFreeDriveLetter();
