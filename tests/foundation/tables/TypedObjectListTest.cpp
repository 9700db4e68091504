#include "foundation/tables/TypedObjectList.h"

#include "foundation/settings/QivMemIniFile.h"
#include "support/Test.h"

namespace {

struct TNote {
    QString Text;

    virtual ~TNote() = default;
    virtual std::unique_ptr<TNote> Clone() const { return std::make_unique<TNote>(*this); }
    void LoadFromIni(const TCustomIniFile& ini, const QString& section) { Text = ini.ReadString(section, "Text"); }
    void SaveToIni(TCustomIniFile& ini, const QString& section) const { ini.WriteString(section, "Text", Text); }
};

struct TUrgentNote : TNote {
    std::unique_ptr<TNote> Clone() const override { return std::make_unique<TUrgentNote>(*this); }
};

/// Counts how many of its kind are alive.
struct TCountedNote : TNote {
    explicit TCountedNote(int& alive) : Alive(alive) { ++Alive; }
    ~TCountedNote() override { --Alive; }

    int& Alive;
};

using TNotes = TTypedObjectList<TNote>;

TNotes NotesOf(const QString& letters) {
    TNotes notes;
    for (const QChar letter : letters)
        notes.GetItem(notes.Add(std::make_unique<TNote>()))->Text = letter;
    return notes;
}

QString LettersOf(const TNotes& notes) {
    QString letters;
    for (const auto& note : notes)
        letters += note->Text;
    return letters;
}

} // namespace

TEST(TypedObjectList, ReordersWithinItsBounds) {
    TNotes notes = NotesOf("abc");
    const TNote stranger;
    notes.MoveUp(notes.GetItem(0));
    notes.MoveDown(notes.GetItem(2));
    notes.MoveDown(&stranger);
    notes.MoveDown(notes.GetItem(0));
    EXPECT_EQ(LettersOf(notes), "bac");

    notes.Insert(0, notes.Extract(notes.GetItem(2)));
    EXPECT_EQ(LettersOf(notes), "cba");
    EXPECT_EQ(notes.Remove(&stranger), -1);
    EXPECT_THROW(notes.GetItem(3), EInvalidOperation);

    notes.OnCompare = [](const TNote& a, const TNote& b) { return a.Text.compare(b.Text); };
    notes.Sort();
    EXPECT_EQ(LettersOf(notes), "abc");
}

TEST(TypedObjectList, ACopyIsDeepAndKeepsTheClasses) {
    TNotes notes = NotesOf("a");
    notes.Add(std::make_unique<TUrgentNote>());
    const TNotes copy = notes;
    notes.GetItem(0)->Text = "changed";
    EXPECT_EQ(LettersOf(copy), "a");
    EXPECT_TRUE(dynamic_cast<TUrgentNote*>(copy.GetItem(1)));
}

TEST(TypedObjectList, SavingErasesTheSectionsOfALongerList) {
    const TTempDir dir;
    const QString file = dir.Write("a.ini", "[Items]\na=1\n[ITEM9]\na=1\n[7]\na=1");
    NotesOf("vwxyz").SaveToIni(file, "Item", sifUnicode);
    NotesOf("ab").SaveToIni(file, "Item", sifUnicode);
    NotesOf("").SaveToIni(file, "", sifUnicode);
    EXPECT_THAT(TQivIni(file).ReadSections(), ElementsAre("Items", "Item1", "Item2"));

    TNotes loaded = NotesOf("old");
    loaded.OnCreateItemFromIni = [] { return std::make_unique<TUrgentNote>(); };
    loaded.LoadFromIni(file, "Item", sifUnicode);
    EXPECT_EQ(LettersOf(loaded), "ab");
    EXPECT_TRUE(dynamic_cast<TUrgentNote*>(loaded.GetItem(0)));
}

TEST(TypedObjectList, LoadingEndsAtTheFirstSectionWithoutAKeyInEveryFormat) {
    for (const TQivIniFormat format : {sifUnicode, sifANSI, sifXML}) {
        SCOPED_TRACE(format);
        const TTempDir dir;
        TQivIni ini(dir / "notes", format);
        ini.WriteString("Item1", "Text", "a");
        ini.WriteString("Item2", "Text", "b");
        ini.DeleteKey("Item2", "Text");
        ini.WriteString("Item3", "Text", "c");
        TNotes loaded;
        loaded.LoadFromIni(ini, "Item");
        EXPECT_EQ(LettersOf(loaded), "a");
    }

    // A line without "=" is no key, whether the file is read through the settings class or on its own.
    const TTempDir dir;
    const QString file = dir.Write("a.ini", "[Item1]\nText=a\n[Item2]\njust a line\n[Item3]\nText=c");
    TNotes loaded;
    loaded.LoadFromIni(file, "Item", sifUnicode);
    EXPECT_EQ(LettersOf(loaded), "a");
    loaded.LoadFromIni(TQivMemIniFile(file), "Item");
    EXPECT_EQ(LettersOf(loaded), "a");
}

TEST(TypedObjectList, WithoutItsElementsItFreesNone) {
    int alive = 0;
    std::vector<std::unique_ptr<TCountedNote>> elsewhere;
    for (int i = 0; i < 4; ++i)
        elsewhere.push_back(std::make_unique<TCountedNote>(alive));
    {
        TNotes notes;
        notes.SetOwnsObjects(false);
        for (const auto& note : elsewhere)
            notes.Add(TNotes::TItem(note.get()));
        notes.Delete(0);
        notes.Remove(elsewhere[1].get());
        notes.Extract(elsewhere[2].get()).reset();
        EXPECT_EQ(notes.Count(), 1);
    }
    EXPECT_EQ(alive, 4);

    TNotes notes;
    notes.Add(std::make_unique<TCountedNote>(alive));
    notes.SetOwnsObjects(false);
    const std::unique_ptr<TNote> kept(notes.GetItem(0));
    notes.Clear();
    EXPECT_EQ(alive, 5);
    notes.Add(std::make_unique<TCountedNote>(alive));
    notes.SetOwnsObjects(true);
    notes.Delete(0);
    EXPECT_EQ(alive, 5);
}
