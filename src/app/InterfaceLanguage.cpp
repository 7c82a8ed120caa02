#include "app/InterfaceLanguage.h"

#include "engines/support/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

const QStringList& InterfaceLanguage::codes()
{
    static const QStringList all {u"en"_s, u"vi"_s, u"zh-Hans"_s, u"ja"_s, u"ko"_s, u"de"_s, u"fr"_s};
    return all;
}

InterfaceLanguage::InterfaceLanguage(const QString& code)
{
    // English is the source: nothing to load.
    if (code == u"en"_s)
        return;
    if (!codes().contains(code)) {
        Log::write(u"Interface language \"%1\" is not offered: the interface stays in English"_s.arg(code));
        return;
    }
    // The locale turns a stored code such as "zh-Hans" into the file names tried
    // ("zh_Hans_CN", "zh_CN", "zh").
    const QLocale locale(code);
    m_translated = m_vexlo.load(locale, u"vexlo"_s, u"_"_s, u":/i18n"_s);
    if (!m_translated) {
        Log::write(u"No translation built in for the interface language \"%1\""_s.arg(code));
        return;
    }
    QCoreApplication::installTranslator(&m_vexlo);
    // Dates and numbers read in the language too, unless the system's formats are
    // already in it: then they keep their region (de_AT stays de_AT).
    if (QLocale::system().language() != locale.language())
        QLocale::setDefault(locale);
    // Qt's own texts where the system has them (Debian ships no Vietnamese ones).
    m_qtTranslated = m_qt.load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtTranslated)
        QCoreApplication::installTranslator(&m_qt);
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_qtTranslated)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_translated) {
        QCoreApplication::removeTranslator(&m_vexlo);
        QLocale::setDefault(m_formerLocale);
    }
}
