#include "foundation/files/FindFile.h"

#include "support/Test.h"

namespace {

class FindFile : public testing::Test {
protected:
    FindFile() {
        Root.Write("B.txt", "12345");
        Root.Write("a.tmp", "1");
        Root.Write("README", "123");
        Root.Write("sub/.hidden");
        Root.Write("sub/deep/d.txt");
        Root.Write("$RECYCLE.BIN/gone.txt");
    }

    /// What a search of Root reports, in order, after `configure` has set it up.
    QString Found(const std::function<void(TFindFile&)>& configure) {
        Log.clear();
        TFindFile search;
        search.SetLocation(Root.Path() + '/');
        QObject::connect(&search, &TFindFile::OnFound,
                         [&](const QString&, const QFileInfo& entry) { Log << entry.fileName(); });
        configure(search);
        search.Execute();
        return Log.join(u' ');
    }

    TTempDir Root;
    QStringList Log;
};

} // namespace

TEST_F(FindFile, ReportsWhatPassesTheFilters) {
    QFile old(Root / "B.txt");
    const QDateTime then(QDate(2001, 2, 3), QTime(4, 5));
    ASSERT_TRUE(old.open(QIODevice::Append) && old.setFileTime(then, QFile::FileModificationTime));

    const std::pair<std::function<void(TFindFile&)>, QString> cases[] = {
        {[](TFindFile& s) { s.FileMaskExclude = "*.*"; }, "a.tmp B.txt README"},
        {[](TFindFile& s) { s.SetSubDirs(true); }, "a.tmp B.txt README .hidden d.txt"},
        {[](TFindFile& s) { s.FolderDepth = 1, s.ListFolderFirst = true; }, ".hidden a.tmp B.txt README"},
        {[](TFindFile& s) { s.FileMask = "*.T??;*.", s.FileMaskExclude = "*.tmp"; }, "B.txt README"},
        {[](TFindFile& s) { s.FileMask = "*.txt", s.ListFolders = lfAll; }, "B.txt $RECYCLE.BIN sub"},
        {[](TFindFile& s) { s.FileMask = "s*", s.ListFolders = lfSearched; }, "sub"},
        {[](TFindFile& s) { s.FileSizeMin = 1, s.FileSizeMax = 5, s.FileSizeMinUse = s.FileSizeMaxUse = true; },
         "README"},
        {[&](TFindFile& s) { s.FileDateType = ftModified, s.FileDateMax = then, s.FileDateMaxUse = true; }, "B.txt"},
        {[](TFindFile& s) { s.SetSubDirs(true), s.AttrHidden = blTrue; }, ".hidden"},
        {[&](TFindFile& s) { s.SetSubDirs(true), s.IgnoreFolderPath << Root / "SUB\\deep", s.IgnoreFile << "readme"; },
         "a.tmp B.txt .hidden"},
    };
    for (const auto& [configure, names] : cases)
        EXPECT_EQ(Found(configure), names);
}

TEST_F(FindFile, TellsOfFoldersInOrderAndLetsTheHandlerSkipOne) {
    const auto note = [&](const QString& mark, const QString& folder) { Log << mark + folder.mid(Root.Path().size()); };
    EXPECT_EQ(
        Found([&](TFindFile& search) {
            search.SetSubDirs(true);
            search.FileMask = "*.txt";
            QObject::connect(&search, &TFindFile::OnNewFolder, [&](const QString& folder, bool& ignore) {
                note(">", folder);
                ignore = folder.endsWith("deep");
            });
            QObject::connect(&search, &TFindFile::OnFilesListed, [&](const QString& folder) { note("=", folder); });
            QObject::connect(&search, &TFindFile::OnNewFolderUp, [&](const QString& folder) { note("<", folder); });
        }),
        "B.txt = >/sub =/sub >/sub/deep </sub <");
}

TEST_F(FindFile, AbortEndsOneLocationUnlessSomeoneIsAsked) {
    const auto abortAtOnce = [&](TFindFile& search) {
        search.Locations = {Root.Path(), Root / "sub"};
        QObject::connect(&search, &TFindFile::OnFound, &search, &TFindFile::Abort);
    };
    EXPECT_EQ(Found(abortAtOnce), "a.tmp .hidden");
    EXPECT_EQ(Found([&](TFindFile& search) {
                  abortAtOnce(search);
                  QObject::connect(&search, &TFindFile::OnQueryAbort, [&](bool& doIt) { doIt = Log.size() == 2; });
              }),
              "a.tmp B.txt");
}

TEST_F(FindFile, ReportsALinkButNeverEntersIt) {
    const TTempDir outside;
    outside.Write("foreign");
    QFile::link(outside.Path(), Root / "sub/deep/out");
    QFile::link("..", Root / "sub/deep/up");
    EXPECT_EQ(Found([&](TFindFile& s) { s.SetLocation(Root / "sub/deep"), s.SetSubDirs(true); }), "d.txt out up");
}

TEST_F(FindFile, RefusesAMissingLocation) {
    EXPECT_THROW(TFindFile().SetLocation(Root / "missing"), EFindFileError);
}
