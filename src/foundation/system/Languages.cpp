#include "foundation/system/Languages.h"

#include "foundation/tables/StringStrList.h"

#include <algorithm>

namespace {

struct TLanguage {
    const char* Code;
    const char* Name;
    /// A bare language stands for all countries that have no row of their own.
    const char* Locale;
};

constexpr TLanguage Languages[] = {
    {"0400", "Default Language", ""},
    {"0436", "Afrikaans", "af"},
    {"041c", "Albanian", "sq"},
    {"0401", "Arabic (Saudi Arabia)", "ar"},
    {"0801", "Arabic (Iraq)", "ar_IQ"},
    {"0c01", "Arabic (Egypt)", "ar_EG"},
    {"1001", "Arabic (Libya)", "ar_LY"},
    {"1401", "Arabic (Algeria)", "ar_DZ"},
    {"1801", "Arabic (Morocco)", "ar_MA"},
    {"1c01", "Arabic (Tunisia)", "ar_TN"},
    {"2001", "Arabic (Oman)", "ar_OM"},
    {"2401", "Arabic (Yemen)", "ar_YE"},
    {"2801", "Arabic (Syria)", "ar_SY"},
    {"2c01", "Arabic (Jordan)", "ar_JO"},
    {"3001", "Arabic (Lebanon)", "ar_LB"},
    {"3401", "Arabic (Kuwait)", "ar_KW"},
    {"3801", "Arabic (U.A.E.)", "ar_AE"},
    {"3c01", "Arabic (Bahrain)", "ar_BH"},
    {"4001", "Arabic (Qatar)", "ar_QA"},
    {"042b", "Armenian", "hy"},
    {"044d", "Assamese", "as"},
    {"042c", "Azeri (Latin)", "az"},
    {"082c", "Azeri (Cyrillic)", "az_Cyrl"},
    {"042d", "Basque", "eu"},
    {"0423", "Belarussian", "be"},
    {"0445", "Bengali", "bn"},
    {"0402", "Bulgarian", "bg"},
    {"0455", "Burmese", "my"},
    {"0403", "Catalan", "ca"},
    {"0404", "Chinese (Taiwan Region)", "zh_TW"},
    {"0804", "Chinese (PRC)", "zh"},
    {"0c04", "Chinese (Hong Kong SAR, PRC)", "zh_HK"},
    {"1004", "Chinese (Singapore)", "zh_SG"},
    {"1404", "Chinese (Macau)", "zh_MO"},
    {"041a", "Croatian", "hr"},
    {"0405", "Czech", "cs"},
    {"0406", "Danish", "da"},
    {"0413", "Dutch (Netherlands)", "nl"},
    {"0813", "Dutch (Belgium)", "nl_BE"},
    {"0409", "English (United States)", "en"},
    {"0809", "English (United Kingdom)", "en_GB"},
    {"0c09", "English (Australian)", "en_AU"},
    {"1009", "English (Canadian)", "en_CA"},
    {"1409", "English (New Zealand)", "en_NZ"},
    {"1809", "English (Ireland)", "en_IE"},
    {"1c09", "English (South Africa)", "en_ZA"},
    {"2009", "English (Jamaica)", "en_JM"},
    {"2409", "English (Caribbean)", ""},
    {"2809", "English (Belize)", "en_BZ"},
    {"2c09", "English (Trinidad)", "en_TT"},
    {"3009", "English (Zimbabwe)", "en_ZW"},
    {"3409", "English (Philippines)", "en_PH"},
    {"0425", "Estonian", "et"},
    {"0438", "Faeroese", "fo"},
    {"0429", "Farsi", "fa"},
    {"040b", "Finnish", "fi"},
    {"040c", "French", "fr"},
    {"080c", "French (Belgian)", "fr_BE"},
    {"0c0c", "French (Canadian)", "fr_CA"},
    {"100c", "French (Switzerland)", "fr_CH"},
    {"140c", "French (Luxembourg)", "fr_LU"},
    {"180c", "French (Monaco)", "fr_MC"},
    {"0437", "Georgian", "ka"},
    {"0407", "German", "de"},
    {"0807", "German (Switzerland)", "de_CH"},
    {"0c07", "German (Austria)", "de_AT"},
    {"1007", "German (Luxembourg)", "de_LU"},
    {"1407", "German (Liechtenstein)", "de_LI"},
    {"0408", "Greek", "el"},
    {"0447", "Gujarati", "gu"},
    {"040d", "Hebrew", "he"},
    {"0439", "Hindi", "hi"},
    {"040e", "Hungarian", "hu"},
    {"040f", "Icelandic", "is"},
    {"0421", "Indonesian", "id"},
    {"0410", "Italian", "it"},
    {"0810", "Italian (Switzerland)", "it_CH"},
    {"0411", "Japanese", "ja"},
    {"044b", "Kannada", "kn"},
    {"0860", "Kashmiri(India)", "ks"},
    {"043f", "Kazakh", "kk"},
    {"0457", "Konkani", "kok"},
    {"0412", "Korean", "ko"},
    {"0812", "Korean (Johab)", ""},
    {"0426", "Latvian", "lv"},
    {"0427", "Lithuanian", "lt"},
    {"0827", "Lithuanian (Classic)", ""},
    {"042f", "Macedonian", "mk"},
    {"043e", "Malay (Malaysian)", "ms"},
    {"083e", "Malay (Brunei Darussalam)", "ms_BN"},
    {"044c", "Malayalam", "ml"},
    {"0458", "Manipuri", "mni"},
    {"044e", "Marathi", "mr"},
    {"0861", "Nepali (India)", "ne"},
    {"0414", "Norwegian (Bokmal)", "nb"},
    {"0814", "Norwegian (Nynorsk)", "nn"},
    {"0448", "Oriya", "or"},
    {"0415", "Polish", "pl"},
    {"0416", "Portuguese (Brazil)", "pt_BR"},
    {"0816", "Portuguese", "pt"},
    {"0446", "Punjabi", "pa"},
    {"0418", "Romanian", "ro"},
    {"0419", "Russian", "ru"},
    {"044f", "Sanskrit", "sa"},
    {"0c1a", "Serbian (Cyrillic)", "sr"},
    {"081a", "Serbian (Latin)", "sr_Latn"},
    {"0459", "Sindhi", "sd"},
    {"041b", "Slovak", "sk"},
    {"0424", "Slovenian", "sl"},
    {"040a", "Spanish (Traditional Sort)", ""},
    {"080a", "Spanish (Mexican)", "es_MX"},
    {"0c0a", "Spanish (Modern Sort)", "es"},
    {"100a", "Spanish (Guatemala)", "es_GT"},
    {"140a", "Spanish (Costa Rica)", "es_CR"},
    {"180a", "Spanish (Panama)", "es_PA"},
    {"1c0a", "Spanish (Dominican Republic)", "es_DO"},
    {"200a", "Spanish (Venezuela)", "es_VE"},
    {"240a", "Spanish (Colombia)", "es_CO"},
    {"280a", "Spanish (Peru)", "es_PE"},
    {"2c0a", "Spanish (Argentina)", "es_AR"},
    {"300a", "Spanish (Ecuador)", "es_EC"},
    {"340a", "Spanish (Chile)", "es_CL"},
    {"380a", "Spanish (Uruguay)", "es_UY"},
    {"3c0a", "Spanish (Paraguay)", "es_PY"},
    {"400a", "Spanish (Bolivia)", "es_BO"},
    {"440a", "Spanish (El Salvador)", "es_SV"},
    {"480a", "Spanish (Honduras)", "es_HN"},
    {"4c0a", "Spanish (Nicaragua)", "es_NI"},
    {"500a", "Spanish (Puerto Rico)", "es_PR"},
    {"0430", "Sutu", "st"},
    {"0441", "Swahili (Kenya)", "sw"},
    {"041d", "Swedish", "sv"},
    {"081d", "Swedish (Finland)", "sv_FI"},
    {"0449", "Tamil", "ta"},
    {"0444", "Tatar (Tatarstan)", "tt"},
    {"044a", "Telugu", "te"},
    {"041e", "Thai", "th"},
    {"041f", "Turkish", "tr"},
    {"0422", "Ukrainian", "uk"},
    {"0420", "Urdu (Pakistan)", "ur"},
    {"0820", "Urdu (India)", "ur_IN"},
    {"0443", "Uzbek (Latin)", "uz"},
    {"0843", "Uzbek (Cyrillic)", "uz_Cyrl"},
    {"042a", "Vietnamese", "vi"},
};

QString LanguageCodeOf(const QLocale& locale) {
    const QString language = QLocale::languageToCode(locale.language());
    const QString withScript = language + u'_' + QLocale::scriptToCode(locale.script());
    for (const QString& name : {locale.name(), withScript, language}) {
        const auto* row = std::ranges::find_if(Languages, [&](const TLanguage& l) { return name == l.Locale; });
        if (row != std::end(Languages))
            return row->Code;
    }
    return DefaultLanguageCode;
}

} // namespace

QString GetLocaleString(TLocaleItem item, const QLocale& locale) {
    switch (item) {
    case liLanguageCode:
        return LanguageCodeOf(locale);
    case liLanguageName:
        return locale.nativeLanguageName();
    case liCountryName:
        return locale.nativeTerritoryName();
    }
    return {};
}

bool IsGermanLCID(const QString& code) {
    return QStringList{"0407", "0807", "0c07", "1007", "1407"}.contains(code, Qt::CaseInsensitive);
}

void FillLanguageList(TStringStrList& list) {
    for (const TLanguage& language : Languages)
        list.Add(language.Code, QString(language.Name));
}
