#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface language chosen in the settings, for the whole process: Vexlo's own
// texts, Qt's where the system has them (its standard dialogs and buttons), and the
// way dates and numbers read.
// Installed once at start-up, so a new choice applies at the next start; removed
// again when it goes.
class InterfaceLanguage final
{
public:
    // The languages the settings offer, by the code they store; English is the source.
    static const QStringList& codes();

    explicit InterfaceLanguage(const QString& code);
    Q_DISABLE_COPY_MOVE(InterfaceLanguage)
    ~InterfaceLanguage();

    // Whether Vexlo's texts in the language are in use (false for English, the source).
    bool isTranslated() const { return m_translated; }

private:
    QTranslator m_vexlo;
    QTranslator m_qt;
    QLocale m_formerLocale;
    bool m_translated = false;
    bool m_qtTranslated = false;
};
