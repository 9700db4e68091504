#include "toolkit/components/TextForm.h"

#include "toolkit/Exception.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <cctype>

using enum TStreamValue::TKind;

namespace {

bool IsHexDigit(QChar c) {
    return c.unicode() < 0x80 && std::isxdigit(c.unicode());
}

/// A recursive-descent parser that works straight on the characters.
class TTextParser {
public:
    explicit TTextParser(QStringView text) : FText(text) {}

    std::vector<TStreamObject> ParseAll() {
        std::vector<TStreamObject> objects;
        for (SkipBlanks(); FPosition < FText.size(); SkipBlanks()) {
            if (!AcceptKeyword(u"object"))
                Fail("object");
            objects.push_back(ParseObject(0));
        }
        return objects;
    }

private:
    [[noreturn]] void Fail(const QString& expected) const {
        throw EReadError(Format("%s erwartet in Zeile %d", expected, FText.left(FPosition).count(u'\n') + 1));
    }

    QChar Current() const { return FPosition < FText.size() ? FText[FPosition] : QChar(); }

    template <typename Predicate>
    QStringView TakeWhile(Predicate matches) {
        const qsizetype start = FPosition;
        while (FPosition < FText.size() && matches(FText[FPosition]))
            ++FPosition;
        return FText.sliced(start, FPosition - start);
    }

    void SkipBlanks() {
        TakeWhile([](QChar c) { return c.isSpace(); });
    }

    /// Takes `c` only when it comes at once.
    bool Take(QChar c) {
        if (Current() != c)
            return false;
        ++FPosition;
        return true;
    }

    bool Accept(QChar c) {
        SkipBlanks();
        return Take(c);
    }

    void Expect(QChar c) {
        if (!Accept(c))
            Fail(c);
    }

    QStringView TakeWord() {
        SkipBlanks();
        return TakeWhile([](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; });
    }

    bool AcceptKeyword(QStringView keyword) {
        const qsizetype start = FPosition;
        if (SameText(TakeWord(), keyword))
            return true;
        FPosition = start;
        return false;
    }

    QString ParseIdent() {
        const QStringView word = TakeWord();
        if (word.isEmpty())
            Fail("Bezeichner");
        return word.toString();
    }

    TStreamObject ParseObject(int depth) {
        if (depth > MaxStreamDepth)
            Fail("end");
        TStreamObject object{ParseIdent()};
        if (Accept(u':'))
            object.Name = std::exchange(object.ClassName, ParseIdent());
        // The order of the children says their positions already.
        ParseOptionalNumber();
        while (!AcceptKeyword(u"end")) {
            if (AcceptKeyword(u"object"))
                object.Children.push_back(ParseObject(depth + 1));
            else
                object.Properties.push_back(ParseProperty(depth));
        }
        return object;
    }

    QVariant ParseOptionalNumber() {
        if (!Accept(u'['))
            return {};
        const TStreamValue number = ParseNumber();
        if (number.Kind != vkInteger)
            Fail("Ganze Zahl");
        Expect(u']');
        return number.Data;
    }

    TStreamProperty ParseProperty(int depth) {
        const QString name = ParseIdent();
        Expect(u'=');
        return {name, ParseValue(depth + 1)};
    }

    TStreamValue ParseValue(int depth) {
        if (depth > MaxStreamDepth)
            Fail("Einfacher Wert");
        if (Accept(u'['))
            return ParseSet();
        if (Accept(u'{'))
            return ParseBinary();
        if (Accept(u'('))
            return ParseList(depth);
        if (Accept(u'<'))
            return ParseCollection(depth);
        const QChar first = Current();
        if (first == u'\'' || first == u'#')
            return ParseText();
        if (first.isDigit() || first == u'-' || first == u'$')
            return ParseNumber();

        const QString ident = ParseIdent();
        if (SameText(ident, u"True") || SameText(ident, u"False"))
            return {vkBoolean, SameText(ident, u"True")};
        return SameText(ident, u"nil") ? TStreamValue() : TStreamValue{vkIdent, ident};
    }

    TStreamValue ParseNumber() {
        SkipBlanks();
        bool valid = false;
        TStreamValue number{vkInteger};
        if (Take(u'$')) {
            number.Data = TakeWhile(IsHexDigit).toLongLong(&valid, 16);
        } else {
            const auto digits = TakeWhile([](QChar c) { return c.isDigit() || QStringView(u"+-.eE").contains(c); });
            number.Data = digits.toLongLong(&valid);
            if (!valid)
                number = {vkFloat, digits.toDouble(&valid)};
        }
        if (!valid)
            Fail("Zahl");
        return number;
    }

    /// Quoted runs and character numbers join when they touch, or when "+" stands between them.
    TStreamValue ParseText() {
        QString text;
        do {
            SkipBlanks();
            do
                text += Current() == u'#' ? QString(ParseCharNumber()) : ParseQuoted();
            while (Current() == u'#' || Current() == u'\'');
        } while (Accept(u'+'));
        return {vkText, text};
    }

    QChar ParseCharNumber() {
        Expect(u'#');
        bool valid = false;
        const char16_t code = TakeWhile([](QChar c) { return c.isDigit(); }).toUShort(&valid);
        if (!valid)
            Fail("Zeichencode");
        return code;
    }

    QString ParseQuoted() {
        Expect(u'\'');
        QString text;
        while (true) {
            text += TakeWhile([](QChar c) { return c != u'\'' && c != u'\r' && c != u'\n'; });
            if (!Take(u'\''))
                Fail("'");
            if (!Take(u'\''))
                return text;
            text += u'\'';
        }
    }

    TStreamValue ParseSet() {
        QStringList members;
        while (!Accept(u']')) {
            if (!members.isEmpty())
                Expect(u',');
            members.append(ParseIdent());
        }
        return {vkSet, members};
    }

    TStreamValue ParseBinary() {
        QByteArray digits;
        while (!Accept(u'}')) {
            const QStringView run = TakeWhile(IsHexDigit);
            if (run.isEmpty() || run.size() % 2 != 0)
                Fail("Hexadezimalziffer");
            digits += run.toLatin1();
        }
        return {vkBinary, QByteArray::fromHex(digits)};
    }

    TStreamValue ParseList(int depth) {
        TStreamValue list{vkList};
        while (!Accept(u')'))
            list.Items.push_back(ParseValue(depth + 1));
        return list;
    }

    TStreamValue ParseCollection(int depth) {
        TStreamValue collection{vkCollection};
        while (!Accept(u'>')) {
            if (!AcceptKeyword(u"item"))
                Fail("item");
            TStreamValue item{vkItem, ParseOptionalNumber()};
            while (!AcceptKeyword(u"end"))
                item.Properties.push_back(ParseProperty(depth));
            collection.Items.push_back(std::move(item));
        }
        return collection;
    }

    QStringView FText;
    qsizetype FPosition = 0;
};

} // namespace

std::vector<TStreamObject> ParseTextObjects(QStringView text) {
    return TTextParser(text).ParseAll();
}
